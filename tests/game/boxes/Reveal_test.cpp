/*
 * Plays box openings in a started game and checks the record, the scene objects and the sounds
 * after each tap. Opening a box pays for it, fills droppedItems and shows DropCasePanel; each
 * NextDrop then grants and shows one item. A character blocks further taps through canClick until
 * its entrance is over, so tests advance the game clock between taps. After the last item one tap
 * brings the summary, Backgrounds[2], and another closes the panel. Rewards are queued by hand
 * with skipCards set and close without a summary.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "game/ads/AdScreen.h"
#include "game/boxes/CaseDropManager.h"
#include "game/catalogue/Addressing.h"
#include "game/screens/ConfirmationDialog.h"
#include "game/screens/PanelsController.h"
#include "game/screens/PlayerSettings.h"
#include "game/startup/Controller.h"
#include "game/state/RecordJson.h"
#include "support/CaseName.h"
#include "support/TestGame.h"

namespace zark {
namespace {

using Type = DroppedItemDB::type;

// Drops trailing zeros, so 1.0000001 is printed as 1. A test that must tell the two apart has to
// compare the float itself.
std::string SevenDigits(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", value);
  return text;
}

// The real game, started, with its box component.
class RevealTest : public ::testing::Test {
 protected:
  RevealTest() {
    game.Start();
    // Fetched after Start, as the component is looked up in the running game's scene.
    boxes = game.engine().scene.Get<CaseDropManager>();
    // Bought without the question before large purchases: its own tests ask it.
    SetSwitch(game.engine().preferences, SettingSwitch::ConfirmGemSpends, false);
  }

  PlayerData& record() { return game.record(); }
  Controller& controller() { return game.game().controller(); }
  PanelsController& panels() { return *game.engine().scene.Get<PanelsController>(); }
  std::vector<std::string> Sounds() { return game.session().backend().TakeSounds(); }
  bool Shown(engine::SceneObject* o) { return o && o->activeSelf(); }

  // Queues one reward item the way the trophy road and the pass do.
  void QueueReward(const DroppedItemDB& item, bool toTrophyRoad) {
    // The flags are set before the tap because NextDrop ignores taps while canClick is false. The
    // helper makes that first tap itself, so on return the item is already granted and on screen,
    // and the caller's next NextDrop is the one that closes.
    boxes->DropCasePanel->SetActive(true);
    boxes->droppedItems.push_back(item);
    boxes->canClick = true;
    boxes->skipCards = true;
    boxes->trophyRoad = toTrophyRoad;
    boxes->NextDrop();
  }

  // A locked character of the given group, as a box item.
  DroppedItemDB CharacterItem(int group) {
    DroppedItemDB item;
    item.type_ = Type::Zarker;
    item.rarity = group;
    item.index = 0;
    // In a character item this field is the position in the whole record, while index is the
    // position within the group.
    item.indexInStructure = RecordPosition(controller(), group, 0);
    return item;
  }

  testing::TempDir dir;
  // Declared after dir, whose path it needs; being destroyed in reverse order, the game is gone
  // before its directory.
  testing::TestGame game{dir.path()};
  CaseDropManager* boxes = nullptr;
};

TEST_F(RevealTest, PassProgressAddsUpIn32BitFloats) {
  for (int i = 0; i < 100; ++i) {
    boxes->DefaultCaseDrop();
    // The items are thrown away unrevealed, since progress is added when a box is opened and not
    // when it is tapped through.
    boxes->droppedItems.clear();
  }
  // The digits include the rounding of one 32-bit addition per box. Adding in a wider type or
  // working out the total from the number of boxes could move the point at which the pass level is
  // reached.
  EXPECT_EQ(SevenDigits(record().nowZarkPassProgress), "0.9999993");
  EXPECT_LT(record().nowZarkPassProgress, 1.0f) << "the first pass level waits for the 101st small box";
  EXPECT_EQ(record().openedSmallCases, 100);
  record().nowZarkPassProgress = 0;
  // Exactly the price of the 20 mega boxes at 80 gems each, so the balance must end at 0.
  record().gems = 80 * 20;
  for (int i = 0; i < 20; ++i) boxes->MegaCaseDrop();
  EXPECT_EQ(SevenDigits(record().nowZarkPassProgress), "1");
  // The printed text cannot show that the sum went one float step above 1, so the value is
  // compared exactly.
  EXPECT_EQ(record().nowZarkPassProgress, std::nextafter(1.0f, 2.0f)) << "1.0000001";
  EXPECT_EQ(record().gems, 0);
  EXPECT_EQ(record().openedMegaCases, 20);
}

TEST_F(RevealTest, ABoxThatCannotBePaidRaisesNotificationTwoAndChangesNothing) {
  record().gems = 29;
  // A copy of the whole record, so that a change to any compared field shows, such as a box
  // counter raised before the price is checked.
  PlayerData before = record();
  boxes->BigCaseDrop();
  EXPECT_EQ(record(), before);
  EXPECT_FALSE(Shown(boxes->DropCasePanel));
  EXPECT_EQ(panels().NotificationText->text->text, controller().notifications[2]);
  // One gem more than before and exactly the price: an equal balance is enough.
  record().gems = 30;
  boxes->BigCaseDrop();
  EXPECT_EQ(record().gems, 0);
  EXPECT_TRUE(Shown(boxes->DropCasePanel));
  EXPECT_FALSE(Shown(panels().MainPanel));
}

TEST_F(RevealTest, ABoxIsTappedThroughItsItemsToTheSummaryAndClosed) {
  record().gems = 30;
  boxes->BigCaseDrop();
  const size_t items = boxes->droppedItems.size();
  ASSERT_GE(items, 2u);
  EXPECT_EQ(boxes->CountItem->text->text, std::to_string(items - 1));
  // Empties the sound list, so that the first sound read below comes from the tap and not from
  // opening the box.
  Sounds();
  const int coins = record().coins;
  // Read before the tap, which takes the item off the front of the list.
  const int coinItem = boxes->droppedItems[0].countMoney;

  boxes->NextDrop();
  EXPECT_EQ(Sounds().front(), "sound/box/reveal.wav") << "the first tap opens the box";
  EXPECT_EQ(record().coins, coins + coinItem);
  // The counter tells how many items follow the one on show. It already leaves out the first item
  // while the box is unopened, so the first tap does not change it: with 4 items it reads 3, 3, 2,
  // 1, 0.
  EXPECT_EQ(boxes->CountItem->text->text, std::to_string(items - 1));
  EXPECT_TRUE(Shown(boxes->cards[0]));
  EXPECT_TRUE(Shown(boxes->cards[0]->GetChild(0)));
  for (size_t i = 1; i < items; ++i) {
    game.engine().Advance(4.7);  // a character's entrance holds the next tap
    boxes->NextDrop();
    EXPECT_EQ(boxes->CountItem->text->text, std::to_string(items - 1 - i));
  }
  game.engine().Advance(4.7);
  // The last item stays on screen until it is tapped away; the summary does not come up by itself.
  EXPECT_FALSE(Shown(boxes->Backgrounds[2]));
  boxes->NextDrop();
  EXPECT_TRUE(Shown(boxes->Backgrounds[2])) << "the final summary";
  EXPECT_TRUE(Shown(boxes->DropCasePanel));
  for (const auto& sound : Sounds()) EXPECT_NE(sound, "sound/box/reveal.wav") << "the box opens once";
  boxes->NextDrop();
  EXPECT_FALSE(Shown(boxes->DropCasePanel));
  EXPECT_TRUE(Shown(panels().MainPanel));
  // The list of characters dropped in this box must be emptied on closing, or they would still
  // count as dropped for the next one.
  EXPECT_TRUE(boxes->zarkersNowDroppedIDS.empty());
}

TEST_F(RevealTest, ABoxBoughtInTheShopClosesBackToTheShopAlone) {
  panels().ChangePanel("OpenShop");
  boxes->DefaultCaseDrop();
  // The limit of 12 taps turns a box that never closes into a failed assertion instead of an
  // endless loop.
  for (int tap = 0; tap < 12 && Shown(boxes->DropCasePanel); ++tap) {
    game.engine().Advance(4.7);
    boxes->NextDrop();
  }
  ASSERT_FALSE(Shown(boxes->DropCasePanel));
  EXPECT_TRUE(Shown(panels().ShopPanel));
  EXPECT_FALSE(Shown(panels().MainPanel));
  panels().ChangePanel("CloseShop");
  EXPECT_TRUE(Shown(panels().MainPanel));
}

TEST_F(RevealTest, ACharacterHoldsTapsUntilItsEntranceEndsAndIsUnlockedAtReveal) {
  // A locked character is needed, as the test has to see the flag change at the tap, before the
  // entrance has run.
  DroppedItemDB item = CharacterItem(3);
  ASSERT_FALSE(record().characterDB_[item.indexInStructure].earned);
  QueueReward(item, false);
  EXPECT_TRUE(record().characterDB_[item.indexInStructure].earned);
  EXPECT_FALSE(boxes->canClick);
  EXPECT_TRUE(Shown(boxes->Backgrounds[8]));
  const std::string name = controller().zarkersDatabase[3].zarkerInfo_[0].name;
  EXPECT_EQ(boxes->ZarkerDropped[2]->text->text, name);
  EXPECT_EQ(boxes->cards[0]->GetChild(3)->GetChild(0)->GetChild(1)->GetChild(0)->text->text, name);

  // The entrance runs in two steps: the animation is over by 3.0 s, the description follows about
  // 0.817 s later, and taps are taken again before 3.0 + 0.85 + 0.8 = 4.65 s.
  game.engine().Advance(3.0);
  EXPECT_FALSE(boxes->canClick);
  EXPECT_FALSE(Shown(boxes->Animation));
  EXPECT_FALSE(Shown(boxes->DescriptionPanel));
  EXPECT_TRUE(Shown(boxes->ZarkerDropped[7])) << "an Epic character's shine";
  game.engine().Advance(0.85);  // 0.817 s, rounded up to whole frames
  EXPECT_TRUE(Shown(boxes->DescriptionPanel));
  EXPECT_FALSE(boxes->canClick);
  // The queue is empty and skipCards is set, so an accepted tap would close the panel. The panel
  // still being up shows that the tap was dropped.
  boxes->NextDrop();
  EXPECT_TRUE(Shown(boxes->DropCasePanel)) << "a tap during the entrance is ignored";
  game.engine().Advance(0.8);
  EXPECT_TRUE(boxes->canClick);
}

// The prompt to tap is up exactly while a tap goes on: on the opening scene,
// after each item (a character once its entrance is over) and on the
// summary; never during an entrance.
TEST_F(RevealTest, ThePanelAsksForATapWhileATapGoesOn) {
  engine::SceneObject* prompt = boxes->TapPrompt;
  ASSERT_NE(prompt, nullptr);
  // The reward is closed before the box is opened, so the prompt is seen on both routes: an
  // entrance without a summary, and a full box.
  QueueReward(CharacterItem(1), false);
  EXPECT_FALSE(prompt->activeInHierarchy()) << "during the entrance";
  game.engine().Advance(4.7);
  EXPECT_TRUE(prompt->activeInHierarchy()) << "after the entrance";
  boxes->NextDrop();
  ASSERT_FALSE(Shown(boxes->DropCasePanel));

  record().gems = 100;
  boxes->BigCaseDrop();
  EXPECT_TRUE(prompt->activeInHierarchy()) << "on the opening scene";
  for (int tap = 0; tap < 20 && !Shown(boxes->Backgrounds[2]); ++tap) {
    boxes->NextDrop();
    // The clock moves just for items that hold the tap. For the others the prompt has to be up at
    // once, with no time passing.
    if (!boxes->canClick) {
      EXPECT_FALSE(prompt->activeInHierarchy()) << "tap " << tap;
      game.engine().Advance(4.7);
    }
    EXPECT_TRUE(prompt->activeInHierarchy()) << "tap " << tap;
  }
  ASSERT_TRUE(Shown(boxes->Backgrounds[2]));
  EXPECT_TRUE(prompt->activeInHierarchy()) << "on the summary";
  EXPECT_EQ(prompt->GetChild(0)->text->text, controller().Text("UI_TAP_TO_CONTINUE"));
}

// The rarity line ("Rare: 3 of 5") of characters revealed with no box opened
// first, so nothing was counted for a roll: it counts what the record holds.
struct RarityLineCase {
  const char* name;
  int group;
  int earnedBefore;  // characters of the group held before, taken from its end
  int revealed;      // new characters of the group revealed one after another, from its start
};

class RarityLine : public RevealTest, public ::testing::WithParamInterface<RarityLineCase> {};

TEST_P(RarityLine, CountsTheGroupsCharactersHeldOnceThisOneIsUnlocked) {
  const RarityLineCase& c = GetParam();
  const auto& group = controller().zarkersDatabase[static_cast<size_t>(c.group)].zarkerInfo_;
  const int groupSize = static_cast<int>(group.size());
  // The group must be large enough for both sets, otherwise a character to be revealed would
  // already be held and the count would not rise.
  ASSERT_GE(groupSize, c.earnedBefore + c.revealed);
  for (int x = 0; x < groupSize; ++x) {
    // Held characters are taken from the end, so that the locked ones are at the start, where the
    // reveals begin. In a group of 5 with 2 held, positions 3 and 4 are earned and 0 to 2 are
    // locked.
    record().characterDB_[RecordPosition(controller(), c.group, x)].earned = x >= groupSize - c.earnedBefore;
  }
  boxes->DropCasePanel->SetActive(true);
  for (int x = 0; x < c.revealed; ++x) {
    DroppedItemDB item = CharacterItem(c.group);
    item.index = x;
    item.indexInStructure = RecordPosition(controller(), c.group, x);
    boxes->droppedItems.push_back(item);
  }
  boxes->canClick = true;
  boxes->skipCards = true;
  for (int x = 1; x <= c.revealed; ++x) {
    boxes->NextDrop();
    // The unlock comes before the line is written, so the character on show is counted. With 1
    // held before and 2 revealed, the line says 2 for the first and 3 for the second.
    const std::string expected = controller().charactersRarity[static_cast<size_t>(c.group)] + ": " +
                                 std::to_string(c.earnedBefore + x) + " " + controller().phrases[0] + " " +
                                 std::to_string(groupSize);
    EXPECT_EQ(boxes->ZarkerDropped[5]->text->text, expected) << "character " << x;
    game.engine().Advance(5.0);  // past the entrance, so the next tap reveals
  }
}

INSTANTIATE_TEST_SUITE_P(Groups, RarityLine,
                         ::testing::Values(RarityLineCase{"FirstOfItsGroup", 1, 0, 1},
                                           RarityLineCase{"AfterTwoHeld", 1, 2, 1},
                                           RarityLineCase{"AnotherGroupAfterTwoHeld", 3, 2, 1},
                                           RarityLineCase{"TwoInARowCountUp", 2, 1, 2}),
                         testing::CaseName());

TEST_F(RevealTest, AfterARewardTheNextTapClosesStraightBackToTheTrophyRoad) {
  DroppedItemDB gems;
  gems.type_ = Type::Gems;
  gems.countGems = 25;
  const int before = record().gems;
  QueueReward(gems, true);
  EXPECT_EQ(record().gems, before + 25);
  EXPECT_TRUE(Shown(boxes->Backgrounds[3]));
  // nowStage counts revealed items, whether or not they fill a card, so it cannot be used as the
  // number of cards shown.
  EXPECT_EQ(boxes->nowStage, 1) << "a gem item fills no card but moves the card index on";
  EXPECT_FALSE(Shown(boxes->cards[0]));
  boxes->NextDrop();
  EXPECT_FALSE(Shown(boxes->DropCasePanel));
  EXPECT_FALSE(Shown(boxes->Backgrounds[2])) << "no summary after a reward";
  EXPECT_TRUE(Shown(panels().WayPanel));
  // Both flags must be cleared on closing: left set, they would send the next box to the trophy
  // road and take away its summary.
  EXPECT_FALSE(boxes->trophyRoad);
  EXPECT_FALSE(boxes->skipCards);
}

TEST_F(RevealTest, TheTeaserShowsWhileASpecialItemComesNext) {
  boxes->DropCasePanel->SetActive(true);
  DroppedItemDB coins;
  coins.type_ = Type::Coins;
  coins.countMoney = 10;
  // The teaser announces the item behind the one on show. The first tap reveals the coins with a
  // character still to come; the second reveals that character and nothing follows it.
  boxes->droppedItems = {coins, CharacterItem(2)};
  boxes->canClick = true;
  boxes->NextDrop();
  EXPECT_TRUE(Shown(boxes->lastZarkerAnim));
  boxes->NextDrop();
  EXPECT_FALSE(Shown(boxes->lastZarkerAnim));
}

TEST_F(RevealTest, PowerPointsReachTheRecordAndFillTheSliderWhenALevelIsPaid) {
  DroppedItemDB points;
  points.type_ = Type::PowerPoints;
  points.index = 0;
  points.indexInStructure = 0;
  points.rarity = 0;
  // Read from the game's own tables, so that the test keeps hitting the exact limit if the content
  // changes.
  const int needed = controller().zarkerPowerPointsDBs[2].powerPointsRequired;
  points.countPowerPoints = needed;
  QueueReward(points, false);
  EXPECT_EQ(record().characterDB_[0].nowPowerPoints, needed);
  engine::SceneObject* slider = boxes->BackgroundPowerPoint[3];
  // Exactly the needed points must already count as enough: value and maximum are equal, the fill
  // has the canUpgraded colour, and for a need of 20 the text would be 20/20.
  EXPECT_EQ(slider->slider->value, static_cast<float>(needed));
  EXPECT_EQ(slider->slider->maxValue, static_cast<float>(needed));
  EXPECT_EQ(slider->GetChild(1)->GetChild(0)->image->color, boxes->canUpgraded);
  EXPECT_EQ(boxes->BackgroundPowerPoint[4]->text->text, std::to_string(needed) + "/" + std::to_string(needed));
}

TEST_F(RevealTest, TheInterstitialLoadsAfterTheFirstBoxAndShowsAfterTheTenth) {
  const AdScreen& ads = *game.engine().scene.Get<AdScreen>();
  // Returns nothing because ASSERT_FALSE leaves the enclosing function with a plain return, which
  // needs a void result.
  auto openAndClose = [&] {
    boxes->DefaultCaseDrop();
    for (int tap = 0; tap < 12 && Shown(boxes->DropCasePanel); ++tap) {
      game.engine().Advance(4.7);
      boxes->NextDrop();
    }
    ASSERT_FALSE(Shown(boxes->DropCasePanel));
  };
  for (int i = 0; i < 9; ++i) openAndClose();
  // Nine closed boxes must not bring the advertisement up; the tenth does, and the counter is back
  // at 0 as it shows.
  EXPECT_FALSE(ads.showing());
  openAndClose();
  EXPECT_TRUE(ads.showing());
  EXPECT_EQ(boxes->countOpenedBoxes, 0);
}

TEST_F(RevealTest, OnlyABoxRevealWithASummaryAheadCanBeSkipped) {
  EXPECT_FALSE(boxes->SkipToSummary()) << "no box open";
  DroppedItemDB gems;
  gems.type_ = Type::Gems;
  gems.countGems = 25;
  // The panel is open and a tap is possible, yet the skip is refused because skipCards marks a
  // reveal without a summary. The return value tells the caller whether anything happened.
  QueueReward(gems, true);
  EXPECT_FALSE(boxes->SkipToSummary()) << "a reward has no summary";
  EXPECT_FALSE(Shown(boxes->Backgrounds[2]));
}

// A box skipped to its summary after some taps, against the same box tapped
// through in a game with the same seed.
struct SkipCase {
  const char* name;
  void (CaseDropManager::*open)();
  int tapsFirst;
};

// Stands apart from RevealTest because the comparison needs two complete games side by side, each
// with its own directory and record.
class RevealSkip : public ::testing::TestWithParam<SkipCase> {
 protected:
  struct Opened {
    testing::TempDir dir;
    testing::TestGame game{dir.path()};
    CaseDropManager* boxes = nullptr;
    explicit Opened(void (CaseDropManager::*open)()) {
      game.Start();
      // Covers the dearest case, a mega box for 80 gems. The question before large purchases is
      // left switched on here, unlike in RevealTest.
      game.record().gems = 200;
      boxes = game.engine().scene.Get<CaseDropManager>();
      (boxes->*open)();
      game.engine().scene.Get<ConfirmationDialog>()->Confirm();  // a mega box asks first
    }
    void Tap() {
      boxes->NextDrop();
      game.engine().Advance(4.7);  // past a character's entrance
    }
  };
};

TEST_P(RevealSkip, SkippingGrantsAndShowsWhatTappingThroughWould) {
  Opened tapped(GetParam().open);
  Opened skipped(GetParam().open);
  // At least one item must be left after the first taps, so that the skip has something to grant.
  ASSERT_GT(tapped.boxes->droppedItems.size(), static_cast<size_t>(GetParam().tapsFirst));
  while (!tapped.boxes->droppedItems.empty()) tapped.Tap();
  tapped.game.session().backend().TakeSounds();
  // The list is empty by now, so this tap brings the summary. The sounds of the items were
  // discarded just before, which leaves the summary's own for comparison.
  tapped.Tap();
  ASSERT_TRUE(tapped.boxes->Backgrounds[2]->activeSelf());
  const std::vector<std::string> summarySounds = tapped.game.session().backend().TakeSounds();
  for (int i = 0; i < GetParam().tapsFirst; ++i) skipped.Tap();
  // Drops the sounds of opening and of the first taps, so that what is compared later comes from
  // the skip alone.
  skipped.game.session().backend().TakeSounds();

  ASSERT_TRUE(skipped.boxes->SkipToSummary());
  EXPECT_TRUE(skipped.boxes->Backgrounds[2]->activeSelf());
  EXPECT_TRUE(skipped.boxes->droppedItems.empty());
  // A skip may cut into the box's opening scene, so it must leave taps enabled and the animation
  // hidden; otherwise the summary could not be closed.
  EXPECT_TRUE(skipped.boxes->canClick);
  EXPECT_FALSE(skipped.boxes->Animation->activeSelf());
  // The minigame cooldowns run on the clock, which the taps moved on.
  auto granted = [](const PlayerData& record) {
    auto json = RecordToJson(record);
    json.erase("cooldownMinigame0");
    json.erase("cooldownMinigame1");
    return json;
  };
  EXPECT_EQ(granted(skipped.game.record()), granted(tapped.game.record()));
  for (size_t c = 0; c < tapped.boxes->cards.size(); ++c) {
    engine::SceneObject* want = tapped.boxes->cards[c];
    engine::SceneObject* got = skipped.boxes->cards[c];
    ASSERT_EQ(got->activeSelf(), want->activeSelf()) << "card " << c;
    // A card has one child per view, and which of them is active decides what it shows. Comparing
    // each child catches a card that is up but shows the wrong kind of item.
    for (size_t v = 0; v < want->childCount(); ++v) {
      EXPECT_EQ(got->GetChild(v)->activeSelf(), want->GetChild(v)->activeSelf()) << "card " << c << " view " << v;
    }
  }
  EXPECT_EQ(skipped.game.session().backend().TakeSounds(), summarySounds)
      << "the skipped items are not heard, the summary is";
  EXPECT_FALSE(skipped.boxes->SkipToSummary()) << "already there";
  skipped.boxes->NextDrop();
  EXPECT_FALSE(skipped.boxes->DropCasePanel->activeSelf());
}

// Skipping is tried both from the opening scene, with no item revealed, and from the middle of a
// box, where one item is already granted and must not be granted again.
INSTANTIATE_TEST_SUITE_P(Boxes, RevealSkip,
                         ::testing::Values(SkipCase{"SmallBoxUnopened", &CaseDropManager::DefaultCaseDrop, 0},
                                           SkipCase{"BigBoxUnopened", &CaseDropManager::BigCaseDrop, 0},
                                           SkipCase{"MegaBoxAfterOneTap", &CaseDropManager::MegaCaseDrop, 1}),
                         testing::CaseName());

}  // namespace
}  // namespace zark
