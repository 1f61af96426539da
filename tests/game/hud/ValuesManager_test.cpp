/*
 * Checks that a refresh of the head-up display both moves the record's counters and draws the
 * result. A test starts the game, writes the record and sometimes the catalogue directly, then
 * calls UpdateValues for the trophy road, pass and currencies, or UpdatePlayerValues for rank and
 * best trophies. Expectations read the record and the scene objects bound to the display. Since
 * the counters climb by single steps, the number of refresh calls is part of what is tested. The
 * last tests look at captions and at the taps that open the shop.
 */
#include "game/hud/ValuesManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/catalogue/Addressing.h"
#include "game/hud/HudParts.h"
#include "game/startup/Controller.h"
#include "support/CaseName.h"
#include "support/TestGame.h"

namespace zark {
namespace {

using testing::TempDir;
using testing::TestGame;

// The real game, started; the display is reached through its bound fields.
class Hud : public ::testing::Test {
 protected:
  Hud() : game_(dir_.path()) { game_.Start(); }

  ValuesManager& hud() { return *game_.engine().scene.Get<ValuesManager>(); }
  PlayerData& record() { return game_.record(); }
  // Looks the character up by the id now in the record, so the reference follows a changed
  // selection only if this is called again. An id out of range throws.
  CharacterDB& selected() {
    return record().characterDB_.at(static_cast<size_t>(record().nowSelectedCharacterID_database));
  }
  static float SliderOf(const engine::SceneObject* o) { return o->slider->value; }
  static const std::string& TextOf(const engine::SceneObject* o) { return o->text->text; }

  // Must stay declared before game_: the game is built from this directory's path and has to be
  // destroyed before the directory is.
  TempDir dir_;
  TestGame game_;
};

// One starting point on the trophy road and what must hold after the given number of refreshes.
// The slider is the value left by the last refresh, and waiting lists the stages queued for
// claiming, in order.
struct RoadStep {
  const char* name;
  int trophies;
  int stageBefore;
  int refreshes;
  int stageAfter;
  std::vector<int32_t> waiting;
  float slider;
};

class TrophyRoadSteps : public Hud, public ::testing::WithParamInterface<RoadStep> {};

TEST_P(TrophyRoadSteps, TheStageAdvancesOneStepPerRefresh) {
  const RoadStep& c = GetParam();
  record().trophy = c.trophies;
  record().trophyRoadNowStage = c.stageBefore;
  // Starting the game may have queued stages already; an empty queue makes the expected list
  // exact.
  record().canReceiveTrophyRoadStage.clear();
  for (int i = 0; i < c.refreshes; ++i) hud().UpdateValues();
  EXPECT_EQ(record().trophyRoadNowStage, c.stageAfter);
  EXPECT_EQ(record().canReceiveTrophyRoadStage, c.waiting);
  // The value is (trophies - 85 * stage) / 85 and is not capped while the counter lags. With 300
  // trophies it is 215/85 at stage 1, 130/85 at stage 2 and 45/85 at stage 3. At the end of the
  // road it is 1.
  EXPECT_FLOAT_EQ(SliderOf(hud().trophyRoadSlider), c.slider);
  EXPECT_EQ(hud().trophyRoadPreview->activeSelf(), !c.waiting.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TrophyRoadSteps,
    ::testing::Values(RoadStep{"OneShortOfTheThreshold", 169, 1, 1, 1, {}, 84.0f / 85.0f},
                      RoadStep{"OnTheThreshold", 170, 1, 1, 2, {1}, 0.0f},
                      RoadStep{"AJumpIsAbsorbedStepByStep_1", 300, 0, 1, 1, {0}, 215.0f / 85.0f},
                      RoadStep{"AJumpIsAbsorbedStepByStep_2", 300, 0, 2, 2, {0, 1}, 130.0f / 85.0f},
                      RoadStep{"AJumpIsAbsorbedStepByStep_3", 300, 0, 3, 3, {0, 1, 2}, 45.0f / 85.0f},
                      RoadStep{"TheCounterStopsAtTheEndOfTheRoad", 85 * 90, 85, 2, 85, {}, 1.0f}),
    zark::testing::CaseName());

// Trophies are set five stages past the end and the counter one short of it. The first refresh
// queues the last stage, index stages - 1; the other two must neither queue it again nor move the
// counter.
TEST_F(Hud, TheLastStageOfTheRoadIsQueuedOnceAndNothingBeyondIt) {
  const auto stages = static_cast<int32_t>(game_.game().controller().trophyRoadItems.size());
  record().trophy = 85 * (stages + 5);
  record().trophyRoadNowStage = stages - 1;
  record().canReceiveTrophyRoadStage.clear();
  for (int i = 0; i < 3; ++i) hud().UpdateValues();
  EXPECT_EQ(record().trophyRoadNowStage, stages);
  EXPECT_EQ(record().canReceiveTrophyRoadStage, std::vector<int32_t>{stages - 1});
  EXPECT_TRUE(hud().trophyRoadPreview->activeSelf());
}

// Progress 3.7 holds three whole levels, so level 2 becomes 3 and the slider shows the remaining
// 0.7. The label is one higher than the stored level, hence "4". Levels 0 to 2 are claimed in both
// lanes, which leaves the free and the commercial reward of level 3: a count of 2.
TEST_F(Hud, ABoughtPassGainsOneLevelAndARewardPerLane) {
  record().nowZarkPassLVL = 2;
  record().nowZarkPassProgress = 3.7f;
  record().buyedZarkPass = true;
  // Everything up to the level reached is claimed already.
  for (size_t l = 0; l <= 2; ++l)
    record().receivedZarkPassStageFree[l] = record().receivedZarkPassStageCommercial[l] = true;
  hud().UpdateValues();
  EXPECT_EQ(record().nowZarkPassLVL, 3);
  EXPECT_EQ(record().zarkPassCanReceiveCount, 2);
  // A tolerance is used because taking 3 away from 3.7f leaves a rounding error that is large
  // beside 0.7f.
  EXPECT_NEAR(SliderOf(hud().zarkPassSlider), 0.7f, 1e-5f);
  EXPECT_EQ(TextOf(hud().zarkPassLVL), "4");
  engine::SceneObject* badge = engine::ChildAt(hud().zarkPass, parts::PassButton::badge);
  EXPECT_TRUE(badge->activeSelf());
  EXPECT_EQ(TextOf(engine::ChildAt(hud().zarkPass, parts::PassButton::waitingCount)), "2");
  EXPECT_EQ(hud().zarkPass->image->sprite, hud().zarkPassCanReceive);
  EXPECT_EQ(engine::ChildAt(hud().zarkPass, parts::PassButton::tint)->image->color, hud().zarkPassCanReceive_Color);

  hud().UpdateValues();
  EXPECT_EQ(record().nowZarkPassLVL, 3) << "the progress holds no further whole level";
}

struct PassLength {
  const char* name;
  size_t levels;
};

// The pass ends where the catalogue's lanes end.
class LastPassLevel : public Hud, public ::testing::WithParamInterface<PassLength> {};

// Both lanes are cut to the same length and the level is put on the last index. With 10 levels
// that is 9, and the label must read "9", not the level plus one as it does earlier in the pass.
// The bar is full because no further level follows.
TEST_P(LastPassLevel, FillsTheBarAndStopsTheLabel) {
  Controller& catalogue = game_.game().controller();
  catalogue.ZarkPassItems.resize(GetParam().levels);
  catalogue.ZarkPassItemsReward.resize(GetParam().levels);
  const auto last = static_cast<int32_t>(GetParam().levels) - 1;
  record().nowZarkPassLVL = last;
  record().nowZarkPassProgress = 80.0f;
  // Just the free lane is marked as received. The test does not buy the pass, and the commercial
  // lane is not expected to raise the badge.
  std::fill(record().receivedZarkPassStageFree.begin(), record().receivedZarkPassStageFree.end(), true);
  hud().UpdateValues();
  EXPECT_EQ(record().nowZarkPassLVL, last);
  EXPECT_FLOAT_EQ(SliderOf(hud().zarkPassSlider), 1.0f);
  EXPECT_EQ(TextOf(hud().zarkPassLVL), std::to_string(last));
  EXPECT_FALSE(engine::ChildAt(hud().zarkPass, parts::PassButton::badge)->activeSelf())
      << "nothing to claim hides the badge";
  EXPECT_EQ(hud().zarkPass->image->sprite, hud().zarkPassCantReceive);
}

INSTANTIATE_TEST_SUITE_P(Cases, LastPassLevel,
                         ::testing::Values(PassLength{"TheAuthoredPass", kPassLevels}, PassLength{"AShorterPass", 10}),
                         zark::testing::CaseName());

// A road longer than the authored one is followed to its own end.
TEST_F(Hud, TheBarFollowsEveryStageOfTheCataloguesRoad) {
  // A reference, so the added stage lands in the catalogue that the display reads. A copy would
  // leave the road at its old length.
  std::vector<TrophyRoadItems>& road = game_.game().controller().trophyRoadItems;
  road.push_back(road.back());
  // Taken after the push, so it is the index of the added stage. The trophies are 17 past that
  // stage's start, too few to finish it, so the counter must stay and the bar show 17 parts of a
  // stage.
  const auto stage = static_cast<int32_t>(road.size()) - 1;
  record().trophyRoadNowStage = stage;
  record().trophy = kTrophiesPerStage * stage + 17;
  record().canReceiveTrophyRoadStage.clear();
  hud().UpdateValues();
  EXPECT_EQ(record().trophyRoadNowStage, stage);
  EXPECT_FLOAT_EQ(SliderOf(hud().trophyRoadSlider), 17.0f / kTrophiesPerStage);
}

// The list gives the expected rank after each refresh, and its length sets how many refreshes are
// run.
struct RankStep {
  const char* name;
  int rankBefore;
  int trophies;
  std::vector<int> ranksAfterEachRefresh;
};

class RankSteps : public Hud, public ::testing::WithParamInterface<RankStep> {};

// A rank rises when the next threshold is reached and falls when its own is no longer met. From
// rank 0 with 25 trophies, thresholds 10 and 20 give 1, then 2. Staying at 2 also relies on the
// catalogue's threshold for rank 3, which is not overwritten here.
TEST_P(RankSteps, TheRankMovesOneStepPerRefreshTowardsItsTrophies) {
  const RankStep& c = GetParam();
  auto& ranks = game_.game().controller().zarkerRanksSettings_;
  ranks[0].trophyRequired = 0;
  ranks[1].trophyRequired = 10;
  ranks[2].trophyRequired = 20;
  selected().rank = c.rankBefore;
  selected().countTrophy = c.trophies;
  for (size_t i = 0; i < c.ranksAfterEachRefresh.size(); ++i) {
    hud().UpdatePlayerValues();
    EXPECT_EQ(selected().rank, c.ranksAfterEachRefresh[i]) << "after refresh " << i + 1;
  }
  int rank = selected().rank;
  EXPECT_EQ(hud().rankSprite->image->sprite, ranks[static_cast<size_t>(rank)].icoRank);
  // The bar is measured from zero, not from the current rank's threshold: 10 trophies at rank 1
  // give 10/20. Reading rank + 1 needs a next rank, so no case here may end at the top.
  EXPECT_FLOAT_EQ(
      SliderOf(hud().characterSlider),
      static_cast<float>(c.trophies) / static_cast<float>(ranks[static_cast<size_t>(rank) + 1].trophyRequired));
  EXPECT_EQ(TextOf(hud().valueTrophy), std::to_string(c.trophies));
}

INSTANTIATE_TEST_SUITE_P(Cases, RankSteps,
                         ::testing::Values(RankStep{"ExactlyOnTheThresholdStays", 1, 10, {1, 1}},
                                           RankStep{"OneBelowDropsOnTheNextRefresh", 1, 9, {0, 0}},
                                           RankStep{"TwoRanksUpTakeTwoRefreshes", 0, 25, {1, 2, 2}}),
                         zark::testing::CaseName());

// Zero trophies would pull a lower rank down, but the top one must hold. It has no next threshold
// to divide by, so the bar is simply full.
TEST_F(Hud, TheTopRankNeverMovesAndShowsAFullBar) {
  selected().rank = ValuesManager::kTopRank;
  selected().countTrophy = 0;
  hud().UpdatePlayerValues();
  EXPECT_EQ(selected().rank, ValuesManager::kTopRank);
  EXPECT_FLOAT_EQ(SliderOf(hud().characterSlider), 1.0f);
}

// The best count may rise but not fall: 420 replaces 100, and a later total of 50 leaves it at
// 420.
TEST_F(Hud, TheBestTrophyCountFollowsTheTotal) {
  record().trophy = 420;
  record().maxTrophy = 100;
  hud().UpdatePlayerValues();
  EXPECT_EQ(record().maxTrophy, 420);
  record().trophy = 50;
  hud().UpdatePlayerValues();
  EXPECT_EQ(record().maxTrophy, 420);
}

TEST_F(Hud, TheNextRewardPictureFollowsTheRewardKind) {
  auto& road = game_.game().controller().trophyRoadItems;
  const auto& icons = hud().trophyRoadIcons;
  struct Case {
    TypeValues type;
    engine::Vec2 size;
    std::string sprite;
  } cases[] = {
      {TypeValues::Gems, {55, 50}, icons[2]},
      {TypeValues::PowerPoints, {55, 50}, icons[1]},
      {TypeValues::BigBox, {65, 58}, icons[4]},
      {TypeValues::MegaBox, {65, 58}, icons[5]},
      {TypeValues::Zarker, {55, 55}, game_.game().controller().zarkersDatabase[0].zarkerInfo_[1].zarkerFaceIco}};
  for (const auto& c : cases) {
    // With zero trophies at stage 0 the refresh does not advance, so the next reward is this first
    // entry. Replacing it is enough to try another kind, and the type number in the messages tells
    // which one failed.
    road[0] = TrophyRoadItems{c.type, 0, 5};
    record().trophy = 0;
    record().trophyRoadNowStage = 0;
    hud().UpdateValues();
    EXPECT_EQ(hud().nextStageRewardTrophyRoad->image->sprite, c.sprite) << static_cast<int>(c.type);
    EXPECT_EQ(hud().nextStageRewardTrophyRoad->rect.size, c.size) << static_cast<int>(c.type);
  }
}

// The same amount is printed on several panels: coins on three labels and gems on three. All of
// them have to be written by the one refresh.
TEST_F(Hud, TheLabelsShowTheRecord) {
  record().coins = 1234;
  record().gems = 56;
  record().starPoints = 7;
  record().trophy = 89;
  hud().UpdateValues();
  for (engine::SceneObject* label : {hud().coins, hud().shopCoins, hud().descriptionCharacterCoins})
    EXPECT_EQ(TextOf(label), "1234");
  for (engine::SceneObject* label : {hud().gems, hud().shopGems, hud().zarkpassGems}) EXPECT_EQ(TextOf(label), "56");
  EXPECT_EQ(TextOf(hud().starPoins), "7");
  EXPECT_EQ(TextOf(hud().trophy), "89");
}

// Each currency of the main screen says what it counts and, tapped, opens
// the shop where more of it is bought.
struct CounterCase {
  const char* name;
  // A pointer to member lets the table name a label before any game exists. The test applies it to
  // its own display.
  engine::ObjectRef ValuesManager::*value;
  const char* captionKey;
};
// GoogleTest finds this by the argument's type, so it has to stay in the struct's namespace.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const CounterCase& c, std::ostream* os) { *os << c.name; }

class Counters : public Hud, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(Counters, SayWhatTheyCountAndOpenTheShop) {
  const CounterCase& c = GetParam();
  // The value label sits inside the counter, which also holds the caption and takes the tap.
  engine::SceneObject* counter = (hud().*c.value)->parent();
  ASSERT_NE(counter, nullptr);
  engine::SceneObject* caption = counter->FindChild("Caption");
  ASSERT_TRUE(caption && caption->text);
  EXPECT_EQ(TextOf(caption), game_.game().controller().Text(c.captionKey));
  // If the key's text were empty, the comparison above would still hold, so emptiness is tested
  // separately.
  EXPECT_FALSE(TextOf(caption).empty());
  ASSERT_TRUE(counter->button) << "a tap on the counter does nothing";
  game_.engine().scene.Click(*counter);
  EXPECT_TRUE(game_.engine().scene.Find("Canvas/ShopPanel")->activeSelf());
  EXPECT_FALSE(game_.engine().scene.Find("Canvas/MainPanel")->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Currencies, Counters,
                         ::testing::Values(CounterCase{"Coins", &ValuesManager::coins, "UI_HUD_COINS"},
                                           CounterCase{"Gems", &ValuesManager::gems, "UI_HUD_GEMS"},
                                           CounterCase{"StarPoints", &ValuesManager::starPoins, "UI_HUD_STAR_POINTS"}),
                         testing::CaseName());

// The character's level, rank and trophies each carry a caption.
TEST_F(Hud, TheCharactersNumbersAreCaptioned) {
  struct Caption {
    engine::SceneObject* shown;
    const char* key;
  };
  // Rank and trophies share this parent, which is why their captions have different names while
  // the level's caption hangs under its own parent.
  engine::SceneObject* rank = hud().rankSprite->parent();
  const Caption captions[] = {{hud().strength->parent()->FindChild("Caption"), "UI_HUD_LEVEL"},
                              {rank->FindChild("Caption"), "UI_HUD_RANK"},
                              {rank->FindChild("TrophiesCaption"), "UI_HUD_TROPHIES"}};
  for (const Caption& c : captions) {
    ASSERT_NE(c.shown, nullptr) << c.key;
    EXPECT_TRUE(c.shown->activeInHierarchy()) << c.key;
    // Unlike the currency captions, the text is on a single child here. The count is asserted
    // before that child is read.
    ASSERT_EQ(c.shown->childCount(), 1u) << c.key;
    EXPECT_EQ(TextOf(c.shown->GetChild(0)), game_.game().controller().Text(c.key));
  }
}

}  // namespace
}  // namespace zark
