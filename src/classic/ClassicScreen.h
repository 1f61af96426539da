#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace zark::classic {

class DropController;
class ButtonController;
class Zarkers;

// The classic box screen, built in an engine of its own: its scene
// (content/classic/scene.json) and its collection (content/classic/
// collection.json) loaded and bound, ready to start. It keeps nothing
// beyond the run.
class ClassicScreen {
 public:
  static constexpr const char* kScenePath = "classic/scene.json";
  static constexpr const char* kCollectionPath = "classic/collection.json";

  // On failure returns nullptr and the problems, each naming its file.
  static std::unique_ptr<ClassicScreen> Create(engine::Engine& engine, std::vector<std::string>& problems);
  // Every problem of the classic content in `contentFolder`, for the check.
  static std::vector<std::string> Check(const std::string& contentFolder);

  void Start();
  void Pause(bool paused) { engine_.scene.PauseAll(paused); }
  void Quit() { engine_.scene.QuitAll(); }

  engine::Engine& engine() { return engine_; }
  DropController& drop() { return *drop_; }
  ButtonController& buttons() { return *buttons_; }
  classic::Zarkers& zarkers() { return *zarkers_; }

 private:
  ClassicScreen(engine::Engine& engine, DropController& drop, ButtonController& buttons, classic::Zarkers& zarkers)
      : engine_(engine), drop_(&drop), buttons_(&buttons), zarkers_(&zarkers) {}
  // Loads and binds the scene and the collection into `engine`; the problems found.
  static std::vector<std::string> Build(engine::Engine& engine);

  engine::Engine& engine_;
  DropController* drop_;
  ButtonController* buttons_;
  classic::Zarkers* zarkers_;
};

// The component types the classic scene may name.
const engine::ComponentFactory& ClassicComponents();

}  // namespace zark::classic
