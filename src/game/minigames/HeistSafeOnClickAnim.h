#pragma once

#include <string>
#include <vector>

#include "engine/component/Component.h"

namespace zark {

class MinigamesContoller;

// The safe of the safe-tapping minigame: it gives a little under a press,
// and every tap of a run counts and throws sparks from its holder.
class HeistSafeOnClickAnim : public engine::Component {
 public:
  static constexpr float kPressedScale = 0.95f;

  void Bind(engine::Binder& binder) override;
  // The safe's holder must carry the sparks, the Canvas the minigames.
  std::vector<std::string> SceneProblems() const override;
  // Finds the minigames on the object named "Canvas".
  void Start() override;
  void OnPointerDown() override;
  void OnPointerUp() override;
  // The safe's button.
  void Tap();

 private:
  MinigamesContoller* minigames_ = nullptr;
};

}  // namespace zark
