/*
 * Checks which item a roll yields for a hand-built catalogue and record, and which draws it uses
 * up. The fixture creates the record and then resets the roller, whose chance table follows the
 * record's locked characters. Tests change earned flags and levels, reset again where the table
 * matters, and call DropSystem. Scripted draws are queued in the order the roll takes them: a, the
 * Epic coin if reached, b if reached, the candidate, and an amount for power points. Results are
 * read from the state's droppedItems; tests without a script judge many rolls together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "game/boxes/DropRoller.h"
#include "game/startup/RecordSetup.h"
#include "support/CaseName.h"
#include "support/FixtureCatalogue.h"
#include "support/RollDraws.h"

namespace zark {
namespace {

using Type = DroppedItemDB::type;

using testing::Chances;
using testing::kPassesEvery;
using testing::kPassesNone;
using testing::Past;
using testing::Within;

// Groups of two characters each (three in group 0); record positions:
// group 0: 0-2, Rare 3-4, SuperRare 5-6, Epic 7-8, Mythic 9-10,
// Legendary 11-12, Chromatic 13-14 (14 is a pass character).
class RollTest : public ::testing::Test {
 protected:
  // The order matters: the catalogue is adjusted first, the record is created from it, and
  // ResetForBox comes last because it counts the locked characters of that record. The roller is
  // already constructed by then, so it has to work on this record member itself and not on a copy.
  RollTest()
      : catalogue(testing::FixtureCatalogue({{"s", "t1", "t2"},
                                             {"r1", "r2"},
                                             {"sr1", "sr2"},
                                             {"e1", "e2"},
                                             {"m1", "m2"},
                                             {"l1", "l2"},
                                             {"c1", "p1"}})) {
    catalogue.zarkersDatabase[6].zarkerInfo_[1].zarkPassReward = true;
    catalogue.zarkersDatabase[1].zarkerInfo_[0] = testing::FixtureCharacter("r1", 2, 2, 1);
    record = CreateFirstRecord(catalogue);
    roller.ResetForBox();
  }

  // Writes the record only. Thresholds and locked counts stay as the last ResetForBox left them,
  // so a test that relies on them must reset after calling this.
  void Earn(int position, int level = 1) {
    record.characterDB_[position].earned = true;
    record.characterDB_[position].nowStrength = level;
  }
  void EarnAll(int level = 1) {
    for (size_t p = 0; p < record.characterDB_.size(); ++p) Earn(static_cast<int>(p), level);
  }
  // Scripts the two draws of a roll that reaches the gadget test.
  void ScriptAB(int a, int b) {
    random.ScriptInt(a);
    random.ScriptInt(b);
  }
  // Needs at least one dropped item, since back() on an empty vector is undefined. The reference
  // may dangle once a later roll appends to the vector, so read what you need before rolling
  // again.
  const DroppedItemDB& Last() { return state.droppedItems.back(); }

  Catalogue catalogue;
  PlayerData record;
  DropRollState state;
  engine::Random random{5};
  // Must stay below the four members it is built from: members are initialised in the order of
  // declaration.
  DropRoller roller{state, record, catalogue, random};
};

TEST_F(RollTest, TheChanceTableFollowsTheLockedRarities) {
  EXPECT_EQ(state.RareChance, 27662);
  EXPECT_EQ(state.LegendaryChance, 1138);
  // Of the three Common characters the first is earned from the start, which leaves 2. The
  // Chromatic count of 2 includes the pass character, although that one cannot drop.
  EXPECT_EQ(state.countLockedZarkers[0], 2);
  EXPECT_EQ(state.countLockedZarkers[6], 2);
  for (int p = 11; p <= 14; ++p) Earn(p);  // no Legendary or Chromatic locked
  for (int p = 0; p <= 4; ++p) Earn(p);    // no Common or Rare locked
  roller.ResetForBox();
  // A threshold of -1 closes a test: a draw passes when it is less than or equal to the threshold,
  // and no draw from 0 up is.
  EXPECT_EQ(state.LegendaryChance, -1);
  EXPECT_EQ(state.RareChance, -1);
  EXPECT_EQ(state.MificChance, 2573);
  EXPECT_EQ(state.StarPowerChance, 10730);
  EXPECT_EQ(state.GadgetChance, 21033);
  EXPECT_FALSE(state.hasLockedRare);
}

TEST_F(RollTest, ALockedCommonCharacterSwitchesOnTheRareTableButNeverDrops) {
  for (size_t p = 1; p < record.characterDB_.size(); ++p) Earn(static_cast<int>(p));
  record.characterDB_[0].earned = false;
  Earn(3);
  roller.ResetForBox();
  // The flag is true although both Rare characters are earned: the locked Common one is enough to
  // set it.
  EXPECT_TRUE(state.hasLockedRare);
  // a within the Rare threshold: the Rare group has no candidate, so the roll is drawn anew.
  ScriptAB(Within(Chances::kRareChance), kPassesNone);
  // The second attempt passes no test and ends in power points. Its candidate and amount are left
  // unscripted, so the script covers exactly the two attempts' a and b.
  ScriptAB(kPassesNone, kPassesNone);
  roller.DropSystem();
  EXPECT_EQ(Last().type_, Type::PowerPoints);
  EXPECT_EQ(random.ScriptedLeft(), 0u);
}

// One path through the roll: the draws it takes and the item it must end in. A draw marked -1 is
// not queued, because a leftover value would fail the check that the script is used up.
struct ThresholdCase {
  int a;
  int coin;  // the Epic test's coin, -1 when not drawn
  int b;     // -1 when not drawn
  Type kind;
  int rarity;
};

class RollThresholds : public RollTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(RollThresholds, TheFirstPassingTestDecidesWithLessOrEqual) {
  // Level 9 is the lowest at which an earned character can take a gadget, a star power and power
  // points alike, so none of the tested kinds fails for want of a candidate.
  EarnAll(9);
  for (int p : {3, 5, 7, 9, 11, 13}) record.characterDB_[p].earned = false;  // one locked per box rarity
  roller.ResetForBox();
  const auto& c = GetParam();
  random.ScriptInt(c.a);
  if (c.coin >= 0) random.ScriptInt(c.coin);
  if (c.b >= 0) random.ScriptInt(c.b);
  random.ScriptInt(0);  // the candidate pick
  // Power points take one more draw than the other kinds, for the amount.
  if (c.kind == Type::PowerPoints) random.ScriptInt(4);
  roller.DropSystem();
  ASSERT_EQ(state.droppedItems.size(), 1u);
  EXPECT_EQ(Last().type_, c.kind);
  EXPECT_EQ(Last().rarity, c.rarity);
  EXPECT_EQ(random.ScriptedLeft(), 0u);
}

// Each threshold is tried at its edge, with Within on the passing side and Past just beyond. Read
// in order, the cases give the chain: Legendary, Mythic, Epic, star power, Super Rare, then b for
// the gadget, then a once more for Rare, and power points if nothing passed. Within the Epic
// threshold the coin chooses the group: 0 gives Epic (rarity 3), 1 gives Chromatic (rarity 6).
INSTANTIATE_TEST_SUITE_P(
    Cases, RollThresholds,
    ::testing::Values(
        ThresholdCase{kPassesEvery, -1, -1, Type::Zarker, 5},
        ThresholdCase{Within(Chances::kLegendaryChance), -1, -1, Type::Zarker, 5},
        ThresholdCase{Past(Chances::kLegendaryChance), -1, -1, Type::Zarker, 4},
        ThresholdCase{Within(Chances::kMythicChance), -1, -1, Type::Zarker, 4},
        ThresholdCase{Past(Chances::kMythicChance), 1, -1, Type::Zarker, 6},
        ThresholdCase{Within(Chances::kEpicChance), 0, -1, Type::Zarker, 3},
        ThresholdCase{Past(Chances::kEpicChance), -1, -1, Type::StarPower, 0},
        ThresholdCase{Within(Chances::kStarPowerChance), -1, -1, Type::StarPower, 0},
        ThresholdCase{Past(Chances::kStarPowerChance), -1, -1, Type::Zarker, 2},
        ThresholdCase{Within(Chances::kSuperRareChance), -1, -1, Type::Zarker, 2},
        ThresholdCase{Past(Chances::kSuperRareChance), -1, Within(Chances::kGadgetChance), Type::Gadget, 0},
        ThresholdCase{kPassesNone, -1, kPassesEvery, Type::Gadget, 0},
        ThresholdCase{Past(Chances::kSuperRareChance), -1, Past(Chances::kGadgetChance), Type::Zarker, 1},
        ThresholdCase{Within(Chances::kRareChance), -1, kPassesNone, Type::Zarker, 1},
        ThresholdCase{Past(Chances::kRareChance), -1, Past(Chances::kGadgetChance), Type::PowerPoints, 0}),
    [](const auto& tested) {
      // GoogleTest wants unique names of letters, digits and underscores. Leaving out draws of -1
      // keeps the minus sign away, and listing the others tells apart cases that share a.
      const ThresholdCase& c = tested.param;
      std::string name = "A" + std::to_string(c.a);
      if (c.coin >= 0) name += "Coin" + std::to_string(c.coin);
      if (c.b >= 0) name += "B" + std::to_string(c.b);
      return name;
    });

TEST_F(RollTest, LockGivesPowerPointsWhateverTheDrawsAndStillDrawsB) {
  EarnAll(9);
  for (int p : {3, 11}) record.characterDB_[p].earned = false;
  roller.ResetForBox();
  state.Lock = true;
  // Without Lock this a would decide for the Legendary character at once and b would not be drawn.
  // With Lock both are still taken before the candidate and the amount, so dropping the draw of b
  // would shift the values behind it.
  ScriptAB(kPassesEvery, kPassesEvery);
  random.ScriptInt(1);   // candidate
  random.ScriptInt(15);  // amount
  roller.DropSystem();
  EXPECT_EQ(Last().type_, Type::PowerPoints);
  EXPECT_EQ(Last().countPowerPoints, 15);
  EXPECT_EQ(random.ScriptedLeft(), 0u);
}

TEST_F(RollTest, EveryCharacterEarnedLeavesStarPowersGadgetsAndPowerPoints) {
  // Level 10 is the highest that still takes power points; at 11 the third kind would be missing
  // from the set.
  EarnAll(10);
  roller.ResetForBox();
  for (int32_t t :
       {state.LegendaryChance, state.MificChance, state.EpicChance, state.SuperRareChance, state.RareChance}) {
    EXPECT_EQ(t, -1);
  }
  std::set<Type> kinds;
  for (int i = 0; i < 300; ++i) {
    roller.DropSystem();
    // Within one box a character takes power points once, so later rolls may add nothing. Last()
    // then returns the previous item again, which leaves the set as it is.
    kinds.insert(Last().type_);
  }
  EXPECT_EQ(kinds, (std::set<Type>{Type::StarPower, Type::Gadget, Type::PowerPoints}));
}

struct LevelCase {
  int level;
  bool gadget;
  bool starPower;
  bool powerPoints;
};

class RollLevelGates : public RollTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(RollLevelGates, GadgetsFromEightStarPowersFromNinePowerPointsUpToTen) {
  // The starting character is the one earned character here, so each count depends on its level
  // alone. No reset follows the change, yet the counts must show the new level.
  Earn(0, GetParam().level);
  EXPECT_EQ(roller.GadgetCandidates() > 0, GetParam().gadget);
  EXPECT_EQ(roller.StarPowerCandidates() > 0, GetParam().starPower);
  EXPECT_EQ(roller.PowerPointCandidates() > 0, GetParam().powerPoints);
}

INSTANTIATE_TEST_SUITE_P(Cases, RollLevelGates,
                         ::testing::Values(LevelCase{1, false, false, true}, LevelCase{7, false, false, true},
                                           LevelCase{8, true, false, true}, LevelCase{9, true, true, true},
                                           LevelCase{10, true, true, true}, LevelCase{11, true, true, false}),
                         [](const auto& tested) { return "Level" + std::to_string(tested.param.level); });

// The starting character at level 1 can take neither a star power nor a gadget. One DropSystem
// call therefore uses nine draws: a and k for the star power, a, b and k for the gadget, then a,
// b, candidate and amount for the power points that finally drop.
TEST_F(RollTest, WithoutItemCandidatesStarPowerAndGadgetRollsAreDrawnAnew) {
  random.ScriptInt(Within(Chances::kStarPowerChance));  // star power (decided before b is drawn): none
  random.ScriptInt(0);                                  // k is drawn even from no candidate
  ScriptAB(kPassesNone, kPassesEvery);                  // gadget: none
  random.ScriptInt(0);
  ScriptAB(kPassesNone, kPassesNone);  // power points for the starting character
  random.ScriptInt(0);
  random.ScriptInt(9);
  roller.DropSystem();
  ASSERT_EQ(state.droppedItems.size(), 1u);
  EXPECT_EQ(Last().type_, Type::PowerPoints);
  EXPECT_EQ(Last().index, 0);
  EXPECT_EQ(random.ScriptedLeft(), 0u);
}

TEST_F(RollTest, ACharacterGetsPowerPointsOnceABoxAndThenTheRollAddsNothing) {
  for (int i = 0; i < 2; ++i) {
    ScriptAB(kPassesNone, kPassesNone);
    // The second roll finds no candidate left and takes neither k nor an amount. Unlike a failed
    // star power or gadget roll it is not drawn anew, so the call ends without an item.
    if (i == 0) {
      random.ScriptInt(0);
      random.ScriptInt(7);
    }
    roller.DropSystem();
  }
  EXPECT_EQ(state.droppedItems.size(), 1u);
  EXPECT_EQ(state.historyDroppedPowerPoints.size(), 1u);
  EXPECT_EQ(random.ScriptedLeft(), 0u);
}

// The roll keeps the records that can take power points for a box; a
// record changed between boxes must be seen by the next box's rolls.
struct RecordChangeCase {
  std::string name;
  std::vector<std::pair<int, int>> levels;    // record position, level (0: not earned)
  bool rewardUnlock;                          // only the locked flags are checked again, no new box
  std::vector<std::pair<int, int>> expected;  // record position, group position, in the roll's order
};

class RollAfterRecordChange : public RollTest, public ::testing::WithParamInterface<RecordChangeCase> {
 protected:
  // A power-point roll whatever the draws, candidate k, amount 4.
  void RollPowerPoints(int k) {
    state.Lock = true;
    state.historyDroppedPowerPoints.clear();
    state.droppedItems.clear();
    ScriptAB(kPassesEvery, kPassesEvery);
    // A negative k stands for a roll without candidates, which takes just a and b.
    if (k >= 0) {
      random.ScriptInt(k);
      random.ScriptInt(4);
    }
    roller.DropSystem();
  }
};

TEST_P(RollAfterRecordChange, TheNextBoxRollsFromTheChangedRecord) {
  const auto& c = GetParam();
  // Rolling before the change matters: it makes the roller gather its candidates from the old
  // record, so a list kept too long would show up below.
  RollPowerPoints(0);  // a first box: only the starting character
  ASSERT_EQ(state.droppedItems.size(), 1u);
  EXPECT_EQ(Last().index, 0);
  for (auto [position, level] : c.levels) {
    record.characterDB_[position].earned = level > 0;
    record.characterDB_[position].nowStrength = std::max(level, 1);
  }
  if (c.rewardUnlock) {
    roller.CheckUnlockedChars();
    state.historyDroppedPowerPoints.clear();  // the first box's power points are not counted again
  } else {
    roller.ResetForBox();
  }
  EXPECT_EQ(roller.PowerPointCandidates(), static_cast<int>(c.expected.size()));
  // Walking k through all candidates checks their order as well as their number. RollPowerPoints
  // clears the history each time, so a character that was just picked stays a candidate and k
  // keeps its meaning.
  for (size_t k = 0; k < c.expected.size(); ++k) {
    RollPowerPoints(static_cast<int>(k));
    ASSERT_EQ(state.droppedItems.size(), 1u) << "candidate " << k;
    EXPECT_EQ(Last().type_, Type::PowerPoints);
    EXPECT_EQ(Last().index, c.expected[k].first) << "record position of candidate " << k;
    EXPECT_EQ(Last().indexInStructure, c.expected[k].second) << "group position of candidate " << k;
    EXPECT_EQ(Last().rarity, static_cast<int>(record.characterDB_[c.expected[k].first].rarity_));
  }
  if (c.expected.empty()) {
    RollPowerPoints(-1);
    EXPECT_TRUE(state.droppedItems.empty()) << "no candidate: the roll adds nothing";
  }
  EXPECT_EQ(random.ScriptedLeft(), 0u);
}

// Group positions follow from where each group starts in the record: position 6 is in the group
// that starts at 5, so its group position is 1, and 12 in the group from 11 gives 1 as well. In
// the second case level 11 rules out the only earned character.
INSTANTIATE_TEST_SUITE_P(
    Cases, RollAfterRecordChange,
    ::testing::Values(RecordChangeCase{"a character earned", {{3, 5}}, false, {{0, 0}, {3, 0}}},
                      RecordChangeCase{"the top level reached", {{0, 11}}, false, {}},
                      RecordChangeCase{"another record loaded", {{0, 0}, {6, 10}, {12, 2}}, false, {{6, 1}, {12, 1}}},
                      RecordChangeCase{"a reward unlocked a character", {{7, 3}}, true, {{0, 0}, {7, 0}}}),
    testing::CaseName());

TEST_F(RollTest, TheFirstStarPowerAndGadgetAreEquippedLaterOnesOnlyOwned) {
  Earn(3, 9);  // r1: two gadgets, two star powers
  for (int round = 0; round < 2; ++round) {
    random.ScriptInt(Within(Chances::kStarPowerChance));
    // Candidate 0 in both rounds: r1 is the only character of a high enough level, and what it
    // already owns is no longer on offer, so the second round gets the next one.
    random.ScriptInt(0);
    roller.DropSystem();
    ScriptAB(kPassesNone, kPassesEvery);
    random.ScriptInt(0);
    roller.DropSystem();
  }
  const CharacterDB& r1 = record.characterDB_[3];
  EXPECT_EQ(r1.earnedSP, (std::vector<bool>{true, true}));
  EXPECT_EQ(r1.earnedGadget, (std::vector<bool>{true, true}));
  EXPECT_EQ(r1.nowSP, 0);
  EXPECT_EQ(r1.nowGadget, 0);
  // The rolls alternate star power, gadget, star power, gadget, so item 3 is the second gadget.
  const DroppedItemDB& second = state.droppedItems[3];
  EXPECT_EQ(second.type_, Type::Gadget);
  EXPECT_EQ(second.gadgetID, 1);
  EXPECT_EQ(second.index, 3) << "record position";
  EXPECT_EQ(second.indexInStructure, 0) << "group position";
  EXPECT_EQ(second.rarity, 1);
}

TEST_F(RollTest, NoCharacterTwiceAndNeverAPassCharacterOrACommonOne) {
  std::set<int> seen;
  for (int i = 0; i < 4000; ++i) {
    size_t before = state.droppedItems.size();
    roller.DropSystem();
    if (state.droppedItems.size() == before) continue;
    const DroppedItemDB& item = Last();
    if (item.type_ != Type::Zarker) continue;
    // For a character item indexInStructure holds the record position. For gadgets and power
    // points it is the group position, and index holds the record position.
    EXPECT_TRUE(seen.insert(item.indexInStructure).second) << "character " << item.indexInStructure << " twice";
    EXPECT_NE(item.indexInStructure, 14) << "the pass character dropped";
    EXPECT_GE(item.rarity, 1);
    EXPECT_EQ(record.characterDB_[item.indexInStructure].rarity_, static_cast<rarity>(item.rarity));
    EXPECT_FALSE(record.characterDB_[item.indexInStructure].earned) << "the reveal unlocks, not the roll";
  }
  // Groups 1 to 6 hold 12 characters, less the pass one. The earned flags stay false all along, so
  // they cannot be what prevents a second drop; the state's own list of dropped characters ends
  // with the same 11.
  EXPECT_EQ(seen.size(), 11u) << "every box character but the pass one came once";
  EXPECT_EQ(state.zarkersNowDroppedIDS.size(), 11u);
}

TEST_F(RollTest, PowerPointAmountsFollowTheBoxKind) {
  struct Range {
    BoxType kind;
    int min, max;
  };
  for (Range r : {Range{BoxType::SmallBox, 4, 15}, Range{BoxType::BigBox, 8, 40}, Range{BoxType::MegaBox, 15, 120}}) {
    state.boxType = r.kind;
    int low = 1000, high = 0;
    for (int i = 0; i < 3000; ++i) {
      // Only the starting character can take power points here, and once a box. Without clearing
      // the history the later rolls would add nothing and Last() would repeat one amount.
      state.historyDroppedPowerPoints.clear();
      state.Lock = true;
      roller.DropSystem();
      low = std::min(low, Last().countPowerPoints);
      high = std::max(high, Last().countPowerPoints);
    }
    EXPECT_EQ(low, r.min);
    EXPECT_EQ(high, r.max);
  }
}

}  // namespace
}  // namespace zark
