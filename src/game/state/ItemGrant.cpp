/*
 * Applies one item to the player record by switching on its type; only characters and power points
 * need a record, which is looked up by its position.
 */
#include "game/state/ItemGrant.h"

#include "game/state/SaturatingAdd.h"

namespace zark {

namespace {

// Null for a position outside the list, so an item naming no record changes nothing and GrantItem
// returns false.
CharacterDB* RecordAt(PlayerData& record, int32_t position) {
  if (position < 0 || static_cast<size_t>(position) >= record.characterDB_.size()) return nullptr;
  return &record.characterDB_[static_cast<size_t>(position)];
}

}  // namespace

bool GrantItem(PlayerData& record, const DroppedItemDB& item) {
  using Type = DroppedItemDB::type;
  switch (item.type_) {
    case Type::Zarker:
      if (CharacterDB* c = RecordAt(record, item.indexInStructure)) {
        c->earned = true;
        return true;
      }
      return false;
    case Type::PowerPoints:
      // Here the record position is in `index`, while the character case above reads it from
      // `indexInStructure`; swapping them would change the wrong character.
      if (CharacterDB* c = RecordAt(record, item.index)) {
        SaturatingAdd(c->nowPowerPoints, item.countPowerPoints);
        return true;
      }
      return false;
    case Type::Coins:
      SaturatingAdd(record.coins, item.countMoney);
      return true;
    case Type::Gems:
      SaturatingAdd(record.gems, item.countGems);
      return true;
    case Type::Gadget:
    case Type::StarPower:
      return true;
  }
  // Reached only by a type value outside the enumeration.
  return false;
}

}  // namespace zark
