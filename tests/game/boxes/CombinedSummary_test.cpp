/*
 * Checks how CombinedBestFirst merges the items of several opened boxes into one list. Small
 * builders fill just the fields that a kind of item uses, and each case pairs a nested list of
 * boxes with the flat list it must give, order included. A separate test covers a sum that is too
 * large for a 32-bit int.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/boxes/CombinedSummary.h"
#include "support/CaseName.h"

namespace zark {
namespace {

using Type = DroppedItemDB::type;

DroppedItemDB Coins(int amount) {
  DroppedItemDB item;
  item.type_ = Type::Coins;
  item.countMoney = amount;
  return item;
}
// Power points for the character at record position `record`, of `group`.
DroppedItemDB Points(int group, int record, int amount) {
  DroppedItemDB item;
  item.type_ = Type::PowerPoints;
  item.rarity = group;
  item.index = record;
  item.countPowerPoints = amount;
  return item;
}
// A character carries its record position in indexInStructure, while the other builders put theirs
// in index.
DroppedItemDB Character(int group, int record) {
  DroppedItemDB item;
  item.type_ = Type::Zarker;
  item.rarity = group;
  item.indexInStructure = record;
  return item;
}
DroppedItemDB Item(Type type, int group, int record) {
  DroppedItemDB item;
  item.type_ = type;
  item.rarity = group;
  item.index = record;
  return item;
}

struct CombinedCase {
  const char* name;
  std::vector<std::vector<DroppedItemDB>> boxes;
  std::vector<DroppedItemDB> expected;
};

// gtest finds this through the argument's namespace and prints the case name on failure instead of
// raw bytes.
void PrintTo(const CombinedCase& c, std::ostream* os) { *os << c.name; }

class CombinedSummary : public ::testing::TestWithParam<CombinedCase> {};

TEST_P(CombinedSummary, AddsLikeAmountsAndPutsTheBestFirst) {
  EXPECT_EQ(CombinedBestFirst(GetParam().boxes), GetParam().expected);
}

// Coins of 40, 12 and 30 merge into one entry of 82. Power points merge per character, so 10 and
// 15 for record 9 give 25, and group 1 stays ahead of group 0 even where group 0 has the larger
// amount of 30. Characters go by group in the order 6, 5, 1, with 7 and 0 ranking alike and so
// staying in box order.
INSTANTIATE_TEST_SUITE_P(
    Boxes, CombinedSummary,
    ::testing::Values(
        CombinedCase{"NothingOpened", {}, {}},
        CombinedCase{"CharactersByRarityThenStarPowersGadgetsPointsAndCoins",
                     {{Coins(40), Points(0, 0, 9), Item(Type::Gadget, 3, 20)},
                      {Coins(12), Character(2, 15), Item(Type::StarPower, 1, 8)},
                      {Coins(30), Character(5, 40)}},
                     {Character(5, 40), Character(2, 15), Item(Type::StarPower, 1, 8), Item(Type::Gadget, 3, 20),
                      Points(0, 0, 9), Coins(82)}},
        CombinedCase{"EachCharactersPowerPointsAddUpThenGoByRarityAndAmount",
                     {{Points(1, 9, 10), Points(0, 0, 30)}, {Points(1, 9, 15), Points(1, 10, 20), Points(0, 2, 5)}},
                     {Points(1, 9, 25), Points(1, 10, 20), Points(0, 0, 30), Points(0, 2, 5)}},
        CombinedCase{"ChromaticAboveLegendaryAndTheTrophyRoadCountedCommon",
                     {{Character(5, 40), Character(7, 70)}, {Character(6, 60), Character(1, 8), Character(0, 3)}},
                     {Character(6, 60), Character(5, 40), Character(1, 8), Character(7, 70), Character(0, 3)}},
        CombinedCase{"AlikeItemsKeepTheOrderTheBoxesGaveThem",
                     {{Item(Type::Gadget, 2, 12)}, {Item(Type::Gadget, 2, 14), Item(Type::Gadget, 2, 11)}},
                     {Item(Type::Gadget, 2, 12), Item(Type::Gadget, 2, 14), Item(Type::Gadget, 2, 11)}}),
    testing::CaseName());

// The true sum is 4000000000, above the int maximum of 2147483647, so it has to stop there;
// wrapped around, it would come out negative.
TEST(CombinedSummaryAmounts, StopAtTheTopOfTheirRange) {
  const std::vector<DroppedItemDB> combined = CombinedBestFirst({{Coins(2000000000)}, {Coins(2000000000)}});
  ASSERT_EQ(combined.size(), 1u);
  EXPECT_EQ(combined[0].countMoney, 2147483647);
}

}  // namespace
}  // namespace zark
