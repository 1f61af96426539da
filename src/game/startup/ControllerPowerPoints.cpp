#include "engine/Engine.h"
#include "engine/scene/WidgetAccess.h"
#include "game/characters/ZarkerType.h"
#include "game/startup/Controller.h"
#include "game/startup/RewardLanes.h"
#include "game/state/PlayerDataList.h"
#include "game/state/SaturatingAdd.h"

namespace zark {

void Controller::ApplyPowerPoints(engine::SceneObject* card) {
  PlayerData& p = record();
  const std::optional<int> position = engine::IndexFromName(card);
  const ZarkerType* tag = card ? card->GetComponent<ZarkerType>() : nullptr;
  if (!position || !tag || *position < 0 || static_cast<size_t>(*position) >= p.characterDB_.size()) {
    engine().log.Write("ApplyPowerPoints: no character for card " + (card ? card->name : std::string("(none)")));
    return;
  }
  DroppedItemDB item;
  item.type_ = DroppedItemDB::type::PowerPoints;
  item.index = *position;
  item.indexInStructure = tag->idInStructure;
  item.rarity = static_cast<int32_t>(tag->zarkerRarity);

  // The reward is claimed only now that it has a character.
  const RewardTrack track = reveal.track ? reveal.track() : RewardTrack::None;
  if (track == RewardTrack::TrophyRoad) {
    if (const TrophyRoadItems* reward = RewardAt(trophyRoadItems, nowTrophyRoadID)) item.countPowerPoints = reward->count;
    MarkClaimed(p.receivedTrophyStage, nowTrophyRoadID);
    TakeOffWaiting(p.canReceiveTrophyRoadStage, nowTrophyRoadID);
    // The road is shown again as it is when the reveal ends: the card claimed.
    if (rewardScreens.leaveTrophyRoadCard) rewardScreens.leaveTrophyRoadCard(nowTrophyRoadID);
  } else if (track == RewardTrack::Pass) {
    const auto& lane = nowZarkPass ? ZarkPassItemsReward : ZarkPassItems;
    if (const TrophyRoadItems* reward = RewardAt(lane, nowTrophyRoadID)) item.countPowerPoints = reward->count;
    MarkClaimed(nowZarkPass ? p.receivedZarkPassStageCommercial : p.receivedZarkPassStageFree, nowTrophyRoadID);
  }
  if (reveal.revealNow) reveal.revealNow(item);
}

void Controller::LeavePowerPointsClaim() {
  if (!reveal.track || !reveal.setTrack) return;
  PlayerData& p = record();
  const RewardTrack track = reveal.track();
  // Only a power-point claim still waiting for its character is left here;
  // a track's box or reveal in progress keeps its way back.
  const TrophyRoadItems* reward = nullptr;
  bool claimed = true;
  if (track == RewardTrack::TrophyRoad) {
    reward = RewardAt(trophyRoadItems, nowTrophyRoadID);
    claimed = IsClaimed(p.receivedTrophyStage, nowTrophyRoadID);
  } else if (track == RewardTrack::Pass) {
    reward = RewardAt(nowZarkPass ? ZarkPassItemsReward : ZarkPassItems, nowTrophyRoadID);
    claimed = IsClaimed(nowZarkPass ? p.receivedZarkPassStageCommercial : p.receivedZarkPassStageFree, nowTrophyRoadID);
  }
  if (!reward || reward->type_ != TypeValues::PowerPoints || claimed) return;
  // The pass claim took its reward off the badge count before the panel
  // opened; the reward is still waiting, so the count gets it back.
  if (track == RewardTrack::Pass && passClaimTookCount) SaturatingAdd(p.zarkPassCanReceiveCount, 1);
  reveal.setTrack(RewardTrack::None);
}

}  // namespace zark
