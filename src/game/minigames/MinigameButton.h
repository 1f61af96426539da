#pragma once

#include "engine/component/Component.h"

namespace zark {

// Press feedback for a button of several screens (character cards, the
// power-point buttons): pressing plays the object's animation, releasing
// stops it and puts the object back at its resting scale. The battle-type
// chooser's dimming layer, named "BG", gives no feedback; tapping it closes
// the survival choices (Tap).
class MinigameButton : public engine::Component {
 public:
  static constexpr const char* kDimmingLayer = "BG";

  bool buttonPressed = false;

  void Bind(engine::Binder& binder) override;
  void OnPointerDown() override;
  void OnPointerUp() override;
  // The tap: presses the button of child 0, or on a character card the
  // card's own button; on the dimming layer hides the layer and the survival
  // choices (children 1 and 2 of child 0 of the object named "SHOWDOWN").
  void Tap();

 private:
  bool tapping_ = false;  // a card's own button may be the one that taps
};

}  // namespace zark
