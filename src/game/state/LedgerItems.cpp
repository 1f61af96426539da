/*
 * Puts dropped items and changes of the player record into the ledger's form: an item becomes a
 * name with its rarity, group position and amount, a change the difference of two purses.
 */
#include "game/state/LedgerItems.h"

namespace zark {

LedgerItem LedgerItemOf(const DroppedItemDB& item) {
  using Type = DroppedItemDB::type;
  switch (item.type_) {
    case Type::Zarker:
      return {"character", item.rarity, item.index, 1};
    // These keep the character's place in its group in indexInStructure.
    case Type::Gadget:
      return {"gadget", item.rarity, item.indexInStructure, 1};
    case Type::StarPower:
      return {"star power", item.rarity, item.indexInStructure, 1};
    case Type::PowerPoints:
      return {"power points", item.rarity, item.indexInStructure, item.countPowerPoints};
    case Type::Coins:
      // Coins and gems have no place in a group, hence the -1.
      return {"coins", 0, -1, item.countMoney};
    case Type::Gems:
      return {"gems", 0, -1, item.countGems};
  }
  return {};
}

// The caller takes `before` ahead of the event. Spending comes out negative: 100 gems before and
// 70 after give -30.
LedgerEntry PurseChange(LedgerKind kind, std::string subject, RecordPurse before, const PlayerData& after) {
  const RecordPurse now = RecordPurse::Of(after);
  LedgerEntry entry;
  entry.kind = kind;
  entry.subject = std::move(subject);
  entry.gems = now.gems - before.gems;
  entry.coins = now.coins - before.coins;
  entry.trophies = now.trophies - before.trophies;
  return entry;
}

}  // namespace zark
