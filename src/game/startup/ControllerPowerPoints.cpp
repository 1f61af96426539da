#include "engine/Engine.h"
#include "engine/scene/WidgetAccess.h"
#include "game/characters/ZarkerType.h"
#include "game/startup/Controller.h"
#include "game/startup/RewardLanes.h"
#include "game/startup/RewardLedger.h"
#include "game/state/PlayerDataList.h"

namespace zark {

const TrophyRoadItems* Controller::PendingPowerPoints() {
  const PlayerData& p = record();
  const TrophyRoadItems* reward = nullptr;
  bool claimed = true;
  switch (reveal.track()) {
    case RewardTrack::TrophyRoad:
      reward = RewardAt(trophyRoadItems, nowTrophyRoadID);
      claimed = IsClaimed(p.receivedTrophyStage, nowTrophyRoadID);
      break;
    case RewardTrack::Pass:
      reward = RewardAt(nowZarkPass ? ZarkPassItemsReward : ZarkPassItems, nowTrophyRoadID);
      claimed =
          IsClaimed(nowZarkPass ? p.receivedZarkPassStageCommercial : p.receivedZarkPassStageFree, nowTrophyRoadID);
      break;
    case RewardTrack::None:
      break;
  }
  return reward && reward->type_ == TypeValues::PowerPoints && !claimed ? reward : nullptr;
}

void Controller::ApplyPowerPoints(engine::SceneObject* card) {
  PlayerData& p = record();
  const std::optional<int> position = engine::IndexFromName(card);
  const ZarkerType* tag = card ? card->GetComponent<ZarkerType>() : nullptr;
  if (!position || !tag || *position < 0 || static_cast<size_t>(*position) >= p.characterDB_.size()) {
    engine().log.Write("ApplyPowerPoints: no character for card " + (card ? card->name : std::string("(none)")));
    return;
  }
  // A card pressed again, or with the chooser closed, has nothing to give.
  const TrophyRoadItems* reward = PendingPowerPoints();
  if (!reward) {
    engine().log.Write("ApplyPowerPoints: no power-point reward waits for a character");
    return;
  }
  DroppedItemDB item;
  item.type_ = DroppedItemDB::type::PowerPoints;
  item.index = *position;
  item.indexInStructure = tag->idInStructure;
  item.rarity = static_cast<int32_t>(tag->zarkerRarity);
  item.countPowerPoints = reward->count;

  // The reward is claimed only now that it has a character.
  const RewardTrack track = reveal.track();
  if (track == RewardTrack::TrophyRoad) {
    MarkClaimed(p.receivedTrophyStage, nowTrophyRoadID);
    TakeOffWaiting(p.canReceiveTrophyRoadStage, nowTrophyRoadID);
    // The road is shown again as it is when the reveal ends: the card claimed.
    rewardScreens.leaveTrophyRoadCard(nowTrophyRoadID);
  } else {
    MarkClaimed(nowZarkPass ? p.receivedZarkPassStageCommercial : p.receivedZarkPassStageFree, nowTrophyRoadID);
  }
  playerDataList->ledger().Append(RewardLedgerEntry(*reward, track, item));
  reveal.revealNow(item);
}

void Controller::LeavePowerPointsClaim() {
  // Only a power-point claim still waiting for its character is left here;
  // a track's box or reveal in progress keeps its way back.
  if (PendingPowerPoints()) reveal.setTrack(RewardTrack::None);
}

}  // namespace zark
