/*
 * Puts one dropped item onto a summary card: the item's type picks the view, the catalogue
 * supplies pictures and names, and the amounts come from the item itself. Nothing is hidden here,
 * so a caller that reuses a card for another item has to hide the old view first. A character,
 * gadget, star power or power-point item that the catalogue does not hold leaves the card
 * untouched.
 */
#include "game/boxes/SummaryCardFill.h"

#include <string>

#include "engine/scene/WidgetAccess.h"
#include "game/boxes/SummaryCard.h"
#include "game/catalogue/Addressing.h"
#include "game/localisation/TextKeys.h"
#include "game/startup/Controller.h"

namespace zark {

namespace {

using Card = parts::SummaryCard;
using Type = DroppedItemDB::type;

void ShowView(engine::SceneObject* card, const engine::Part& view) {
  engine::SetShown(card, true);
  engine::SetShown(engine::ChildAt(card, view), true);
}

}  // namespace

void FillSummaryCard(engine::SceneObject* card, const DroppedItemDB& item, Controller& controller) {
  using engine::ChildAt;
  const Catalogue& catalogue = controller;
  switch (item.type_) {
    case Type::Zarker: {
      // A character is found by `index`; the gadget, star power and power-point items keep that
      // position in indexInStructure.
      const ZarkerInfo* entry = FindEntry(catalogue, item.rarity, item.index);
      if (!entry) return;
      ShowView(card, Card::character);
      engine::SetSprite(ChildAt(card, Card::characterPicture), entry->smallIco);
      engine::SetText(ChildAt(card, Card::characterName), entry->name);
      engine::SetText(ChildAt(card, Card::characterNew), controller.Text(KeyOf(ScreenText::NewCharacter)));
      return;
    }
    case Type::Gadget:
    case Type::StarPower: {
      const bool starPower = item.type_ == Type::StarPower;
      const ZarkerInfo* entry = FindEntry(catalogue, item.rarity, item.indexInStructure);
      const int32_t id = starPower ? item.starPowerID : item.gadgetID;
      // With no entry the count is 0, so the range test below turns away a missing entry along
      // with a bad id, and `entry` can be dereferenced after it.
      const size_t count = entry ? (starPower ? entry->starPower.size() : entry->gadgets.size()) : 0;
      if (id < 0 || static_cast<size_t>(id) >= count) return;
      ShowView(card, Card::item);
      engine::SetSprite(ChildAt(card, Card::itemCharacter), entry->smallIco);
      engine::SetSprite(ChildAt(card, Card::itemIcon),
                        starPower ? entry->starPower[id].icoStarPower : entry->gadgets[id].icoGadget);
      return;
    }
    case Type::PowerPoints: {
      const ZarkerInfo* entry = FindEntry(catalogue, item.rarity, item.indexInStructure);
      if (!entry) return;
      ShowView(card, Card::powerPoints);
      engine::SetSprite(ChildAt(card, Card::powerPointsCharacter), entry->smallIco);
      engine::SetText(ChildAt(card, Card::powerPointsCount), std::to_string(item.countPowerPoints));
      return;
    }
    case Type::Coins:
      ShowView(card, Card::coins);
      engine::SetText(ChildAt(card, Card::coinCount), std::to_string(item.countMoney));
      return;
    case Type::Gems:
      return;
  }
}

}  // namespace zark
