/*
 * Sells the pass and hands out the rewards of its two lanes, the free one and the bought one. A
 * card's name gives the level and its tag the lane; ZarkPassRewardClaimable decides for the claim
 * and for the waiting count alike, so the two agree. An accepted claim leaves its level and lane
 * in nowTrophyRoadID and nowZarkPass, where the power-point step finds them again, and goes on to
 * HandOverReward. A purchase changes the record, the ledger and the panel together.
 */
#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/WidgetAccess.h"
#include "game/catalogue/Addressing.h"
#include "game/startup/Controller.h"
#include "game/startup/RewardLanes.h"
#include "game/state/LedgerItems.h"
#include "game/state/PlayerDataList.h"

namespace zark {

namespace {

constexpr int kNotEnoughGems = 2;
constexpr int kPassNotBought = 4;
constexpr int kLevelAhead = 5;
constexpr int32_t kPlainPrice = 1690;
constexpr int32_t kAdvancedPrice = 2490;
// Buying these six levels with the pass costs 2490 - 1690 = 800 gems more than the pass alone.
constexpr int32_t kAdvancedLevels = 6;
constexpr const char* kFreeLane = "Free";
constexpr const char* kBoughtLane = "ZarkPass";

// The record position of a pass character: the first record of its
// catalogue name; -1 when none has it.
int32_t RecordOfPassCharacter(const Catalogue& catalogue, const PlayerData& p, int32_t idCharacter) {
  const ZarkerInfo* entry = FindEntry(catalogue, kPassGroup, idCharacter);
  if (!entry) return -1;
  auto it = std::find_if(p.characterDB_.begin(), p.characterDB_.end(),
                         [&](const CharacterDB& r) { return r.DBName == entry->dbName; });
  return it == p.characterDB_.end() ? -1 : static_cast<int32_t>(it - p.characterDB_.begin());
}

}  // namespace

void Controller::ReceiveZarkPassItem(engine::SceneObject* card) {
  rewardScreens.playClick();
  // Cleared first and set again only for an accepted claim on the bought lane, so a refused card
  // never leaves that lane selected.
  nowZarkPass = false;
  PlayerData& p = record();
  const std::optional<int> level = engine::IndexFromName(card);
  const bool bought = card && card->tag == kBoughtLane;
  const std::vector<TrophyRoadItems>& lane = bought ? ZarkPassItemsReward : ZarkPassItems;
  const TrophyRoadItems* reward = level ? RewardAt(lane, *level) : nullptr;
  // `reward` is tested first: the tag is read only after the card's name has led to a level with a
  // reward.
  if (!reward || (!bought && card->tag != kFreeLane)) {
    engine().log.Write("ReceiveZarkPassItem: no pass level for card " + (card ? card->name : std::string("(none)")));
    return;
  }
  const int32_t l = *level;
  // This only shows the message. The claim itself is turned down by the check below, which also
  // requires the pass for this lane.
  if (bought && !p.buyedZarkPass) rewardScreens.showNotification(kPassNotBought);
  if (!ZarkPassRewardClaimable(bought, l)) {
    // A level still ahead: this text replaces the one about buying the pass.
    if (p.nowZarkPassLVL < l) rewardScreens.showNotification(kLevelAhead);
    return;
  }
  nowZarkPass = bought;
  // Power points are claimed once the player has picked their character.
  if (reward->type_ != TypeValues::PowerPoints) {
    MarkClaimed(bought ? p.receivedZarkPassStageCommercial : p.receivedZarkPassStageFree, l);
  }
  rewardScreens.leavePass();
  // The trophy road uses the same field; the track given to HandOverReward tells which of the two
  // the number belongs to.
  nowTrophyRoadID = l;
  reveal.hideBackgrounds();
  // Filled in for every kind of reward, but HandOverReward reveals it only for a character. Its
  // indexInStructure carries a record position here, or -1 when the record has no such character.
  DroppedItemDB character;
  character.type_ = DroppedItemDB::type::Zarker;
  character.rarity = kPassGroup;
  character.index = reward->idCharacter;
  character.indexInStructure = RecordOfPassCharacter(*this, p, reward->idCharacter);
  HandOverReward(*reward, RewardTrack::Pass, character);
}

// The first condition that applies decides, and only the last branch buys. When the player must be
// asked, the callback calls this method again with the same type, so every check runs afresh
// against the record as it then is. All outcomes except that pending question end by showing the
// pass panel again.
void Controller::ZarkPassBuy(const std::string& type) {
  PlayerData& p = record();
  const bool advanced = type == "ZarkPassAdvanced";
  const int32_t price = advanced ? kAdvancedPrice : kPlainPrice;
  if (type != kBoughtLane && !advanced) {
    engine().log.Write("ZarkPassBuy: no purchase \"" + type + "\"");
  } else if (p.buyedZarkPass) {
    engine().log.Write("ZarkPassBuy: the pass is already bought");  // the panel no longer offers it
  } else if (advanced && !ZarkPassAdvancedOffered()) {
    engine().log.Write("ZarkPassBuy: six levels more would pass the lanes' last level");
  } else if (p.gems < price) {
    rewardScreens.showNotification(kNotEnoughGems);
  } else if (!MaySpendGems(
                 confirmGemSpend, price,
                 {advanced ? GemPurchase::What::PassWithLevels : GemPurchase::What::Pass, kAdvancedLevels, {}},
                 [this, type] { ZarkPassBuy(type); })) {
    return;  // asked first; bought (and shown) once agreed
  } else {
    // Taken before the gems go, so the ledger entry can be worked out from the two states.
    const RecordPurse before = RecordPurse::Of(p);
    p.buyedZarkPass = true;
    p.gems -= price;
    playerDataList->ledger().Append(
        PurseChange(LedgerKind::Purchase, advanced ? "pass with levels" : "pass", before, p));
    if (advanced) {
      // The progress moves with the level: the levels bought stay earned, and
      // the boxes go on from there.
      p.nowZarkPassLVL += kAdvancedLevels;
      // From level 3 with progress 3.4, the record moves to level 9 with 9.4.
      p.nowZarkPassProgress += kAdvancedLevels;
    }
    updateValues();
    rewardScreens.passBought();
  }
  rewardScreens.changePanel("OpenZarkPass");
}

// The reward must exist, be reached and be unclaimed, and the bought lane also needs the pass. The
// current level itself counts as reached: at level 4, levels 0 to 4 qualify.
bool Controller::ZarkPassRewardClaimable(bool boughtLane, int32_t level) {
  const PlayerData& p = record();
  const std::vector<bool>& claimed = boughtLane ? p.receivedZarkPassStageCommercial : p.receivedZarkPassStageFree;
  // A level the record keeps no flag for could be claimed again and again.
  const bool flagged = level >= 0 && static_cast<size_t>(level) < claimed.size();
  return (!boughtLane || p.buyedZarkPass) && RewardAt(boughtLane ? ZarkPassItemsReward : ZarkPassItems, level) &&
         flagged && level <= p.nowZarkPassLVL && !IsClaimed(claimed, level);
}

// Counts both lanes from level 0 up to the current level. At level 2, with the pass bought, six
// rewards present and none claimed, the answer is 6.
int32_t Controller::ZarkPassRewardsWaiting() {
  int32_t waiting = 0;
  for (int32_t l = 0; l <= record().nowZarkPassLVL && l <= LastPassLevel(*this); ++l) {
    for (bool boughtLane : {false, true}) {
      if (ZarkPassRewardClaimable(boughtLane, l)) ++waiting;
    }
  }
  return waiting;
}

bool Controller::ZarkPassAdvancedOffered() {
  const PlayerData& p = record();
  // Widened to 64 bits so the sum cannot overflow. With a last level of 30 the offer stands at
  // level 24 (24 + 6 = 30) and ends at 25.
  return !p.buyedZarkPass && int64_t{p.nowZarkPassLVL} + kAdvancedLevels <= LastPassLevel(*this);
}

}  // namespace zark
