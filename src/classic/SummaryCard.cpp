/*
 * Looks up the parts of a summary card by path and hides them again.
 */
#include "classic/SummaryCard.h"

#include "engine/scene/SceneObject.h"

namespace zark::classic {

SummaryCard SummaryCard::Of(engine::SceneObject& card, std::optional<std::string>& missing) {
  auto part = [&](const char* path) {
    engine::SceneObject* found = card.FindPath(path);
    // Keeps only the first failure, such as the card's path plus "/Coin/Amount". The lookup goes
    // on, and the missing part stays null.
    if (!found && !missing) missing = card.Path() + "/" + path;
    return found;
  };
  SummaryCard c;
  c.CardObject = &card;
  c.Coin = part("Coin");
  c.CoinAmount = part("Coin/Amount");
  c.PowerPoints = part("PowerPoints");
  c.PowerPointsIcon = part("PowerPoints/Icon");
  c.PowerPointsAmount = part("PowerPoints/Amount");
  c.GadgetOrStarPower = part("GadgetOrStarPower");
  c.GadgetOrStarPowerIcon = part("GadgetOrStarPower/Icon");
  c.GadgetOrStarPowerItem = part("GadgetOrStarPower/Item");
  c.CharacterDropped = part("CharacterDropped");
  c.CharacterDroppedIcon = part("CharacterDropped/Icon");
  c.CharacterDroppedName = part("CharacterDropped/Name");
  return c;
}

void SummaryCard::Hide() {
  // Hiding the holders is enough, as icons and texts sit beneath them. The reveal then shows the
  // card and one holder.
  for (engine::SceneObject* o : {CardObject, Coin, PowerPoints, GadgetOrStarPower, CharacterDropped}) {
    if (o) o->SetActive(false);
  }
}

}  // namespace zark::classic
