/*
 * Moves the cards of unlocked characters into the collection list. LoadCharacters switches each
 * new card to its unlocked look and passes it through the ZarkerCard field to
 * LoadCharactersOption, which appends it and briefly turns off the list's height fitting.
 */
#include "classic/SaveController.h"

#include "classic/Zarkers.h"
#include "engine/Engine.h"

namespace zark::classic {

void SaveController::Bind(engine::Binder& binder) {
  binder.Field(ZARK_NAMED(Parent));
  binder.Field(ZARK_NAMED(zarkers));
  binder.Handler(ZARK_NAMED_METHOD(LoadCharacters));
}

void SaveController::LoadCharacters() {
  if (!zarkers) return;
  for (int g = 0; g < kGroupCount; ++g) {
    for (Character& c : *zarkers->Group(g)) {
      if (!c.Unlocked || c.CardLoaded) continue;
      // Marked at once, so the call made for each opened box does not move the card again.
      c.CardLoaded = true;
      ForZarker& parts = c.ZarkerCardSettings;
      for (engine::SceneObject* shown : parts.Unlocked) {
        if (shown) shown->SetActive(true);
      }
      if (parts.BlackPanel) parts.BlackPanel->SetActive(false);
      if (!parts.Other.empty() && parts.Other[0]) parts.Other[0]->SetActive(false);
      ZarkerCard = c.CardZarker;
      StartCoroutine(LoadCharactersOption());
    }
  }
}

engine::Sequence SaveController::LoadCharactersOption() {
  if (!ZarkerCard || !Parent) co_return;
  engine().scene.SetParent(*ZarkerCard, *Parent, Parent->childCount(), false);
  if (Parent->sizeFitter) Parent->sizeFitter->vertical = false;
  co_await engine::Wait{kRelayoutSeconds};
  // Only Parent is used after the wait, as ZarkerCard may name a later card by then.
  if (Parent && Parent->sizeFitter) Parent->sizeFitter->vertical = true;
}

}  // namespace zark::classic
