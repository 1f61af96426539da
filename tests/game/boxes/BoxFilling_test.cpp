#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "game/boxes/BoxOdds.h"
#include "game/boxes/DropRoller.h"
#include "game/startup/RecordSetup.h"
#include "support/FixtureCatalogue.h"
#include "support/RollDraws.h"

namespace zark {
namespace {

using Type = DroppedItemDB::type;
using testing::Chances;
using testing::kAddsASlot;
using testing::kAddsNoSlot;
using testing::kPassesNone;
using testing::Past;
using testing::Within;

// Five characters of each box rarity, all locked; the starting character
// and five others earned at level 9, so every kind of item can drop.
class BoxTest : public ::testing::Test {
 protected:
  BoxTest() {
    std::vector<std::vector<std::string>> groups(7);
    for (int g = 0; g < 7; ++g) {
      for (int j = 0; j < 6; ++j) groups[g].push_back("g" + std::to_string(g) + "c" + std::to_string(j));
    }
    catalogue = testing::FixtureCatalogue(groups);
    record = CreateFirstRecord(catalogue);
    for (int p = 0; p < 6; ++p) {
      record.characterDB_[p].earned = true;
      record.characterDB_[p].nowStrength = 9;
    }
  }

  std::vector<DroppedItemDB> Open(BoxType kind) {
    state.zarkersNowDroppedIDS.clear();
    roller.ResetForBox();
    roller.FillSlots(kind);
    return state.droppedItems;
  }
  static int Specials(const std::vector<DroppedItemDB>& items) {
    return static_cast<int>(std::count_if(items.begin(), items.end(), [](const auto& i) { return i.IsSpecial(); }));
  }
  // Scripts a roll that gives a character of rarity `r` (its first candidate).
  void ScriptCharacter(int a) {
    random.ScriptInt(a);
    random.ScriptInt(0);
  }
  void ScriptPowerPoints() {
    random.ScriptInt(kPassesNone);
    random.ScriptInt(kPassesNone);
    random.ScriptInt(0);
    random.ScriptInt(15);  // an amount every box kind allows
  }

  Catalogue catalogue;
  PlayerData record;
  DropRollState state;
  engine::Random random{11};
  DropRoller roller{state, record, catalogue, random};
};

TEST_F(BoxTest, ASmallBoxWithASpecialItemHoldsOnlyThatItem) {
  random.ScriptInt(kAddsASlot);                        // three slots
  random.ScriptInt(30);                                // coins
  ScriptCharacter(Within(Chances::kLegendaryChance));  // a Legendary character in slot 1
  random.ScriptInt(kPassesNone);                       // slot 2 is locked: power points, whatever a and b are
  random.ScriptInt(0);
  random.ScriptInt(0);
  random.ScriptInt(12);
  auto items = Open(BoxType::SmallBox);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].type_, Type::Zarker);
  EXPECT_EQ(items[0].rarity, 5);
  EXPECT_EQ(random.ScriptedLeft(), 0u);
}

TEST_F(BoxTest, ASmallBoxWithoutSpecialsHoldsCoinsAndPowerPointsAndDrawsItsSizeBeforeEachSlot) {
  random.ScriptInt(kAddsNoSlot);  // no third slot yet
  random.ScriptInt(10);           // coins
  random.ScriptInt(kAddsASlot);   // now a third slot
  ScriptPowerPoints();
  ScriptPowerPoints();
  auto items = Open(BoxType::SmallBox);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].type_, Type::Coins);
  EXPECT_EQ(items[0].countMoney, 10);
  EXPECT_EQ(items[1].type_, Type::PowerPoints);
  EXPECT_EQ(items[2].type_, Type::PowerPoints);
  EXPECT_NE(items[1].index, items[2].index) << "power points once per character and box";
  EXPECT_EQ(random.ScriptedLeft(), 0u);
}

TEST_F(BoxTest, ABigBoxKeepsCoinsAndPowerPointsAndShowsItsOneSpecialItemLast) {
  random.ScriptInt(kAddsASlot);                     // four slots
  random.ScriptInt(100);                            // coins
  ScriptCharacter(Within(Chances::kMythicChance));  // a Mythic character
  for (int i = 0; i < 2; ++i) ScriptPowerPoints();
  auto items = Open(BoxType::BigBox);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].type_, Type::Coins);
  EXPECT_EQ(items[1].type_, Type::PowerPoints);
  EXPECT_EQ(items[2].type_, Type::PowerPoints);
  EXPECT_EQ(items[3].type_, Type::Zarker);
  EXPECT_EQ(random.ScriptedLeft(), 0u);
}

TEST_F(BoxTest, AMegaBoxWithThreeSpecialsHoldsNineItems) {
  random.ScriptInt(300);  // coins
  ScriptCharacter(Within(Chances::kLegendaryChance));
  ScriptPowerPoints();
  ScriptCharacter(Past(Chances::kLegendaryChance));     // Mythic
  random.ScriptInt(Within(Chances::kStarPowerChance));  // a star power
  random.ScriptInt(0);
  for (int i = 0; i < 4; ++i) ScriptPowerPoints();  // locked now
  auto items = Open(BoxType::MegaBox);
  ASSERT_EQ(items.size(), 9u);
  EXPECT_EQ(Specials(items), 3);
  EXPECT_EQ(items[0].type_, Type::Coins);
  EXPECT_EQ(items[0].countMoney, 300);
  for (int i = 1; i < 6; ++i) EXPECT_EQ(items[i].type_, Type::PowerPoints) << i;
  for (int i = 6; i < 9; ++i) EXPECT_TRUE(items[i].IsSpecial()) << i;
  EXPECT_EQ(random.ScriptedLeft(), 0u);
}

TEST_F(BoxTest, AMegaBoxForAPlayerWhoseCharactersAreAllMaxedHoldsOnlyCoins) {
  for (auto& c : record.characterDB_) c.nowStrength = 11;
  auto items = Open(BoxType::MegaBox);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].type_, Type::Coins);
}

TEST_F(BoxTest, BoxesKeepTheirShapeOverManyOpenings) {
  struct Shape {
    BoxType kind;
    size_t minItems, maxItems;
    int maxSpecials;
    int coinMin, coinMax;
  };
  for (Shape shape : {Shape{BoxType::SmallBox, 1, 3, 1, 10, 50}, Shape{BoxType::BigBox, 3, 4, 1, 23, 149},
                      Shape{BoxType::MegaBox, 6, 9, 3, 100, 599}}) {
    int coinLow = 100000, coinHigh = 0;
    for (int n = 0; n < 3000; ++n) {
      PlayerData saved = record;
      auto items = Open(shape.kind);
      record = saved;
      ASSERT_GE(items.size(), shape.minItems);
      ASSERT_LE(items.size(), shape.maxItems);
      int specials = Specials(items);
      ASSERT_LE(specials, shape.maxSpecials);
      // Specials always come last.
      ASSERT_TRUE(std::is_partitioned(items.begin(), items.end(), [](const auto& i) { return !i.IsSpecial(); }));
      if (shape.kind == BoxType::SmallBox && specials > 0) {
        ASSERT_EQ(items.size(), 1u);
      }
      for (const auto& item : items) {
        if (item.type_ != Type::Coins) continue;
        coinLow = std::min(coinLow, item.countMoney);
        coinHigh = std::max(coinHigh, item.countMoney);
      }
    }
    EXPECT_EQ(coinLow, shape.coinMin);
    EXPECT_EQ(coinHigh, shape.coinMax);
  }
}

TEST_F(BoxTest, ExactOddsOfARollAddUpAndFollowTheTable) {
  BoxOdds odds = ComputeBoxOdds(BoxType::BigBox, record, catalogue);
  double sum = odds.roll.starPower + odds.roll.gadget + odds.roll.powerPoints + odds.roll.nothing;
  for (double c : odds.roll.character) sum += c;
  EXPECT_NEAR(sum, 1.0, 1e-12);
  // Everything is switched on and has candidates: no redraw, the table's widths.
  EXPECT_NEAR(odds.roll.character[5], 1139 / 1000001.0, 1e-12);
  EXPECT_NEAR(odds.roll.character[4], 1435 / 1000001.0, 1e-12);
  EXPECT_NEAR(odds.roll.character[6], 3068 / 2 / 1000001.0, 1e-12);
  EXPECT_NEAR(odds.roll.starPower, 5089 / 1000001.0, 1e-12);
  EXPECT_NEAR(odds.roll.character[2], 1740 / 1000001.0, 1e-12);
  EXPECT_NEAR(odds.roll.gadget, (1000001 - 12471) / 1000001.0 * (21034 / 1000001.0), 1e-12);
  EXPECT_EQ(odds.roll.character[0], 0.0);
}

TEST_F(BoxTest, ExactOddsRedrawVoidRollsAndCountWholeBoxes) {
  for (auto& c : record.characterDB_) {
    c.earned = true;
    c.earnedSP.assign(c.earnedSP.size(), true);
    c.earnedGadget.assign(c.earnedGadget.size(), true);
  }
  record.characterDB_[0].nowStrength = 1;
  for (size_t p = 1; p < record.characterDB_.size(); ++p) record.characterDB_[p].nowStrength = 11;
  // Nothing but power points for the one character below level 11.
  BoxOdds odds = ComputeBoxOdds(BoxType::SmallBox, record, catalogue);
  EXPECT_DOUBLE_EQ(odds.roll.powerPoints, 1.0);
  EXPECT_DOUBLE_EQ(odds.atLeastOneCharacter, 0.0);
  // Coins and one power-point item; a third slot's roll finds no one left.
  EXPECT_NEAR(odds.expectedItems, 2.0, 1e-12);
  EXPECT_NEAR(odds.expectedPowerPointItems, 1.0, 1e-12);
  EXPECT_NEAR(ComputeBoxOdds(BoxType::MegaBox, record, catalogue).expectedItems, 2.0, 1e-12);
}

// The chances of each count of a rarity are a whole distribution whose mean
// is the expected count; only a mega box, with a slot for each of its first
// special items, can hold two of a rarity.
TEST_F(BoxTest, ExactOddsOfEachCountOfARarityAddUpToItsExpectation) {
  for (BoxType kind : {BoxType::SmallBox, BoxType::BigBox, BoxType::MegaBox}) {
    const BoxOdds odds = ComputeBoxOdds(kind, record, catalogue);
    double twoOrMore = 0;
    for (size_t r = 0; r < odds.charactersOfRarity.size(); ++r) {
      double whole = 0;
      double mean = 0;
      for (size_t k = 0; k < odds.charactersOfRarity[r].size(); ++k) {
        whole += odds.charactersOfRarity[r][k];
        mean += static_cast<double>(k) * odds.charactersOfRarity[r][k];
        if (k >= 2) twoOrMore += odds.charactersOfRarity[r][k];
      }
      EXPECT_NEAR(whole, 1.0, 1e-12) << static_cast<int>(kind) << " rarity " << r;
      EXPECT_NEAR(mean, odds.expectedCharacters[r], 1e-12) << static_cast<int>(kind) << " rarity " << r;
    }
    if (kind == BoxType::MegaBox) {
      EXPECT_GT(twoOrMore, 0.0);
    } else {
      EXPECT_EQ(twoOrMore, 0.0) << static_cast<int>(kind);
    }
  }
}

// The exact odds against the boxes actually opened: every figure within five
// standard errors (fixed seed, so the outcome is the same on every run).
TEST_F(BoxTest, ExactOddsAgreeWithOpenedBoxes) {
  for (BoxType kind : {BoxType::SmallBox, BoxType::BigBox, BoxType::MegaBox}) {
    BoxOdds exact = ComputeBoxOdds(kind, record, catalogue);
    const int boxes = 40000;
    double characters = 0, items = 0, starPowers = 0;
    for (int n = 0; n < boxes; ++n) {
      PlayerData saved = record;
      auto opened = Open(kind);
      record = saved;
      items += static_cast<double>(opened.size());
      characters += std::any_of(opened.begin(), opened.end(), [](const auto& i) { return i.type_ == Type::Zarker; });
      starPowers += static_cast<double>(
          std::count_if(opened.begin(), opened.end(), [](const auto& i) { return i.type_ == Type::StarPower; }));
    }
    double p = exact.atLeastOneCharacter;
    EXPECT_NEAR(characters / boxes, p, 5 * std::sqrt(p * (1 - p) / boxes)) << static_cast<int>(kind);
    EXPECT_NEAR(items / boxes, exact.expectedItems, 5 * 3.0 / std::sqrt(boxes)) << static_cast<int>(kind);
    EXPECT_NEAR(starPowers / boxes, exact.expectedStarPowers, 5 * std::sqrt(exact.expectedStarPowers / boxes) + 1e-9)
        << static_cast<int>(kind);
  }
}

}  // namespace
}  // namespace zark
