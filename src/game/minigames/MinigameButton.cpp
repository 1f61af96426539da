/*
 * Gives buttons their press feedback and decides what a tap does by the kind of object. A
 * character card clicks itself, the dimming layer closes the battle-type choice, and another
 * button passes the tap to its first child. The pointer handlers keep buttonPressed in step with
 * the animation and skip the dimming layer.
 */
#include "game/minigames/MinigameButton.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/scene/WidgetAccess.h"
#include "game/minigames/SurvivalEntryParts.h"

namespace zark {

namespace {
constexpr const char* kPowerPointsTag = "PowerPoints";
// The power-point buttons rest a little smaller than the others.
constexpr float kPowerPointsRestingScale = 0.9f;
// The character cards' marker component, named here: it lives in a higher layer.
constexpr const char* kCharacterCardComponent = "ZarkerType";

bool IsCharacterCard(const engine::SceneObject& object) {
  return std::any_of(object.components().begin(), object.components().end(),
                     [](const engine::Component* c) { return c->typeName() == kCharacterCardComponent; });
}
}  // namespace

void MinigameButton::Bind(engine::Binder& binder) {
  binder.Field(ZARK_NAMED(buttonPressed));
  binder.Handler(ZARK_NAMED_METHOD(Tap));
}

void MinigameButton::OnPointerDown() {
  if (!gameObject || gameObject->name == kDimmingLayer) return;
  buttonPressed = true;
  if (gameObject->animation) engine().animator.PlayDefault(*gameObject);
}

void MinigameButton::OnPointerUp() {
  if (!gameObject || gameObject->name == kDimmingLayer) return;
  buttonPressed = false;
  // Stopping can leave the animation part-way, so the scale is set outright: 0.9 for the
  // power-point tag, 1 for the rest.
  engine().animator.Stop(*gameObject);
  const float scale = gameObject->tag == kPowerPointsTag ? kPowerPointsRestingScale : 1.0f;
  gameObject->rect.scale = {scale, scale};
}

void MinigameButton::Tap() {
  // The clicks below can lead back into this handler, since a card clicks its own object. The flag
  // makes such a nested call return at once instead of recursing.
  if (!gameObject || tapping_) return;
  tapping_ = true;
  // The card test comes before the name, so a card is never treated as the dimming layer.
  const bool card = IsCharacterCard(*gameObject);
  if (gameObject->name != kDimmingLayer && !card) {
    if (engine::SceneObject* inner = ChildOf(gameObject, 0)) engine().scene.Click(*inner);
  } else if (card) {
    engine().scene.Click(*gameObject);
  } else {
    using parts::SurvivalEntry;
    gameObject->SetActive(false);
    engine::SceneObject* entry = engine().scene.Find(std::string("//") + SurvivalEntry::kName);
    SetShown(engine::ChildAt(entry, SurvivalEntry::solo), false);
    SetShown(engine::ChildAt(entry, SurvivalEntry::duo), false);
  }
  tapping_ = false;
}

}  // namespace zark
