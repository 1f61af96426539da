#include "engine/Engine.h"
#include "game/startup/Controller.h"
#include "game/startup/RewardLedger.h"
#include "game/state/PlayerDataList.h"

namespace zark {

// Coins, gems and characters are revealed at once; boxes are opened as
// ordinary boxes; power points wait on the allocation panel for a
// character, and the claim is finished there. Each ends on `track`.
void Controller::HandOverReward(const TrophyRoadItems& reward, RewardTrack track, const DroppedItemDB& character) {
  using Type = DroppedItemDB::type;
  // Power points reach the record, and the ledger, once they have a character.
  if (reward.type_ != TypeValues::PowerPoints)
    playerDataList->ledger().Append(RewardLedgerEntry(reward, track, character));
  DroppedItemDB item;
  switch (reward.type_) {
    case TypeValues::Coins:
      item.type_ = Type::Coins;
      item.countMoney = reward.count;
      break;
    case TypeValues::Gems:
      item.type_ = Type::Gems;
      item.countGems = reward.count;
      break;
    case TypeValues::Zarker:
      reveal.checkUnlockedChars();
      item = character;
      break;
    case TypeValues::PowerPoints:
      rewardScreens.selectCharacterToPowerPoints(reward.count);
      reveal.setTrack(track);
      return;
    case TypeValues::Box:
    case TypeValues::BigBox:
    case TypeValues::MegaBox:
      reveal.openRewardBox(reward.type_);
      reveal.setTrack(track);
      return;
  }
  reveal.setTrack(track);
  reveal.revealNow(item);
}

}  // namespace zark
