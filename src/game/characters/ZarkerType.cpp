/*
 * Connects a list card to the character sheet: a press hands over the card's own object, and does
 * nothing while no sheet is set.
 */
#include "game/characters/ZarkerType.h"

#include "engine/component/Binder.h"
#include "game/characters/DescriptionCharacterManager.h"

namespace zark {

void ZarkerType::Bind(engine::Binder& binder) {
  binder.Field(ZARK_NAMED(descriptionCharacterManager), engine::Bound);
  binder.Handler(ZARK_NAMED_METHOD(ShowDescription));
}

void ZarkerType::ShowDescription() {
  if (descriptionCharacterManager) descriptionCharacterManager->ShowDescriptionCharacter(gameObject);
}

}  // namespace zark
