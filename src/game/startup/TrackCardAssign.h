#pragma once

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/component/Component.h"
#include "game/startup/Controller.h"

namespace zark {

// On each card of a reward track: when it starts, the card's press claims
// the card's reward through `Claim` of the controller.
template <void (Controller::*Claim)(engine::SceneObject*)>
class TrackCardAssign : public engine::Component {
 public:
  Controller* controller = nullptr;

  void Bind(engine::Binder& binder) override { binder.Field(ZARK_NAMED(controller), engine::Bound); }

  void Start() override {
    if (!gameObject || !gameObject->button) {
      engine().log.Write("A track card without a button: " + (gameObject ? gameObject->name : std::string("(none)")));
      return;
    }
    engine::SceneObject* card = gameObject;
    Controller* target = controller;
    gameObject->button->listeners.push_back([target, card] {
      if (target) (target->*Claim)(card);
    });
  }
};

// The trophy road's cards and the pass lanes' cards.
using TrophyRoadAssign = TrackCardAssign<&Controller::ReceiveTrophyRoadItem>;
using ZarkPassAssign = TrackCardAssign<&Controller::ReceiveZarkPassItem>;

}  // namespace zark
