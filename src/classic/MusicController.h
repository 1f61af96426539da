#pragma once

#include <vector>

#include "engine/component/Binder.h"

namespace zark::classic {

// Holds the classic screen's sound sources for the scene; the reveal plays
// the sources of its backgrounds itself.
class MusicController : public engine::Component {
 public:
  void Bind(engine::Binder& binder) override {
    binder.Field("Button", Button);
    binder.Field("DropSound", DropSound);
    binder.Field("OtherSource", OtherSource);
    binder.Field("ButtonSource", ButtonSource);
  }

  std::vector<engine::SceneObject*> Button;
  std::vector<engine::SceneObject*> DropSound;
  engine::SceneObject* OtherSource = nullptr;
  engine::SceneObject* ButtonSource = nullptr;
};

}  // namespace zark::classic
