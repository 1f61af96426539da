/*
 * Claims a trophy-road stage from its card. The stage must exist, be reached and be unclaimed; it
 * is then marked and passed to HandOverReward, except that power points stay unmarked until a
 * character is chosen. nowTrophyRoadID keeps the stage for that later step.
 */
#include "engine/Engine.h"
#include "engine/scene/WidgetAccess.h"
#include "game/catalogue/Addressing.h"
#include "game/startup/Controller.h"
#include "game/startup/RewardLanes.h"
#include "game/state/PlayerDataList.h"

namespace zark {

namespace {
constexpr int kStageAhead = 3;
}  // namespace

void Controller::ReceiveTrophyRoadItem(engine::SceneObject* card) {
  PlayerData& p = record();
  const std::optional<int> stage = engine::IndexFromName(card);
  const TrophyRoadItems* reward = stage ? RewardAt(trophyRoadItems, *stage) : nullptr;
  // A stage without a claim flag is refused, since its claim could not be recorded.
  if (!reward || static_cast<size_t>(*stage) >= p.receivedTrophyStage.size()) {
    engine().log.Write("ReceiveTrophyRoadItem: no stage for card " + (card ? card->name : std::string("(none)")));
    return;
  }
  const int32_t k = *stage;
  // trophyRoadNowStage is one past the last reached stage: at 5, cards 0 to 4 can be claimed. The
  // 64-bit subtraction cannot overflow.
  if (int64_t{k} > int64_t{p.trophyRoadNowStage} - 1) {
    rewardScreens.showNotification(kStageAhead);
    return;
  }
  if (IsClaimed(p.receivedTrophyStage, k)) return;

  nowTrophyRoadID = k;
  reveal.hideBackgrounds();
  // Power points are claimed once the player has picked their character.
  if (reward->type_ != TypeValues::PowerPoints) {
    MarkClaimed(p.receivedTrophyStage, k);
    TakeOffWaiting(p.canReceiveTrophyRoadStage, k);
  }
  rewardScreens.leaveTrophyRoadCard(k);
  // Group 0 comes first in the record, so a group position is also a record position.
  DroppedItemDB character;
  character.type_ = DroppedItemDB::type::Zarker;
  character.rarity = 0;
  character.index = TrophyRoadCharacterIndex(reward->idCharacter);
  character.indexInStructure = character.index;
  HandOverReward(*reward, RewardTrack::TrophyRoad, character);
}

}  // namespace zark
