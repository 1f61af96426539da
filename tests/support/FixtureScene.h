#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"

namespace zark::testing {

// A scene of the few objects a test needs, with the game's components, on
// the headless backend: no catalogue, no record, no data folder. The scene
// is loaded (a load problem fails the constructor's assertion), woken and
// started. Fields the fixture leaves unbound stay empty, as the components
// must bear in play when a scene is broken.
class FixtureScene {
 public:
  explicit FixtureScene(const std::string& objectsJson);

  engine::Engine& engine() { return *engine_; }
  engine::HeadlessBackend& backend() { return backend_; }
  template <class T>
  T& Get() {
    return *engine_->scene.Get<T>();
  }
  engine::SceneObject* Find(const std::string& path) { return engine_->scene.Find(path); }

 private:
  engine::HeadlessBackend backend_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace zark::testing
