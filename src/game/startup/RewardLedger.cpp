/*
 * Turns a claimed track reward into a ledger entry, with the reward's type deciding which items
 * and totals are filled in.
 */
#include "game/startup/RewardLedger.h"

#include "game/state/LedgerItems.h"

namespace zark {

LedgerEntry RewardLedgerEntry(const TrophyRoadItems& reward, RewardTrack track, const DroppedItemDB& given) {
  LedgerEntry entry;
  entry.kind = LedgerKind::Reward;
  // Any track other than Pass, None included, is filed as the trophy road.
  entry.subject = track == RewardTrack::Pass ? "pass" : "trophy road";
  switch (reward.type_) {
    case TypeValues::Coins:
      // The amount goes in twice, as the entry's coin total and as an item line.
      entry.coins = reward.count;
      entry.items.push_back({"coins", 0, -1, reward.count});
      break;
    case TypeValues::Gems:
      entry.gems = reward.count;
      entry.items.push_back({"gems", 0, -1, reward.count});
      break;
    case TypeValues::PowerPoints:
    case TypeValues::Zarker:
      entry.items.push_back(LedgerItemOf(given));
      break;
    // Boxes are filed as one piece each, without reading reward.count.
    case TypeValues::Box:
      entry.items.push_back({"small box", 0, -1, 1});
      break;
    case TypeValues::BigBox:
      entry.items.push_back({"big box", 0, -1, 1});
      break;
    case TypeValues::MegaBox:
      entry.items.push_back({"mega box", 0, -1, 1});
      break;
  }
  return entry;
}

}  // namespace zark
