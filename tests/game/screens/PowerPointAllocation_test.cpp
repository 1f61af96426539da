/*
 * Drives the panel on which a player gives power points to one character, in the started game with
 * its real scene. The first fixture's helpers set which characters are earned, open the panel with
 * a count and read the cards back by record position. The claim fixture adds what a track prepares
 * before the panel opens: the stage, the lane and the reveal's track. From there a click on a card
 * pays out, and the tests follow the result into the record, the drop panel and the track's own
 * panel. The record must be set before Open, since opening brings the cards up to date with it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "ScreensFixture.h"
#include "game/boxes/CaseDropManager.h"
#include "game/characters/ZarkerType.h"
#include "game/screens/PanelParts.h"
#include "game/state/PlayerDataList.h"
#include "support/CaseName.h"

namespace zark {
namespace {

// The first level that gets no card: a character at 10 is still listed, one at 11 is not.
constexpr int32_t kTopLevel = 11;

class Allocation : public testing::Screens {
 protected:
  CaseDropManager& boxes() { return *engine().scene.Get<CaseDropManager>(); }
  engine::SceneObject* List() {
    return engine::ChildAt(panels().selectCharacterPowerPointContent.get(), parts::AllocationContent::list);
  }
  // A card's name is its record position in decimal, so "5" belongs to characterDB_[5]. Null means
  // no card with that name is in the list.
  engine::SceneObject* Card(size_t i) { return List()->FindChild(std::to_string(i)); }
  // A card that was made earlier and is now hidden counts as not listed, just like one that was
  // never made.
  bool Listed(size_t i) {
    engine::SceneObject* card = Card(i);
    return card && card->activeSelf();
  }
  std::string Amount() {
    return engine::ChildAt(panels().panelSelectCharacterPowerPoints.get(), parts::AllocationPanel::amount)->text->text;
  }
  // The 0.2 seconds of frames let the panel run before it is read, so callers check it after
  // updates and not halfway through the opening.
  void Open(int count) {
    panels().SelectCharacterToPowerPoints(count);
    Frames(0.2);
  }
  // Earned characters at the given levels; every other one not earned.
  void Earn(const std::map<size_t, int32_t>& levels) {
    // Clearing every flag first leaves exactly the characters in the map earned, whatever a new
    // record starts with. Levels and power points of the others stay as they were.
    for (auto& character : record().characterDB_) character.earned = false;
    for (const auto& [position, level] : levels) {
      record().characterDB_.at(position).earned = true;
      record().characterDB_.at(position).nowStrength = level;
    }
  }
  int32_t Required(int32_t level) {
    return controller().zarkerPowerPointsDBs.at(static_cast<size_t>(level)).powerPointsRequired;
  }
  // The first stage of a lane whose reward is power points.
  static int32_t FirstPowerPointsStage(const std::vector<TrophyRoadItems>& lane) {
    auto it = std::find_if(lane.begin(), lane.end(),
                           [](const TrophyRoadItems& item) { return item.type_ == TypeValues::PowerPoints; });
    // -1 stands for a lane without such a stage. The tests assert that the stage is at least 0
    // before they index the lane with it.
    return it == lane.end() ? -1 : static_cast<int32_t>(it - lane.begin());
  }
};

// Who gets a card: earned characters below the top level.
struct ListedCase {
  const char* name;
  std::map<size_t, int32_t> earned;  // record position -> level
  std::vector<size_t> listed;
};

class WhoIsListed : public Allocation, public ::testing::WithParamInterface<ListedCase> {};

TEST_P(WhoIsListed, ShowsACardForEveryEarnedCharacterBelowTheTopLevel) {
  Earn(GetParam().earned);
  Open(20);
  EXPECT_TRUE(panels().panelSelectCharacterPowerPoints->activeSelf());
  const auto& listed = GetParam().listed;
  // An empty list says why, in the language loaded.
  engine::SceneObject* none =
      engine::ChildAt(panels().panelSelectCharacterPowerPoints.get(), parts::AllocationPanel::noneCanTake);
  ASSERT_NE(none, nullptr);
  // The notice and the cards exclude each other: it shows exactly when the case lists nobody.
  EXPECT_EQ(none->activeSelf(), listed.empty());
  const std::string& word =
      engine::ChildAt(panels().panelSelectCharacterPowerPoints.get(), parts::AllocationPanel::noneCanTakeText)
          ->text->text;
  EXPECT_EQ(word, controller().Text("UI_GIVE_POWER_POINTS_NONE"));
  // Without this, the comparison above would also pass if the key gave no text and the label
  // stayed empty.
  EXPECT_FALSE(word.empty());
  for (size_t i = 0; i < record().characterDB_.size(); ++i) {
    // Goes through every record position, so a card too many fails as surely as a missing one.
    const bool expected = std::find(listed.begin(), listed.end(), i) != listed.end();
    EXPECT_EQ(Listed(i), expected) << "record position " << i;
  }
  for (size_t i : listed) {
    const CharacterDB& r = record().characterDB_[i];
    // The tag ties the card to its catalogue entry by rarity and index, so both must agree with
    // the record at the card's position.
    auto* tag = Card(i)->GetComponent<ZarkerType>();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->zarkerRarity, r.rarity_);
    EXPECT_EQ(tag->idInStructure, r.indexInStructure);
    EXPECT_EQ(engine::ChildAt(Card(i), parts::CharacterCard::level)->text->text, std::to_string(r.nowStrength));
  }
}

// Only the first case lists nobody and so expects the notice. In the second, position 0 at level
// 10 is listed and position 3 at 11 is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, WhoIsListed,
    ::testing::Values(ListedCase{"EveryEarnedOneAtTheTopLevelLeavesAnEmptyList", {{0, 11}, {3, 11}, {20, 11}}, {}},
                      ListedCase{"LevelTenIsListedLevelElevenIsNot", {{0, 10}, {3, 11}}, {0}},
                      ListedCase{"CharactersNotEarnedAreNotListed", {{0, 1}, {20, 4}}, {0, 20}},
                      ListedCase{"TheLastCharacterOfTheCatalogue", {{0, 1}, {33, 2}}, {0, 33}}),
    testing::CaseName());

TEST_F(Allocation, TheAmountShownIsTheCountItWasOpenedWith) {
  Earn({{0, 1}});
  Open(135);
  EXPECT_EQ(Amount(), "135");
  // The panel is still open from the first count. The second replaces it: 40, not 135 and not the
  // sum of 175.
  Open(40);
  EXPECT_EQ(Amount(), "40");
}

TEST_F(Allocation, ACharacterThatReachedTheTopLevelLeavesTheListAndTheOthersKeepTheirCards) {
  Earn({{0, 3}, {5, 10}});
  Open(20);
  engine::SceneObject* kept = Card(0);
  ASSERT_TRUE(Listed(5));
  // Between the openings position 5 goes from 10 to 11 and must drop out, while position 0 goes
  // from 3 to 4 and must stay.
  record().characterDB_[5].nowStrength = kTopLevel;
  record().characterDB_[0].nowStrength = 4;
  Open(20);
  EXPECT_FALSE(Listed(5));
  // The same object as before, so the card is reused and not built anew. Its level text therefore
  // has to be refreshed, which the last check covers.
  EXPECT_EQ(Card(0), kept);
  EXPECT_TRUE(Listed(0));
  EXPECT_EQ(engine::ChildAt(kept, parts::CharacterCard::level)->text->text, "4");
}

TEST_F(Allocation, ACharacterEarnedSinceTheLastOpeningGetsACardAndItsLockedListCardIsHidden) {
  Earn({{0, 1}});
  // Opening the characters panel first puts the locked card "7" in its list, so there is something
  // for the later opening to hide.
  panels().ChangePanel("OpenCharactersPanel");
  Frames(0.05);
  engine::SceneObject* locked = panels().lockedCharacterContent->FindChild("7");
  ASSERT_NE(locked, nullptr);
  ASSERT_TRUE(locked->activeSelf());
  Open(20);
  EXPECT_FALSE(Listed(7));
  record().characterDB_[7].earned = true;
  Open(20);
  EXPECT_TRUE(Listed(7));
  EXPECT_FALSE(locked->activeSelf());
}

TEST_F(Allocation, AReusedCardTakesTheNameOfTheLanguageNowLoaded) {
  Earn({{0, 1}});
  Open(20);
  const std::string before = engine::ChildAt(Card(0), parts::CharacterCard::name)->text->text;
  controller().ChangeLanguage(engine().scene.Find("Canvas/settingsPanel/inSettingsLanguagePanel/List/1"));
  // Read after the change, because the catalogue holds the names of the language loaded at the
  // time.
  const std::string now = controller().zarkersDatabase.at(0).zarkerInfo_.at(0).name;
  // If both languages had the same name, the final check could not tell a refreshed card from a
  // stale one.
  ASSERT_NE(now, before);
  Open(20);
  EXPECT_EQ(engine::ChildAt(Card(0), parts::CharacterCard::name)->text->text, now);
}

// A reward of power points claimed on a track and given to a chosen character.
struct ClaimCase {
  const char* name;
  RewardTrack track;
  bool boughtLane;
};

class Claim : public Allocation, public ::testing::WithParamInterface<ClaimCase> {
 protected:
  // boughtLane matters only on the pass; the trophy road has a single lane.
  const std::vector<TrophyRoadItems>& Lane() {
    const ClaimCase& c = GetParam();
    if (c.track == RewardTrack::TrophyRoad) return controller().trophyRoadItems;
    return c.boughtLane ? controller().ZarkPassItemsReward : controller().ZarkPassItems;
  }
  // The claim's part before the panel opens, as the tracks do it.
  int32_t StartClaim() {
    const int32_t stage = FirstPowerPointsStage(Lane());
    // The stage goes into nowTrophyRoadID for pass claims too; nowZarkPass then tells the two pass
    // lanes apart.
    controller().nowTrophyRoadID = stage;
    controller().nowZarkPass = GetParam().boughtLane;
    controller().reveal.setTrack(GetParam().track);
    // Raises the pass level to the stage if needed, so the reward counts as reached, and leaves a
    // higher level alone.
    record().nowZarkPassLVL = std::max(record().nowZarkPassLVL, stage);
    record().buyedZarkPass = true;
    // The stage waits here in the pass cases as well, so the test can see that a pass claim leaves
    // the road's list untouched.
    record().canReceiveTrophyRoadStage = {stage};
    return stage;
  }
  static bool At(const std::vector<bool>& flags, int32_t stage) { return flags.at(static_cast<size_t>(stage)); }
};

TEST_P(Claim, GivesExactlyTheRewardsCountEvenBeyondTheRequirementAndMarksItsOwnLane) {
  const ClaimCase& c = GetParam();
  Earn({{0, 2}, {4, 6}});
  CharacterDB& chosen = record().characterDB_[4];
  // The character is at level 6, so a grant capped at what the next level needs would add nothing.
  // The check after the click expects the full count on top.
  chosen.nowPowerPoints = Required(7) + 3;  // already enough for the next level
  const int32_t before = chosen.nowPowerPoints;
  const int32_t stage = StartClaim();
  ASSERT_GE(stage, 0);
  const int32_t count = Lane()[static_cast<size_t>(stage)].count;
  Open(count);
  EXPECT_EQ(Amount(), std::to_string(count));
  EXPECT_EQ(record().characterDB_[0].nowPowerPoints, 0);

  engine().scene.Click(*Card(4));
  EXPECT_EQ(chosen.nowPowerPoints, before + count);
  EXPECT_EQ(record().characterDB_[0].nowPowerPoints, 0);
  EXPECT_FALSE(panels().panelSelectCharacterPowerPoints->activeSelf());
  EXPECT_TRUE(boxes().DropCasePanel->activeSelf());
  // Exactly one of these three marks may be set: the road's, the free lane's or the bought lane's,
  // whichever the case claimed.
  EXPECT_EQ(At(record().receivedTrophyStage, stage), c.track == RewardTrack::TrophyRoad);
  EXPECT_EQ(At(record().receivedZarkPassStageFree, stage), c.track == RewardTrack::Pass && !c.boughtLane);
  EXPECT_EQ(At(record().receivedZarkPassStageCommercial, stage), c.track == RewardTrack::Pass && c.boughtLane);
  const bool stillWaiting = record().canReceiveTrophyRoadStage == std::vector<int32_t>{stage};
  EXPECT_EQ(stillWaiting, c.track != RewardTrack::TrophyRoad);

  // The next tap ends the reveal on the track the claim came from.
  boxes().NextDrop();
  EXPECT_FALSE(boxes().DropCasePanel->activeSelf());
  EXPECT_EQ(panels().WayPanel->activeSelf(), c.track == RewardTrack::TrophyRoad);
  EXPECT_EQ(panels().ZarkPass->activeSelf(), c.track == RewardTrack::Pass);
  EXPECT_EQ(controller().reveal.track(), RewardTrack::None);
}

TEST_P(Claim, LeftWithoutChoosingGivesNothingClaimsNothingAndForgetsTheTrack) {
  Earn({{0, 2}});
  const int32_t stage = StartClaim();
  ASSERT_GE(stage, 0);
  // Copied after StartClaim, so what the setup itself changes is not taken for an effect of
  // leaving the panel.
  const PlayerData before = record();
  Open(Lane()[static_cast<size_t>(stage)].count);
  panels().ChangePanel("CloseSelectingPowerPoints");
  EXPECT_FALSE(panels().panelSelectCharacterPowerPoints->activeSelf());
  EXPECT_TRUE(panels().MainPanel->activeSelf());
  EXPECT_EQ(controller().reveal.track(), RewardTrack::None);
  EXPECT_FALSE(boxes().trophyRoad);
  EXPECT_FALSE(boxes().zarkPass);
  EXPECT_EQ(record().characterDB_[0].nowPowerPoints, before.characterDB_[0].nowPowerPoints);
  EXPECT_EQ(record().receivedTrophyStage, before.receivedTrophyStage);
  EXPECT_EQ(record().receivedZarkPassStageFree, before.receivedZarkPassStageFree);
  EXPECT_EQ(record().receivedZarkPassStageCommercial, before.receivedZarkPassStageCommercial);
  EXPECT_EQ(record().canReceiveTrophyRoadStage, before.canReceiveTrophyRoadStage);
  // A pass reward left there still waits on the badge.
  if (GetParam().track == RewardTrack::Pass) {
    EXPECT_TRUE(controller().ZarkPassRewardClaimable(GetParam().boughtLane, stage));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Claim,
                         ::testing::Values(ClaimCase{"TrophyRoad", RewardTrack::TrophyRoad, false},
                                           ClaimCase{"PassFreeLane", RewardTrack::Pass, false},
                                           ClaimCase{"PassBoughtLane", RewardTrack::Pass, true}),
                         testing::CaseName());

// The click pays once and hides the panel, but the card object still exists. The direct call skips
// the click, so the refusal has to come from ApplyPowerPoints itself. The test runs for all three
// claim cases although it stands below their instantiation.
TEST_P(Claim, ACardPressedAgainAfterTheChoiceGivesNothingMore) {
  Earn({{0, 2}});
  const int32_t stage = StartClaim();
  ASSERT_GE(stage, 0);
  Open(Lane()[static_cast<size_t>(stage)].count);
  engine().scene.Click(*Card(0));
  const int32_t given = record().characterDB_[0].nowPowerPoints;
  controller().ApplyPowerPoints(Card(0));  // the driver reaches the hidden card
  EXPECT_EQ(record().characterDB_[0].nowPowerPoints, given);
}

TEST_F(Allocation, ACardThatNamesNoCharacterGivesNothing) {
  Earn({{0, 2}});
  Open(20);
  engine::SceneObject* card = Card(0);
  const std::string name = card->name;
  // ApplyPowerPoints finds the character by the card's name, and 999 is no record position. The
  // real name is put back before the checks.
  card->name = "999";
  const PlayerData before = record();
  controller().ApplyPowerPoints(card);
  card->name = name;
  EXPECT_EQ(record().characterDB_[0].nowPowerPoints, before.characterDB_[0].nowPowerPoints);
  EXPECT_TRUE(panels().panelSelectCharacterPowerPoints->activeSelf());
  EXPECT_FALSE(boxes().DropCasePanel->activeSelf());
}

}  // namespace
}  // namespace zark
