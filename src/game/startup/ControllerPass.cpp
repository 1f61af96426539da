#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/WidgetAccess.h"
#include "game/catalogue/Addressing.h"
#include "game/startup/Controller.h"
#include "game/startup/RewardLanes.h"
#include "game/state/PlayerDataList.h"
#include "game/state/SaturatingAdd.h"
#include "game/state/LedgerItems.h"

namespace zark {

namespace {

constexpr int kNotEnoughGems = 2;
constexpr int kPassNotBought = 4;
constexpr int kLevelAhead = 5;
constexpr int32_t kPlainPrice = 1690;
constexpr int32_t kAdvancedPrice = 2490;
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
  if (rewardScreens.playClick) rewardScreens.playClick();
  nowZarkPass = false;
  PlayerData& p = record();
  const std::optional<int> level = engine::IndexFromName(card);
  const bool bought = card && card->tag == kBoughtLane;
  const std::vector<TrophyRoadItems>& lane = bought ? ZarkPassItemsReward : ZarkPassItems;
  const TrophyRoadItems* reward = level ? RewardAt(lane, *level) : nullptr;
  if (!reward || (!bought && card->tag != kFreeLane)) {
    engine().log.Write("ReceiveZarkPassItem: no pass level for card " + (card ? card->name : std::string("(none)")));
    return;
  }
  const int32_t l = *level;
  const bool reached = p.nowZarkPassLVL >= l;
  bool ok = false;
  // Power points are claimed once the player has picked their character.
  const bool claimNow = reward->type_ != TypeValues::PowerPoints;
  if (!bought) {
    if (!IsClaimed(p.receivedZarkPassStageFree, l) && reached) {
      ok = true;
      if (claimNow) MarkClaimed(p.receivedZarkPassStageFree, l);
    }
  } else if (p.buyedZarkPass) {
    if (!IsClaimed(p.receivedZarkPassStageCommercial, l) && reached) {
      nowZarkPass = true;
      ok = true;
      if (claimNow) MarkClaimed(p.receivedZarkPassStageCommercial, l);
    }
  } else if (rewardScreens.showNotification) {
    rewardScreens.showNotification(kPassNotBought);
  }
  if (!ok) {
    // A level still ahead: this text replaces the one about buying the pass.
    if (!reached && rewardScreens.showNotification) rewardScreens.showNotification(kLevelAhead);
    return;
  }

  // The count drifts from the true number of rewards waiting (a plain purchase
  // at level 0 adds nothing, yet that level can be claimed): it stops at nought.
  passClaimTookCount = p.zarkPassCanReceiveCount > 0;
  if (passClaimTookCount) --p.zarkPassCanReceiveCount;
  if (rewardScreens.leavePass) rewardScreens.leavePass();
  nowTrophyRoadID = l;
  if (reveal.hideBackgrounds) reveal.hideBackgrounds();
  DroppedItemDB character;
  character.type_ = DroppedItemDB::type::Zarker;
  character.rarity = kPassGroup;
  character.index = reward->idCharacter;
  character.indexInStructure = RecordOfPassCharacter(*this, p, reward->idCharacter);
  HandOverReward(*reward, RewardTrack::Pass, character);
}

void Controller::ZarkPassBuy(const std::string& type) {
  PlayerData& p = record();
  const bool advanced = type == "ZarkPassAdvanced";
  const int32_t price = advanced ? kAdvancedPrice : kPlainPrice;
  if (type != kBoughtLane && !advanced) {
    engine().log.Write("ZarkPassBuy: no purchase \"" + type + "\"");
  } else if (p.gems < price) {
    if (rewardScreens.showNotification) rewardScreens.showNotification(kNotEnoughGems);
  } else if (!MaySpendGems(confirmGemSpend, price,
                           {advanced ? GemPurchase::What::PassWithLevels : GemPurchase::What::Pass, kAdvancedLevels, {}},
                           [this, type] { ZarkPassBuy(type); })) {
    return;  // asked first; bought (and shown) once agreed
  } else {
    const RecordPurse before = RecordPurse::Of(p);
    p.buyedZarkPass = true;
    p.gems -= price;
    playerDataList->ledger().Append(PurseChange(LedgerKind::Purchase, advanced ? "pass with levels" : "pass", before, p));
    if (advanced) {
      // Kept on the lanes' last level: a level past it would have no reward
      // to show or claim.
      const int32_t last = static_cast<int32_t>(std::min(ZarkPassItems.size(), ZarkPassItemsReward.size())) - 1;
      p.nowZarkPassLVL = std::max(std::min(p.nowZarkPassLVL + kAdvancedLevels, last), p.nowZarkPassLVL);
      SaturatingAdd(p.zarkPassCanReceiveCount, int64_t{p.nowZarkPassLVL} + kAdvancedLevels);
    } else {
      SaturatingAdd(p.zarkPassCanReceiveCount, p.nowZarkPassLVL);
    }
    if (rewardScreens.passBought) rewardScreens.passBought();
  }
  if (rewardScreens.changePanel) rewardScreens.changePanel("OpenZarkPass");
}

}  // namespace zark
