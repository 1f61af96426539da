/*
 * Claims rewards on the trophy road and on the two lanes of the pass through the game's panels,
 * then checks the player record, the waiting badge, the screen and the ledger. A lane and a stage
 * index address everything: the same index picks the reward in the controller's list, its claimed
 * flag in the record and its card on the panel. The usual order is to find a stage, bring the
 * record to it with Reach, copy the record, press the card and tap the reveal until it closes.
 * Power points depart from this, since they count as claimed only once a character has been
 * chosen.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ScreensFixture.h"
#include "game/boxes/CaseDropManager.h"
#include "game/catalogue/Addressing.h"
#include "game/hud/HudParts.h"
#include "game/ledger/Ledger.h"
#include "game/screens/ConfirmationDialog.h"
#include "game/screens/PanelParts.h"
#include "game/state/PlayerDataList.h"
#include "support/CaseName.h"

namespace zark {
namespace {

// The two pass lanes share one panel and one level but have separate reward lists, claimed flags
// and cards, so the helpers that look these up switch on the lane.
enum class Lane { TrophyRoad, PassFree, PassBought };

// Gives tests a lane-based view of the running game. The helpers return references and pointers
// into live state, so a value needed for a later comparison has to be copied before the claim.
class Tracks : public testing::Screens {
 protected:
  CaseDropManager& boxes() { return *engine().scene.Get<CaseDropManager>(); }
  ValuesManager& hud() { return *engine().scene.Get<ValuesManager>(); }
  // PassBought leaves the switch and takes the final return, so every path returns a list. The
  // position in the list is the stage or level index used everywhere else in the fixture.
  const std::vector<TrophyRoadItems>& Rewards(Lane lane) {
    switch (lane) {
      case Lane::TrophyRoad:
        return controller().trophyRoadItems;
      case Lane::PassFree:
        return controller().ZarkPassItems;
      case Lane::PassBought:
        break;
    }
    return controller().ZarkPassItemsReward;
  }
  // Yields -1 when the lane has no such reward. Callers assert on that before casting the result
  // to size_t, where -1 would become a huge index.
  int32_t FirstOfKind(Lane lane, TypeValues kind) {
    const auto& rewards = Rewards(lane);
    auto it =
        std::find_if(rewards.begin(), rewards.end(), [kind](const TrophyRoadItems& r) { return r.type_ == kind; });
    return it == rewards.end() ? -1 : static_cast<int32_t>(it - rewards.begin());
  }
  // Returns the record's own flags by mutable reference: Refused writes through it to set up a
  // card that is already claimed.
  std::vector<bool>& Claimed(Lane lane) {
    switch (lane) {
      case Lane::TrophyRoad:
        return record().receivedTrophyStage;
      case Lane::PassFree:
        return record().receivedZarkPassStageFree;
      case Lane::PassBought:
        break;
    }
    return record().receivedZarkPassStageCommercial;
  }
  engine::SceneObject* TrackPanel(Lane lane) {
    return lane == Lane::TrophyRoad ? panels().WayPanel.get() : panels().ZarkPass.get();
  }
  engine::SceneObject* CardOf(Lane lane, int32_t stage) {
    engine::SceneObject* content = lane == Lane::TrophyRoad ? panels().WayContent.get()
                                   : lane == Lane::PassFree ? panels().zarkPassFreeContent.get()
                                                            : panels().zarkPassCommercialContent.get();
    // Cards are children of the lane's content in reward order, so the stage index doubles as the
    // child index.
    return content->GetChild(static_cast<size_t>(stage));
  }
  // The stage reached (and on the road listed as waiting), the track open.
  void Reach(Lane lane, int32_t stage) {
    if (lane == Lane::TrophyRoad) {
      // The road counts stages reached while its cards count from 0: for card 2 the record gets
      // stage 3 and the trophies of three stages. Pass levels start at 0 like the cards, so there
      // the index is stored as it is.
      record().trophy = kTrophiesPerStage * (stage + 1);
      record().trophyRoadNowStage = stage + 1;
      record().canReceiveTrophyRoadStage = {stage};
      panels().ChangePanel("OpenWay");
    } else {
      record().nowZarkPassLVL = stage;
      // The free lane is set to a pass that has not been bought, so its claims are shown to work
      // without the purchase.
      record().buyedZarkPass = lane == Lane::PassBought;
      // Runs after the level and the purchase are written and before the panel opens, so the HUD
      // works from the new values. Tests then copy zarkPassCanReceiveCount as their starting
      // count.
      hud().UpdateValues();
      panels().ChangePanel("OpenZarkPass");
    }
    Frames(0.1);  // the pass shows its cards a frame after it opens
  }
  static const engine::Part& ClaimedMark(Lane lane) {
    switch (lane) {
      case Lane::TrophyRoad:
        return parts::TrophyRoadCard::claimedMark;
      case Lane::PassFree:
        return parts::FreePassCard::claimedMark;
      case Lane::PassBought:
        break;
    }
    return parts::BoughtPassCard::claimedMark;
  }
  void Press(Lane lane, int32_t stage) { engine().scene.Click(*CardOf(lane, stage)); }
  // Taps the box panel until it closes.
  void FinishReveal() {
    // The limit of 40 taps ends the loop even if the panel never closes. The helper reports
    // nothing itself, so callers check the panel or the way back afterwards.
    for (int tap = 0; tap < 40 && boxes().DropCasePanel->activeSelf(); ++tap) {
      boxes().NextDrop();
      Frames(5.0);
    }
  }
  // Cards on the allocation list are named after the character's position in characterDB_, so "0"
  // is the first record. A missing card and a hidden one both count as not listed.
  bool Listed(size_t position) {
    engine::SceneObject* list =
        engine::ChildAt(panels().selectCharacterPowerPointContent.get(), parts::AllocationContent::list);
    engine::SceneObject* card = list->FindChild(std::to_string(position));
    return card && card->activeSelf();
  }
  // The record of the character a reward gives.
  size_t CharacterOf(Lane lane, const TrophyRoadItems& reward) {
    // The two tracks address characters differently: the road converts idCharacter straight to a
    // record position, while the pass finds the entry in kPassGroup and searches the record for
    // its database name. An unmatched name gives the size of the list, which the caller's at()
    // rejects by throwing.
    if (lane == Lane::TrophyRoad) return static_cast<size_t>(TrophyRoadCharacterIndex(reward.idCharacter));
    const std::string& name = FindEntry(controller(), kPassGroup, reward.idCharacter)->dbName;
    const auto& db = record().characterDB_;
    return static_cast<size_t>(
        std::find_if(db.begin(), db.end(), [&](const CharacterDB& r) { return r.DBName == name; }) - db.begin());
  }
};

// Each kind of reward on each track: handed to the reveal, a box or the
// allocation panel, and the reveal ends back on the track with the card claimed.
struct RewardCase {
  const char* name;
  Lane lane;
  TypeValues kind;
};

class RewardKind : public Tracks, public ::testing::WithParamInterface<RewardCase> {};

// One body serves all kinds and lanes. The part before the power-points branch checks the state
// right after the press, and the part after it checks the shared ending: reveal, way back and the
// look of the card.
TEST_P(RewardKind, IsHandedOverAndTheRevealEndsOnItsTrack) {
  const RewardCase& c = GetParam();
  const int32_t stage = FirstOfKind(c.lane, c.kind);
  ASSERT_GE(stage, 0) << "the lane has no reward of this kind";
  const TrophyRoadItems reward = Rewards(c.lane)[static_cast<size_t>(stage)];
  Reach(c.lane, stage);
  // Copied after Reach, which changes the record itself, and before the press, so the differences
  // measured below come from the claim alone.
  const PlayerData before = record();
  Press(c.lane, stage);

  const bool powerPoints = c.kind == TypeValues::PowerPoints;
  EXPECT_FALSE(TrackPanel(c.lane)->activeSelf());
  // Pressing a power-points card only opens the allocation panel, so its flag must still be false
  // here; the other kinds are flagged at once.
  EXPECT_EQ(Claimed(c.lane).at(static_cast<size_t>(stage)), !powerPoints);
  if (c.lane == Lane::TrophyRoad && !powerPoints) {
    EXPECT_TRUE(record().canReceiveTrophyRoadStage.empty());
  } else {
    // Covers two situations: a pass claim must not touch the road's waiting list, and power points
    // on the road must stay in it while no character has been chosen.
    EXPECT_EQ(record().canReceiveTrophyRoadStage, before.canReceiveTrophyRoadStage);
  }
  // A pass reward leaves the badge once claimed; power points once given.
  const int32_t waiting = controller().ZarkPassRewardsWaiting();
  // With 4 rewards waiting, coins on a pass lane leave 3, while power points or a road reward
  // leave 4 at this point.
  EXPECT_EQ(waiting, before.zarkPassCanReceiveCount - (c.lane == Lane::TrophyRoad || powerPoints ? 0 : 1));
  switch (c.kind) {
    case TypeValues::Coins:
      EXPECT_EQ(record().coins, before.coins + reward.count);
      break;
    case TypeValues::Gems:
      EXPECT_EQ(record().gems, before.gems + reward.count);
      break;
    case TypeValues::Zarker:
      EXPECT_TRUE(record().characterDB_.at(CharacterOf(c.lane, reward)).earned);
      break;
    case TypeValues::Box:
      EXPECT_EQ(record().openedSmallCases, before.openedSmallCases + 1);
      break;
    case TypeValues::BigBox:
      EXPECT_EQ(record().openedBigCases, before.openedBigCases + 1);
      break;
    case TypeValues::MegaBox:
      EXPECT_EQ(record().openedMegaCases, before.openedMegaCases + 1);
      break;
    case TypeValues::PowerPoints:
      break;
  }
  const bool box = c.kind == TypeValues::Box || c.kind == TypeValues::BigBox || c.kind == TypeValues::MegaBox;
  // A box from a track costs nothing, but is paid for as any box: the gems are as they were.
  if (box) {
    EXPECT_EQ(record().gems, before.gems);
    // Opening a box also advances the pass, even when the box came from a track.
    EXPECT_GT(record().nowZarkPassProgress, before.nowZarkPassProgress);
  }

  if (powerPoints) {
    EXPECT_TRUE(panels().panelSelectCharacterPowerPoints->activeSelf());
    Frames(0.2);
    // Asserted rather than expected, because the click below dereferences the card and a missing
    // one would be a null pointer.
    ASSERT_TRUE(Listed(0));
    engine::SceneObject* list =
        engine::ChildAt(panels().selectCharacterPowerPointContent.get(), parts::AllocationContent::list);
    engine().scene.Click(*list->FindChild("0"));
    EXPECT_EQ(record().characterDB_[0].nowPowerPoints, before.characterDB_[0].nowPowerPoints + reward.count);
    EXPECT_TRUE(Claimed(c.lane).at(static_cast<size_t>(stage)));
    // Only now does a pass lane's count drop, compared with the value taken after the press. The
    // road has no share in this badge, so its count stays.
    EXPECT_EQ(controller().ZarkPassRewardsWaiting(), waiting - (c.lane == Lane::TrophyRoad ? 0 : 1));
  }
  // Reached by every kind: coins, gems, characters and allocated power points are shown on the
  // same panel as boxes.
  EXPECT_TRUE(boxes().DropCasePanel->activeSelf());
  FinishReveal();
  EXPECT_FALSE(boxes().DropCasePanel->activeSelf());
  EXPECT_TRUE(TrackPanel(c.lane)->activeSelf());
  EXPECT_FALSE(panels().MainPanel->activeSelf());
  // These two flags hold the way back from the reveal to its track. Both must be cleared at the
  // end, or a later box opened elsewhere could return to a track it did not come from.
  EXPECT_FALSE(boxes().trophyRoad);
  EXPECT_FALSE(boxes().zarkPass);
  Frames(0.1);
  engine::SceneObject* card = CardOf(c.lane, stage);
  EXPECT_TRUE(engine::ChildAt(card, ClaimedMark(c.lane))->activeSelf());
  // The tracks mark a claimed card differently: the road resets the card's color and switches off
  // the effect at the same index, while the pass swaps in the Reward sprite and the collected
  // color.
  if (c.lane == Lane::TrophyRoad) {
    EXPECT_EQ(card->image->color, panels().defaultMainColor);
    EXPECT_FALSE(panels().effectsWayContent->GetChild(static_cast<size_t>(stage))->activeSelf());
  } else {
    EXPECT_EQ(card->image->sprite, panels().Reward);
    EXPECT_EQ(card->image->color, panels().alreadyCollectedColor);
  }
}

// Each pair must exist in the lane's list, or the test stops at its first assertion. The road is
// run with all seven kinds, and each pass lane with five.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardKind,
    ::testing::Values(RewardCase{"RoadCoins", Lane::TrophyRoad, TypeValues::Coins},
                      RewardCase{"RoadGems", Lane::TrophyRoad, TypeValues::Gems},
                      RewardCase{"RoadCharacter", Lane::TrophyRoad, TypeValues::Zarker},
                      RewardCase{"RoadPowerPoints", Lane::TrophyRoad, TypeValues::PowerPoints},
                      RewardCase{"RoadSmallBox", Lane::TrophyRoad, TypeValues::Box},
                      RewardCase{"RoadBigBox", Lane::TrophyRoad, TypeValues::BigBox},
                      RewardCase{"RoadMegaBox", Lane::TrophyRoad, TypeValues::MegaBox},
                      RewardCase{"FreeLaneCoins", Lane::PassFree, TypeValues::Coins},
                      RewardCase{"FreeLaneGems", Lane::PassFree, TypeValues::Gems},
                      RewardCase{"FreeLanePowerPoints", Lane::PassFree, TypeValues::PowerPoints},
                      RewardCase{"FreeLaneSmallBox", Lane::PassFree, TypeValues::Box},
                      RewardCase{"FreeLaneBigBox", Lane::PassFree, TypeValues::BigBox},
                      RewardCase{"BoughtLaneCoins", Lane::PassBought, TypeValues::Coins},
                      RewardCase{"BoughtLaneGems", Lane::PassBought, TypeValues::Gems},
                      RewardCase{"BoughtLaneChromaticCharacter", Lane::PassBought, TypeValues::Zarker},
                      RewardCase{"BoughtLanePowerPoints", Lane::PassBought, TypeValues::PowerPoints},
                      RewardCase{"BoughtLaneMegaBox", Lane::PassBought, TypeValues::MegaBox}),
    testing::CaseName());

// A power-point reward left on the allocation panel: still claimable, and
// the pass badge as it was before the claim.
struct LaneCase {
  const char* name;
  Lane lane;
};

class PowerPointsLeft : public Tracks, public ::testing::WithParamInterface<LaneCase> {};

// Closing the panel goes to the main panel, not back to the track, and must undo nothing but the
// pending claim: flag, mark, waiting list, badge count and the first character's points are all
// compared.
TEST_P(PowerPointsLeft, LeaveTheRewardWaitingAndTheBadgeAsItWas) {
  const Lane lane = GetParam().lane;
  const int32_t stage = FirstOfKind(lane, TypeValues::PowerPoints);
  ASSERT_GE(stage, 0);
  Reach(lane, stage);
  const PlayerData before = record();
  Press(lane, stage);
  ASSERT_TRUE(panels().panelSelectCharacterPowerPoints->activeSelf());
  panels().ChangePanel("CloseSelectingPowerPoints");
  EXPECT_TRUE(panels().MainPanel->activeSelf());
  EXPECT_FALSE(Claimed(lane).at(static_cast<size_t>(stage)));
  EXPECT_FALSE(engine::ChildAt(CardOf(lane, stage), ClaimedMark(lane))->activeSelf());
  EXPECT_EQ(record().canReceiveTrophyRoadStage, before.canReceiveTrophyRoadStage);
  EXPECT_EQ(record().zarkPassCanReceiveCount, before.zarkPassCanReceiveCount);
  EXPECT_EQ(record().characterDB_[0].nowPowerPoints, before.characterDB_[0].nowPowerPoints);
  // Claimed again, it opens the panel again.
  Reach(lane, stage);
  Press(lane, stage);
  EXPECT_TRUE(panels().panelSelectCharacterPowerPoints->activeSelf());
}

// Abandons the allocation twice before completing it once. An entry written when the panel opens
// or closes would show up in the empty check, and one written twice on completion would fail the
// size check.
TEST_P(PowerPointsLeft, AreFiledOnceWhenGivenAndNeverWhenLeft) {
  const Lane lane = GetParam().lane;
  const int32_t stage = FirstOfKind(lane, TypeValues::PowerPoints);
  ASSERT_GE(stage, 0);
  // Reads the ledger afresh on each call and keeps only Reward entries, so entries of other kinds
  // do not disturb the counts.
  auto rewardsFiled = [this] {
    std::vector<LedgerEntry> filed;
    for (const LedgerEntry& e : game_.game().playerDataList().ledger().Read()) {
      if (e.kind == LedgerKind::Reward) filed.push_back(e);
    }
    return filed;
  };
  for (int leave = 0; leave < 2; ++leave) {
    Reach(lane, stage);
    Press(lane, stage);
    ASSERT_TRUE(panels().panelSelectCharacterPowerPoints->activeSelf());
    panels().ChangePanel("CloseSelectingPowerPoints");
  }
  EXPECT_TRUE(rewardsFiled().empty());

  Reach(lane, stage);
  Press(lane, stage);
  Frames(0.2);
  ASSERT_TRUE(Listed(0));
  engine().scene.Click(*engine::ChildAt(panels().selectCharacterPowerPointContent.get(), parts::AllocationContent::list)
                            ->FindChild("0"));
  FinishReveal();
  const auto filed = rewardsFiled();
  ASSERT_EQ(filed.size(), 1u);
  const CharacterDB& chosen = record().characterDB_[0];
  // The entry names the receiving character by rarity and index within that rarity, not by
  // position in the record, together with the full amount of the reward.
  const LedgerItem given{"power points", static_cast<int32_t>(chosen.rarity_), chosen.indexInStructure,
                         Rewards(lane)[static_cast<size_t>(stage)].count};
  EXPECT_EQ(filed[0].items, std::vector<LedgerItem>{given});
}

INSTANTIATE_TEST_SUITE_P(Cases, PowerPointsLeft,
                         ::testing::Values(LaneCase{"TrophyRoad", Lane::TrophyRoad},
                                           LaneCase{"PassFree", Lane::PassFree},
                                           LaneCase{"PassBought", Lane::PassBought}),
                         testing::CaseName());

// A box is claimed at the press, so the close command finds no allocation to give back. It must
// neither raise the count again nor clear the zarkPass flag that leads the reveal back to the
// pass.
TEST_F(Tracks, LeavingTheAllocationPanelWhileABoxOfThePassIsRevealedKeepsItsWayBackAndTheBadge) {
  const int32_t level = FirstOfKind(Lane::PassFree, TypeValues::Box);
  ASSERT_GE(level, 0);
  Reach(Lane::PassFree, level);
  Press(Lane::PassFree, level);
  const int32_t count = controller().ZarkPassRewardsWaiting();
  panels().ChangePanel("CloseSelectingPowerPoints");
  EXPECT_EQ(controller().ZarkPassRewardsWaiting(), count);
  EXPECT_TRUE(boxes().zarkPass);
  FinishReveal();
  EXPECT_TRUE(panels().ZarkPass->activeSelf());
}

// After either purchase the badge counts every card that can be claimed:
// claiming them one by one takes it down by one each time, to nothing.
struct BadgeCase {
  const char* name;
  const char* purchase;
  int32_t level;
};

class BadgeAfterPurchase : public Tracks, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(BadgeAfterPurchase, CountsExactlyTheRewardsThatCanBeClaimed) {
  const BadgeCase& c = GetParam();
  record().gems = 5000;
  record().nowZarkPassLVL = c.level;
  record().nowZarkPassProgress = static_cast<float>(c.level) + 0.1f;  // the boxes claimed below fill no level
  hud().UpdateValues();
  // The purchase takes effect only through the confirmation dialog, so Confirm has to follow
  // before buyedZarkPass can be checked.
  controller().ZarkPassBuy(c.purchase);
  engine().scene.Get<ConfirmationDialog>()->Confirm();
  ASSERT_TRUE(record().buyedZarkPass);
  Frames(0.1);
  engine::SceneObject* badge = engine::ChildAt(hud().zarkPass, parts::PassButton::badge);
  int32_t shown = record().zarkPassCanReceiveCount;
  int32_t claims = 0;
  for (Lane lane : {Lane::PassFree, Lane::PassBought}) {
    // The bound is inclusive because level 0 has a card too. It is read from the record rather
    // than from c.level, so it follows whatever level the purchase leaves.
    for (int32_t l = 0; l <= record().nowZarkPassLVL; ++l) {
      ASSERT_TRUE(badge->activeSelf()) << "a reward is left at level " << l;
      EXPECT_EQ(engine::ChildAt(hud().zarkPass, parts::PassButton::waitingCount)->text->text, std::to_string(shown));
      panels().ChangePanel("OpenZarkPass");
      Frames(0.1);
      Press(lane, l);
      // A power-points card is not claimed until a character is picked, so without this step the
      // claimed check below would fail at such a level.
      if (panels().panelSelectCharacterPowerPoints->activeSelf()) {
        Frames(0.2);
        engine().scene.Click(
            *engine::ChildAt(panels().selectCharacterPowerPointContent.get(), parts::AllocationContent::list)
                 ->FindChild("0"));
      }
      FinishReveal();
      ASSERT_TRUE(Claimed(lane).at(static_cast<size_t>(l)));
      ++claims;
      hud().UpdateValues();
      EXPECT_EQ(record().zarkPassCanReceiveCount, shown - 1) << "after the claim of level " << l;
      // Takes the actual count as the next starting point, so one wrong step is reported once and
      // not again at each later level.
      shown = record().zarkPassCanReceiveCount;
    }
  }
  // A final level of 3 means 4 cards per lane and 8 claims. A level gained during the second lane
  // would upset this equality.
  EXPECT_EQ(claims, 2 * (record().nowZarkPassLVL + 1));
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(badge->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Cases, BadgeAfterPurchase,
                         ::testing::Values(BadgeCase{"PlainAtTheFirstLevel", "ZarkPass", 0},
                                           BadgeCase{"PlainAtLevelThree", "ZarkPass", 3},
                                           BadgeCase{"AdvancedAtLevelThree", "ZarkPassAdvanced", 3}),
                         testing::CaseName());

// A card that is not claimable: a stage or level still ahead, one already
// claimed, the bought lane before the pass is bought.
struct RefusedCase {
  const char* name;
  Lane lane;
  int32_t aheadBy;  // the card's level past the one reached (0: reached)
  bool claimedBefore;
  bool passBought;
  int notification;  // the text left showing; -1 none
};

class Refused : public Tracks, public ::testing::WithParamInterface<RefusedCase> {};

// Both receive methods are called directly instead of clicking the card, so the refusal is checked
// in the controller itself. Coins, badge count, flag and panels must all stay as they were.
TEST_P(Refused, ChangesNothingAndLeavesItsNotification) {
  const RefusedCase& c = GetParam();
  const int32_t stage = FirstOfKind(c.lane, TypeValues::Coins);
  ASSERT_GE(stage, 0);
  Reach(c.lane, stage);
  if (c.lane == Lane::TrophyRoad) {
    // Reach has made the card claimable; this moves the progress back. With aheadBy 1 the road's
    // reached stage equals the card's index, one short of what that card needs.
    record().trophyRoadNowStage = stage + 1 - c.aheadBy;
  } else {
    record().nowZarkPassLVL = stage - c.aheadBy;
  }
  // Has to follow Reach, which sets the purchase by lane and would overwrite the value of the
  // case.
  record().buyedZarkPass = c.passBought;
  Claimed(c.lane).at(static_cast<size_t>(stage)) = c.claimedBefore;
  // A known text that makes silence visible: if the refusal shows no message, "before" is still
  // there, which is what a notification of -1 expects.
  panels().ShowMessage("before");
  const PlayerData before = record();
  if (c.lane == Lane::TrophyRoad) {
    controller().ReceiveTrophyRoadItem(CardOf(c.lane, stage));
  } else {
    controller().ReceiveZarkPassItem(CardOf(c.lane, stage));
  }
  EXPECT_EQ(record().coins, before.coins);
  EXPECT_EQ(record().zarkPassCanReceiveCount, before.zarkPassCanReceiveCount);
  EXPECT_EQ(Claimed(c.lane).at(static_cast<size_t>(stage)), c.claimedBefore);
  EXPECT_TRUE(TrackPanel(c.lane)->activeSelf());
  EXPECT_FALSE(boxes().DropCasePanel->activeSelf());
  const std::string expected =
      c.notification < 0 ? "before" : controller().notifications.at(static_cast<size_t>(c.notification));
  EXPECT_EQ(panels().NotificationText->text->text, expected);
}

// A card already claimed is refused silently, while one still ahead or not paid for leaves a text.
// When the bought lane is both ahead and without the pass, text 5 remains rather than 4.
INSTANTIATE_TEST_SUITE_P(Cases, Refused,
                         ::testing::Values(RefusedCase{"RoadStageAhead", Lane::TrophyRoad, 1, false, false, 3},
                                           RefusedCase{"RoadStageClaimed", Lane::TrophyRoad, 0, true, false, -1},
                                           RefusedCase{"FreeLevelAhead", Lane::PassFree, 1, false, false, 5},
                                           RefusedCase{"FreeLevelClaimed", Lane::PassFree, 0, true, false, -1},
                                           RefusedCase{"BoughtLaneWithoutThePass", Lane::PassBought, 0, false, false,
                                                       4},
                                           RefusedCase{"BoughtLaneAheadWithoutThePassTellsTheLevelLast",
                                                       Lane::PassBought, 1, false, false, 5},
                                           RefusedCase{"BoughtLevelAhead", Lane::PassBought, 1, false, true, 5},
                                           RefusedCase{"BoughtLevelClaimed", Lane::PassBought, 0, true, true, -1}),
                         testing::CaseName());

}  // namespace
}  // namespace zark
