#include "game/minigames/MinigameButton.h"

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/scene/WidgetAccess.h"
#include "game/minigames/SurvivalEntryParts.h"

namespace zark {

namespace {
constexpr const char* kDimmingLayer = "BG";
constexpr const char* kPowerPointsTag = "PowerPoints";
// The power-point buttons rest a little smaller than the others.
constexpr float kPowerPointsRestingScale = 0.9f;
}  // namespace

void MinigameButton::Bind(engine::Binder& binder) {
  binder.Field("buttonPressed", buttonPressed);
  binder.Handler("Tap", &MinigameButton::Tap);
}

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

void MinigameButton::Tap() {
  if (!gameObject || gameObject->name != kDimmingLayer) return;
  using parts::SurvivalEntry;
  gameObject->SetActive(false);
  engine::SceneObject* entry = engine().scene.Find(std::string("//") + SurvivalEntry::kName);
  engine::SetShown(engine::ChildAt(entry, SurvivalEntry::solo), false);
  engine::SetShown(engine::ChildAt(entry, SurvivalEntry::duo), false);
}

}  // namespace zark
