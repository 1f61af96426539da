#include "game/minigames/MinigameButton.h"

#include "engine/Engine.h"
#include "engine/component/Binder.h"

namespace zark {

namespace {
constexpr const char* kDimmingLayer = "BG";
constexpr const char* kPowerPointsTag = "PowerPoints";
// The power-point buttons rest a little smaller than the others.
constexpr float kPowerPointsRestingScale = 0.9f;
}  // namespace

void MinigameButton::Bind(engine::Binder& binder) { binder.Field("buttonPressed", buttonPressed); }

void MinigameButton::OnPointerDown() {
  if (!gameObject || gameObject->name == kDimmingLayer) return;
  buttonPressed = true;
  if (gameObject->animation) engine().animator.PlayDefault(*gameObject);
}

void MinigameButton::OnPointerUp() {
  if (!gameObject || gameObject->name == kDimmingLayer) return;
  buttonPressed = false;
  engine().animator.Stop(*gameObject);
  const float scale = gameObject->tag == kPowerPointsTag ? kPowerPointsRestingScale : 1.0f;
  gameObject->rect.scale = {scale, scale};
}

}  // namespace zark
