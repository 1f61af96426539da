/*
 * Checks the characters screen: which section a card stands in, how it looks, and what pressing it
 * does. The tests first choose which characters are earned in the record, then open the panel and
 * let a frame pass, because the cards are built after the panel opens. Cards are named after their
 * position in the record, so one number leads to both the record and the card. A second opening
 * works on the cards already there, which is why some tests open the list twice.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "game/characters/DescriptionCharacterManager.h"
#include "game/characters/ZarkerType.h"
#include "game/minigames/MinigameButton.h"
#include "game/screens/PanelParts.h"
#include "game/state/PlayerDataList.h"

namespace zark {
namespace {

using Card = parts::CharacterCard;

class CharactersList : public testing::Screens {
 protected:
  // The list as a player opens it: the panel, then the build a frame later.
  void Open() {
    panels().ChangePanel("OpenCharactersPanel");
    Frames(0.05);
  }
  void EarnOnly(std::initializer_list<size_t> positions) {
    // Clears the earned mark everywhere first, so the result does not depend on what a new save
    // gives the player.
    for (auto& character : record().characterDB_) character.earned = false;
    for (size_t i : positions) record().characterDB_[i].earned = true;
  }
  // Finds nothing when the character has no card in this section, so callers check for null before
  // using the card.
  engine::SceneObject* Earned(size_t i) { return panels().unLockedCharacterContent->FindChild(std::to_string(i)); }
  engine::SceneObject* Locked(size_t i) { return panels().lockedCharacterContent->FindChild(std::to_string(i)); }
  // False both for a hidden part and for one that does not exist, so a false result does not prove
  // that the card has the part.
  static bool Shown(engine::SceneObject* card, const engine::Part& part) {
    engine::SceneObject* o = engine::ChildAt(card, part);
    return o && o->activeSelf();
  }
  // Unlike Shown, this needs the part to exist and to have a label, since neither pointer is
  // checked.
  static std::string TextOf(engine::SceneObject* card, const engine::Part& part) {
    return engine::ChildAt(card, part)->text->text;
  }
  int32_t PointsForLevel(int level) {
    return controller().zarkerPowerPointsDBs.at(static_cast<size_t>(level)).powerPointsRequired;
  }
};

// An earned card's look, by the record of its character (position 1).
struct EarnedCase {
  // Becomes the end of the test's name through the function given to the suite below, so it must
  // be unique there and use just letters, digits or underscores.
  const char* name;
  int32_t level;
  int32_t pointsShort;  // power points below the next level's requirement (0: exactly enough)
  // A gadget or star power of -1 means that the character has none; 0 is already the first one.
  int32_t gadget;
  int32_t starPower;
  bool ready;
  bool firstSlider;
  bool secondSlider;
  bool topLevelLook;
};

class EarnedCard : public CharactersList, public ::testing::WithParamInterface<EarnedCase> {};

TEST_P(EarnedCard, ShowsItsLevelProgressAndItems) {
  const EarnedCase& c = GetParam();
  EarnOnly({0, 1});
  CharacterDB& r = record().characterDB_[1];
  r.nowStrength = c.level;
  // Level 11 is the top, so there is no next requirement to look up. Below it, the points are set
  // relative to the requirement: a shortage of 0 meets it exactly and 1 misses it by a single
  // point.
  r.nowPowerPoints = c.level < 11 ? PointsForLevel(c.level + 1) - c.pointsShort : 0;
  r.nowGadget = c.gadget;
  r.nowSP = c.starPower;
  Open();
  engine::SceneObject* card = Earned(1);
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->activeSelf());
  EXPECT_TRUE(Shown(card, Card::levelBox));
  EXPECT_EQ(TextOf(card, Card::level), std::to_string(c.level));
  EXPECT_EQ(TextOf(card, Card::levelCaption), "Power");
  EXPECT_EQ(Shown(card, Card::readyMark), c.ready);
  EXPECT_EQ(Shown(card, Card::powerPoints), c.firstSlider);
  EXPECT_EQ(Shown(card, Card::shortPowerPoints), c.secondSlider);
  EXPECT_FALSE(Shown(card, Card::source));
  EXPECT_FALSE(Shown(card, Card::lockMark));
  EXPECT_TRUE(Shown(card, Card::trophies));
  EXPECT_EQ(Shown(card, Card::gadgetIcon), c.gadget >= 0);
  EXPECT_EQ(Shown(card, Card::starPowerIcon), c.starPower >= 0);
  engine::SceneObject* progress = engine::ChildAt(card, Card::progress);
  if (c.topLevelLook) {
    EXPECT_EQ(progress->image->sprite, panels().characterMaxLVL);
    EXPECT_EQ(progress->image->color, (engine::Color{1, 1, 1, 1}));
  } else {
    // Below the top level both labels and both fills are checked, including those on the slider
    // that is hidden at the moment.
    EXPECT_EQ(progress->image->sprite, "");
    EXPECT_EQ(progress->image->color, panels().characterCardLower11LVLColor);
    const std::string points = std::to_string(r.nowPowerPoints) + "/" + std::to_string(PointsForLevel(c.level + 1));
    EXPECT_EQ(TextOf(card, Card::powerPointsLabel), points);
    EXPECT_EQ(TextOf(card, Card::shortPowerPointsLabel), points);
    const engine::Color& fill = c.ready ? panels().canUpgraded : panels().cantUpgraded;
    EXPECT_EQ(engine::ChildAt(card, Card::powerPointsFill)->image->color, fill);
    EXPECT_EQ(engine::ChildAt(card, Card::shortPowerPointsFill)->image->color, fill);
  }
}

// Any item, a gadget or a star power, moves the progress from the first slider to the second.
// Readiness depends on the points alone, so the level 9 case is ready on the second slider. At
// level 11 neither slider shows, with or without items.
INSTANTIATE_TEST_SUITE_P(
    Cases, EarnedCard,
    ::testing::Values(EarnedCase{"ShortOfTheNextLevel", 1, 1, -1, -1, false, true, false, false},
                      EarnedCase{"ExactlyEnoughIsReady", 4, 0, -1, -1, true, true, false, false},
                      EarnedCase{"AGadgetTakesTheSecondSlider", 7, 5, 0, -1, false, false, true, false},
                      EarnedCase{"AStarPowerTakesTheSecondSlider", 9, 0, -1, 0, true, false, true, false},
                      EarnedCase{"LevelTenStillHasProgress", 10, 1, 0, 0, false, false, true, false},
                      EarnedCase{"LevelElevenHasTheTopLook", 11, 0, -1, -1, false, false, false, true},
                      EarnedCase{"LevelElevenWithItemsStillHasNoSlider", 11, 0, 0, 0, false, false, false, true}),
    [](const auto& tested) { return std::string(tested.param.name); });

// The where-it-comes-from line of a locked card, by record position: the
// trophy road's characters name their stage, the pass's chromatic ones the
// pass, the others (chromatic ones among them) the boxes.
struct SourceCase {
  const char* name;
  size_t position;
  const char* line;
};

class SourceLine : public CharactersList, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(SourceLine, NamesWhereTheCharacterComesFrom) {
  EarnOnly({});
  Open();
  engine::SceneObject* card = Locked(GetParam().position);
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(Shown(card, Card::source));
  EXPECT_EQ(TextOf(card, Card::sourceLabel), GetParam().line);
  // A locked card has no level, progress, trophies or items to show, so those parts must be hidden
  // beside the source line.
  EXPECT_FALSE(Shown(card, Card::levelBox));
  EXPECT_FALSE(Shown(card, Card::powerPoints));
  EXPECT_FALSE(Shown(card, Card::shortPowerPoints));
  EXPECT_FALSE(Shown(card, Card::trophies));
  EXPECT_FALSE(Shown(card, Card::items));
}

// Positions 30, 32 and 33 separate the chromatic characters: the first comes from boxes, the
// others from the pass. Being chromatic is therefore not enough to name the pass.
INSTANTIATE_TEST_SUITE_P(Cases, SourceLine,
                         ::testing::Values(SourceCase{"FirstOfTheTrophyRoad", 1, "Trophy road, stage 2"},
                                           SourceCase{"LastOfTheTrophyRoad", 6, "Trophy road, stage 67"},
                                           SourceCase{"FirstFromBoxes", 7, "Found in boxes"},
                                           SourceCase{"ChromaticFromBoxes", 30, "Found in boxes"},
                                           SourceCase{"FirstOfThePass", 32, "Zark pass reward"},
                                           SourceCase{"LastOfThePass", 33, "Zark pass reward"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(CharactersList, IsBuiltAFrameAfterThePanelOpens) {
  EarnOnly({0});
  panels().ChangePanel("OpenCharactersPanel");
  // Read before a frame has passed, so both the change of panel and the later building of the
  // cards are seen.
  EXPECT_EQ(panels().unLockedCharacterContent->childCount(), 0u);
  Frames(0.05);
  EXPECT_EQ(panels().unLockedCharacterContent->childCount(), 1u);
  // With one character earned, the rest must be in the locked section, so no record is left out or
  // shown twice.
  EXPECT_EQ(panels().lockedCharacterContent->childCount(), record().characterDB_.size() - 1);
}

TEST_F(CharactersList, WithNothingEarnedEveryCardIsLockedAndTheHeadlineCountsNought) {
  EarnOnly({});
  Open();
  const size_t total = record().characterDB_.size();
  EXPECT_EQ(panels().unLockedCharacterContent->childCount(), 0u);
  ASSERT_EQ(panels().lockedCharacterContent->childCount(), total);
  // With nothing earned, the locked section follows the record's order, and each child's name
  // equals its own index.
  for (size_t i = 0; i < total; ++i) EXPECT_EQ(panels().lockedCharacterContent->GetChild(i)->name, std::to_string(i));
  EXPECT_EQ(panels().valueCharacters->text->text,
            "<color=#71C4EC>0 of " + std::to_string(total) + "</color> characters");
}

TEST_F(CharactersList, ACardCarriesItsCatalogueEntryAndRarityLook) {
  // Record positions run on through the catalogue's groups. If group 0 has n entries, position n
  // is entry 0 of group 1 and n + 1 is its entry 1, the one looked up below.
  const size_t group0 = controller().zarkersDatabase.at(0).zarkerInfo_.size();
  EarnOnly({group0 + 1});
  Open();
  engine::SceneObject* card = Earned(group0 + 1);
  ASSERT_NE(card, nullptr);
  const ZarkerInfo& entry = controller().zarkersDatabase.at(1).zarkerInfo_.at(1);
  const RarityZarkersDB& look =
      controller().rarityZarkersDBs.at(static_cast<size_t>(controller().zarkersDatabase[1].zarkerRarity_));
  EXPECT_EQ(TextOf(card, Card::name), entry.name);
  EXPECT_EQ(engine::ChildAt(card, Card::icon)->image->sprite, entry.smallIco);
  EXPECT_EQ(card->image->sprite, look.rarityBG);
  EXPECT_EQ(card->image->color, look.rarityColor);
  auto* tag = card->GetComponent<ZarkerType>();
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag->zarkerRarity, controller().zarkersDatabase[1].zarkerRarity_);
  // This is the index within the group, not the position in the record, which is group0 + 1.
  EXPECT_EQ(tag->idInStructure, 1);
}

TEST_F(CharactersList, ASecondOpeningReusesTheCardsByNameAndRefreshesTheEarnedOnes) {
  EarnOnly({0, 3});
  Open();
  engine::SceneObject* earned = Earned(3);
  engine::SceneObject* locked = Locked(5);
  const size_t cards = panels().unLockedCharacterContent->childCount() + panels().lockedCharacterContent->childCount();
  panels().ChangePanel("BackDescriptionCharacter");  // leaving hides the locked cards
  // Changed while the list is closed, so the new level can appear only if the second opening
  // refreshes the card it reuses.
  record().characterDB_[3].nowStrength = 6;
  Open();
  // Comparing pointers shows that these are the same objects. An equal count alone could also come
  // from removing cards and building them again.
  EXPECT_EQ(Earned(3), earned);
  EXPECT_EQ(Locked(5), locked);
  EXPECT_TRUE(locked->activeSelf());
  EXPECT_EQ(panels().unLockedCharacterContent->childCount() + panels().lockedCharacterContent->childCount(), cards);
  EXPECT_EQ(TextOf(earned, Card::level), "6");
}

TEST_F(CharactersList, ACharacterEarnedSinceTheLastOpeningMovesToTheEndOfTheEarnedSection) {
  EarnOnly({0, 7});
  Open();
  engine::SceneObject* lockedCard = Locked(2);
  ASSERT_NE(lockedCard, nullptr);
  record().characterDB_[2].earned = true;
  Open();
  auto& earned = *panels().unLockedCharacterContent;
  ASSERT_EQ(earned.childCount(), 3u);
  EXPECT_EQ(earned.GetChild(2)->name, "2");  // after 7: catalogue order comes back at the next start
  EXPECT_TRUE(earned.GetChild(2)->activeSelf());
  // The locked card is hidden but not removed, and a separate card now stands in the earned
  // section. Both have the name 2, so the section must be chosen before the name is looked up.
  EXPECT_FALSE(lockedCard->activeSelf());
  EXPECT_EQ(Locked(2), lockedCard);
  EXPECT_EQ(panels().valueCharacters->text->text,
            "<color=#71C4EC>3 of " + std::to_string(record().characterDB_.size()) + "</color> characters");
}

TEST_F(CharactersList, PressingACardOpensTheSheetOfItsCharacter) {
  EarnOnly({0, 4});
  Open();
  engine().scene.Click(*Earned(4));
  // The sheet takes the character's record position, the same number that names the card.
  EXPECT_EQ(engine().scene.Get<DescriptionCharacterManager>()->id, 4);
  EXPECT_TRUE(panels().ChacterPanelDescription->activeSelf());
  EXPECT_FALSE(panels().ScrollViewCharacters->activeSelf());
}

// Press feedback: the press plays the card's clip, the release stops it and
// puts it back at its resting scale; the dimming layer gives none.
struct FeedbackCase {
  const char* name;
  const char* objectName;
  const char* tag;
  bool feedback;
  float restingScale;
};

class PressFeedback : public CharactersList, public ::testing::WithParamInterface<FeedbackCase> {};

TEST_P(PressFeedback, PlaysOnPressAndRestsOnRelease) {
  EarnOnly({0});
  Open();
  engine::SceneObject* card = Earned(0);
  // The name and tag are changed on a card that is already built, so the button has to read them
  // at the moment of the press.
  card->name = GetParam().objectName;
  card->tag = GetParam().tag;
  // Half size is none of the resting scales, so a release that sets the scale can be told from one
  // that leaves it alone.
  card->rect.scale = {0.5f, 0.5f};
  auto* button = card->GetComponent<MinigameButton>();
  ASSERT_NE(button, nullptr);
  engine().scene.PointerDown(*card);
  EXPECT_EQ(button->buttonPressed, GetParam().feedback);
  EXPECT_EQ(engine().animator.IsPlaying(*card), GetParam().feedback);
  engine().scene.PointerUp(*card);
  EXPECT_FALSE(button->buttonPressed);
  EXPECT_FALSE(engine().animator.IsPlaying(*card));
  EXPECT_FLOAT_EQ(card->rect.scale.x, GetParam().restingScale);
  EXPECT_FLOAT_EQ(card->rect.scale.y, GetParam().restingScale);
}

// The tag decides the resting scale: 0.9 for PowerPoints and 1 without a tag. The object named BG
// ignores the press, so it keeps the 0.5 set by the test.
INSTANTIATE_TEST_SUITE_P(Cases, PressFeedback,
                         ::testing::Values(FeedbackCase{"ACard", "0", "", true, 1.0f},
                                           FeedbackCase{"APowerPointsButton", "0", "PowerPoints", true, 0.9f},
                                           FeedbackCase{"TheDimmingLayer", "BG", "", false, 0.5f}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace zark
