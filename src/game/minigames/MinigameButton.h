#pragma once

#include "engine/component/Component.h"

namespace zark {

// Press feedback for a button of several screens (character cards, the
// power-point buttons): pressing plays the object's animation, releasing
// stops it and puts the object back at its resting scale. The battle-type
// chooser's dimming layer, named "BG", gives no feedback.
class MinigameButton : public engine::Component {
 public:
  bool buttonPressed = false;

  void Bind(engine::Binder& binder) override;
  void OnPointerDown() override;
  void OnPointerUp() override;
  // The dimming layer's tap: hides the layer and the survival entry's solo
  // and duo entries. Other buttons carry their own click handlers.
  void Tap();
};

}  // namespace zark
