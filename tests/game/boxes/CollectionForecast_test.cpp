#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/boxes/BoxOdds.h"
#include "game/boxes/BoxRules.h"
#include "game/boxes/CollectionForecast.h"
#include "game/startup/RecordSetup.h"
#include "support/CaseName.h"
#include "support/FixtureCatalogue.h"

namespace zark {
namespace {

constexpr int kLegendary = 5;
constexpr int kMythic = 4;

// Worked by hand from the chance table: the share of the draw each test
// takes, and the power-point share left when both draws pass every test.
constexpr double kDraws = DropRollState::kScale + 1.0;
constexpr double kLegendaryWidth = DropRollState::kLegendaryChance + 1.0;
constexpr double kMythicWidth = DropRollState::kMythicChance + 1.0;  // from 0 while the legendary test is off
const double kPowerPointShare =
    (kDraws - DropRollState::kStarPowerChance - 1) / kDraws * (kDraws - DropRollState::kGadgetChance - 1) / kDraws;

// The chance of a roll taking `width` when the tests on take `on` in all
// (star powers and gadgets have no candidate, so they are drawn again).
double PerRoll(double width, double on) { return (width / kDraws) / (on / kDraws + kPowerPointShare); }

// A small or big box has one roll fewer than its base slots, or one more
// with the extra slot; its first special ends it. `q` the chance of the
// outcome wanted, `special` of any special.
double FirstSpecial(BoxType kind, double q, double special) {
  const int base = RulesOf(kind).baseSlots;
  const double noExtra = std::pow(1 - kExtraSlotChance, base);
  auto within = [&](int rolls) { return q * (1 - std::pow(1 - special, rolls)) / special; };
  return noExtra * within(base - 1) + (1 - noExtra) * within(base);
}

double SmallBox(double q, double special) { return FirstSpecial(BoxType::SmallBox, q, special); }

// A mega box with `rolls` rolls and one locked character.
double MegaBox(double q, int rolls) { return 1 - std::pow(1 - q, rolls); }

// The first n with a chance of at least `share` of `needed` successes of
// chance p each box.
long long Point(double p, int needed, double share) {
  for (long long n = 1;; ++n) {
    double fewer = 0;  // P(fewer than `needed` successes in n boxes)
    for (int k = 0; k < needed; ++k) {
      const double m = static_cast<double>(n);
      fewer += std::exp(std::lgamma(m + 1) - std::lgamma(k + 1.0) - std::lgamma(m - k + 1) + k * std::log(p) +
                        (m - k) * std::log1p(-p));
    }
    if (1 - fewer >= share) return n;
  }
}

// The first n with a chance of at least `share` of being done, for a
// chain of two stages: a first box moves on with `bl` or `bm` (or ends it
// at once with `direct`), then the next comes with `afterL` or `afterM`.
long long TwoStagePoint(double bl, double bm, double afterL, double afterM, double share, double direct = 0) {
  double both = 1, mythicLeft = 0, legendaryLeft = 0, done = 0;
  for (long long n = 1;; ++n) {
    done += mythicLeft * afterL + legendaryLeft * afterM + both * direct;
    mythicLeft = mythicLeft * (1 - afterL) + both * bl;
    legendaryLeft = legendaryLeft * (1 - afterM) + both * bm;
    both *= 1 - bl - bm - direct;
    if (done >= share) return n;
  }
}

struct ForecastCase {
  std::string name;
  BoxType kind;
  std::array<int, 7> locked;
  int powerPoints;
  double expectedBoxes;  // worked by hand; infinite when never
  double perBox;         // 0 unless the boxes are alike: each gives one with this chance
  int needed;
  double completeChance = 1;
  long long median = 0;  // worked by hand where the boxes are not alike
  long long ninetieth = 0;
};

double LegendarySmall() {
  const double q = PerRoll(kLegendaryWidth, kLegendaryWidth);
  return SmallBox(q, q);
}

// Legendary and mythic locked: a box gives one of them, then the other
// is alone, its test widened when the legendary one is off.
struct BothSmall {
  double l = PerRoll(kLegendaryWidth, kMythicWidth), m = PerRoll(kMythicWidth - kLegendaryWidth, kMythicWidth);
  double bl = SmallBox(l, l + m), bm = SmallBox(m, l + m);
  double mythicAlone = SmallBox(PerRoll(kMythicWidth, kMythicWidth), PerRoll(kMythicWidth, kMythicWidth));
  double legendaryAlone = LegendarySmall();
  double Expected() const { return 1 / (bl + bm) + bl / (bl + bm) / mythicAlone + bm / (bl + bm) / legendaryAlone; }
  long long Point(double share) const { return TwoStagePoint(bl, bm, mythicAlone, legendaryAlone, share); }
};

double LegendaryMega(int rolls) { return MegaBox(PerRoll(kLegendaryWidth, kLegendaryWidth), rolls); }

std::array<int, 7> Locked(int legendary, int mythic = 0) {
  std::array<int, 7> l{};
  l[kLegendary] = legendary;
  l[kMythic] = mythic;
  return l;
}

// One epic and one chromatic: the epic test gives either, half and half;
// the legendary test is on for the chromatic one but has no candidate.
constexpr int kEpic = 3;
constexpr int kChromatic = 6;
std::array<int, 7> EpicAndChromatic() {
  std::array<int, 7> l{};
  l[kEpic] = l[kChromatic] = 1;
  return l;
}
double EpicAndChromaticBoxes() {
  const double epicWidth = DropRollState::kEpicChance - DropRollState::kLegendaryChance;
  const double either = SmallBox(PerRoll(epicWidth, epicWidth), PerRoll(epicWidth, epicWidth));
  // After the chromatic one, the epic test spans from 0 and its chromatic half is drawn again.
  const double half = (DropRollState::kEpicChance + 1.0) / 2;
  return 1 / either + 0.5 / SmallBox(PerRoll(half, half), PerRoll(half, half));
}

class ForecastTest : public ::testing::TestWithParam<ForecastCase> {};

TEST_P(ForecastTest, MatchesTheHandWorkedChain) {
  const ForecastCase& c = GetParam();
  ForecastStart start;
  start.locked = c.locked;
  start.powerPoints = c.powerPoints;
  const CollectionForecast f = ForecastCollection(c.kind, start);
  EXPECT_NEAR(f.completeChance, c.completeChance, 1e-9);
  EXPECT_NEAR(f.expectedBoxes, c.expectedBoxes, 1e-6 * c.expectedBoxes);
  EXPECT_NEAR(f.expectedGems, c.expectedBoxes * RulesOf(c.kind).gemPrice, 1e-6 * c.expectedBoxes * 80);
  EXPECT_LE(f.medianBoxes, f.ninetiethBoxes);
  if (c.perBox > 0) {
    EXPECT_EQ(f.medianBoxes, Point(c.perBox, c.needed, 0.5));
    EXPECT_EQ(f.ninetiethBoxes, Point(c.perBox, c.needed, 0.9));
  }
  if (c.median > 0) {
    EXPECT_EQ(f.medianBoxes, c.median);
    EXPECT_EQ(f.ninetiethBoxes, c.ninetieth);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Chains, ForecastTest,
    ::testing::Values(ForecastCase{"nothing locked", BoxType::BigBox, Locked(0), 3, 0, 0, 0},
                      ForecastCase{"one legendary, small box", BoxType::SmallBox, Locked(1), 1, 1 / LegendarySmall(),
                                   LegendarySmall(), 1},
                      ForecastCase{"two legendaries, one a small box at most", BoxType::SmallBox, Locked(2), 1,
                                   2 / LegendarySmall(), LegendarySmall(), 2},
                      // The two stages leave at different rates, so the distribution is not
                      // a binomial one.
                      ForecastCase{"legendary and mythic share the draw", BoxType::SmallBox, Locked(1, 1), 1,
                                   BothSmall().Expected(), 0, 0, 1, BothSmall().Point(0.5), BothSmall().Point(0.9)},
                      ForecastCase{"mega box with no one to take power points has no roll", BoxType::MegaBox, Locked(1),
                                   0, 0, 0, 0, 0},
                      ForecastCase{"chromatic stranded when the epic comes first", BoxType::SmallBox,
                                   EpicAndChromatic(), 1, EpicAndChromaticBoxes(), 0, 0, 0.5},
                      ForecastCase{"mega box with two rolls", BoxType::MegaBox, Locked(1), 2, 1 / LegendaryMega(2),
                                   LegendaryMega(2), 1},
                      ForecastCase{"mega box at its most rolls", BoxType::MegaBox, Locked(1), 12, 1 / LegendaryMega(5),
                                   LegendaryMega(5), 1}),
    testing::CaseName());

// One legendary locked and one star power or gadget still to come. While
// the item is there its test takes rolls, and a small or big box that
// gives it gives no legendary; once it is taken its test is drawn again.
struct ItemCase {
  std::string name;
  BoxType kind;
  bool starPower;  // else a gadget
};

class ItemToComeTest : public ::testing::TestWithParam<ItemCase> {};

TEST_P(ItemToComeTest, IsTakenOnceAndThenDrawnAgain) {
  const ItemCase& c = GetParam();
  // One attempt of a roll: the legendary test, the star-power test on the
  // rest of draw a, the gadget test on b, and power points.
  const double legendary = kLegendaryWidth / kDraws;
  const double starPower = (DropRollState::kStarPowerChance + 1.0 - kLegendaryWidth) / kDraws;
  const double pastA = (kDraws - DropRollState::kStarPowerChance - 1) / kDraws;
  const double gadget = pastA * (DropRollState::kGadgetChance + 1.0) / kDraws;
  const double powerPoints = pastA - gadget;
  const double item = c.starPower ? starPower : gadget;
  // The roll's chances with the item still to come, and once it is taken.
  const double l = legendary / (legendary + item + powerPoints), s = item / (legendary + item + powerPoints);
  const double alone = legendary / (legendary + powerPoints);
  // A box from the start: done (the legendary given), or only the item
  // taken; then each box gives the legendary with `after`. A mega box for
  // one character has one roll, and a special earns it one more.
  double done, itemOnly, after;
  if (RulesOf(c.kind).slotPerSpecial) {
    done = l + s * alone;
    itemOnly = s * (1 - alone);
    after = alone;
  } else {
    done = FirstSpecial(c.kind, l, l + s);
    itemOnly = FirstSpecial(c.kind, s, l + s);
    after = FirstSpecial(c.kind, alone, alone);
  }

  ForecastStart start;
  start.locked = Locked(1);
  start.powerPoints = 1;
  (c.starPower ? start.starPowers : start.gadgets) = 1;
  const CollectionForecast f = ForecastCollection(c.kind, start);
  const double expected = (1 + itemOnly / after) / (done + itemOnly);
  EXPECT_NEAR(f.expectedBoxes, expected, 1e-9 * expected);
  EXPECT_NEAR(f.completeChance, 1, 1e-12);
  EXPECT_FALSE(f.stranded);
  EXPECT_EQ(f.medianBoxes, TwoStagePoint(itemOnly, 0, after, 0, 0.5, done));
  EXPECT_EQ(f.ninetiethBoxes, TwoStagePoint(itemOnly, 0, after, 0, 0.9, done));
}

INSTANTIATE_TEST_SUITE_P(Items, ItemToComeTest,
                         ::testing::Values(ItemCase{"star power, small box", BoxType::SmallBox, true},
                                           ItemCase{"gadget, small box", BoxType::SmallBox, false},
                                           ItemCase{"gadget, big box", BoxType::BigBox, false},
                                           ItemCase{"star power, mega box", BoxType::MegaBox, true},
                                           ItemCase{"gadget, mega box", BoxType::MegaBox, false}),
                         testing::CaseName());

// Past its budget of states the forecast holds the star powers, then the
// gadgets, as if they never ran out, and says its figures are upper
// bounds: the exact ones are no larger.
TEST(ForecastBoundTest, HoldingStarPowersAndGadgetsGivesUpperBounds) {
  ForecastStart start;
  start.locked = Locked(1, 1);
  start.locked[kEpic] = 1;
  start.powerPoints = 2;
  start.starPowers = 4;
  start.gadgets = 3;
  // 2 * 2 * 2 character states, 5 star-power and 4 gadget counts: 160 in
  // all. 100 holds the star powers (64 left), 20 the gadgets too.
  for (BoxType kind : {BoxType::SmallBox, BoxType::BigBox, BoxType::MegaBox}) {
    const CollectionForecast exact = ForecastCollection(kind, start);
    EXPECT_FALSE(exact.upperBound);
    const CollectionForecast* below = &exact;
    CollectionForecast bounds[2];
    for (int held = 0; held < 2; ++held) {
      const CollectionForecast& bound = bounds[held] = ForecastCollection(kind, start, held == 0 ? 100 : 20);
      EXPECT_TRUE(bound.upperBound);
      EXPECT_GE(bound.expectedBoxes, below->expectedBoxes);
      EXPECT_GE(bound.medianBoxes, below->medianBoxes);
      EXPECT_GE(bound.ninetiethBoxes, below->ninetiethBoxes);
      EXPECT_NEAR(bound.completeChance, exact.completeChance, 1e-9);
      below = &bound;
    }
    // A small or big box that gives a star power or a gadget gives nothing
    // else, so holding them costs boxes.
    if (!RulesOf(kind).slotPerSpecial) {
      EXPECT_GT(bounds[1].expectedBoxes, exact.expectedBoxes + 1);
    }
  }
}

// The box outcomes the chain is built from, beside the odds enumerated
// item by item: the same characters, star powers and gadgets on average
// and the same chance of a character.
struct OutcomesCase {
  std::string name;
  BoxType kind;
  std::array<int, 7> characters;
  int starPowers, gadgets, powerPoints;
};

class BoxOutcomesTest : public ::testing::TestWithParam<OutcomesCase> {};

TEST_P(BoxOutcomesTest, AgreeWithTheEnumeratedOdds) {
  const OutcomesCase& c = GetParam();
  RollCounts counts;
  counts.characters = c.characters;
  counts.starPowers = c.starPowers;
  counts.gadgets = c.gadgets;
  counts.powerPoints = c.powerPoints;
  for (int r = 0; r < 7; ++r) {
    if (c.characters[r] > 0) counts.table.*kLockedFlagOfRarity[r] = true;
  }
  ApplyChanceTable(counts.table);
  const BoxOdds odds = ComputeBoxOdds(c.kind, counts);
  double total = 0, any = 0, starPowers = 0, gadgets = 0;
  std::array<double, 7> expected{};
  for (const CollectionOutcome& o : BoxCollectionOutcomes(c.kind, counts)) {
    total += o.probability;
    bool character = false;
    for (int r = 0; r < 7; ++r) {
      EXPECT_LE(o.characters[r], c.characters[r]) << "rarity " << r;
      expected[r] += o.probability * o.characters[r];
      character = character || o.characters[r] > 0;
    }
    EXPECT_LE(o.starPowers, c.starPowers);
    EXPECT_LE(o.gadgets, c.gadgets);
    starPowers += o.probability * o.starPowers;
    gadgets += o.probability * o.gadgets;
    if (character) any += o.probability;
  }
  EXPECT_NEAR(total, 1, 1e-12);
  EXPECT_NEAR(any, odds.atLeastOneCharacter, 1e-12);
  for (int r = 0; r < 7; ++r) EXPECT_NEAR(expected[r], odds.expectedCharacters[r], 1e-12) << "rarity " << r;
  EXPECT_NEAR(starPowers, odds.expectedStarPowers, 1e-12);
  EXPECT_NEAR(gadgets, odds.expectedGadgets, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxOutcomesTest,
    ::testing::Values(
        OutcomesCase{"small box, two of each", BoxType::SmallBox, {0, 2, 2, 2, 2, 2, 2}, 0, 0, 3},
        OutcomesCase{"big box with star powers and gadgets", BoxType::BigBox, {0, 1, 0, 1, 0, 1, 1}, 2, 1, 4},
        OutcomesCase{"big box with no one to take power points", BoxType::BigBox, {0, 1, 1, 0, 0, 0, 0}, 0, 0, 0},
        OutcomesCase{"mega box, one of each spent within the box", BoxType::MegaBox, {0, 1, 1, 1, 1, 1, 1}, 0, 0, 2},
        OutcomesCase{"mega box at its most slots", BoxType::MegaBox, {0, 3, 3, 3, 3, 3, 3}, 0, 0, 9},
        OutcomesCase{"mega box with star powers and gadgets", BoxType::MegaBox, {0, 2, 0, 1, 0, 0, 1}, 1, 2, 3},
        OutcomesCase{"mega box with no one to take power points", BoxType::MegaBox, {0, 2, 2, 2, 2, 2, 2}, 0, 0, 0}),
    testing::CaseName());

// The panel's cache answers as a fresh forecast does, and works it out
// again once the start changes.
TEST(ForecastCacheTest, FollowsTheStart) {
  ForecastStart one;
  one.locked = Locked(1);
  one.powerPoints = 2;
  ForecastStart two = one;
  two.locked = Locked(1, 1);
  ForecastCache cache;
  for (const ForecastStart& start : {one, two, one}) {
    for (BoxType kind : {BoxType::SmallBox, BoxType::MegaBox}) {
      const CollectionForecast fresh = ForecastCollection(kind, start);
      const CollectionForecast& cached = cache.Of(kind, start);
      EXPECT_EQ(cached.expectedBoxes, fresh.expectedBoxes);
      EXPECT_EQ(cached.ninetiethBoxes, fresh.ninetiethBoxes);
    }
  }
}

// The start counts what the roll counts: locked characters of the box
// rarities, the locked commons that only turn a test on, and the earned
// characters that can take power points.
TEST(ForecastStartTest, CountsTheCollectionAsTheRollSeesIt) {
  std::vector<std::vector<std::string>> groups(7);
  for (int g = 0; g < 7; ++g) {
    for (int j = 0; j < 2; ++j) groups[g].push_back("g" + std::to_string(g) + "c" + std::to_string(j));
  }
  const Catalogue catalogue = testing::FixtureCatalogue(groups);
  PlayerData record = CreateFirstRecord(catalogue);
  for (auto& c : record.characterDB_) c.earned = false;
  record.characterDB_[0].earned = true;     // a common
  record.characterDB_[2].earned = true;     // a rare
  record.characterDB_[2].nowStrength = 11;  // at the top: no power points
  record.characterDB_[4].earned = true;     // a super rare
  const ForecastStart start = ForecastStartOf(record, catalogue);
  EXPECT_EQ(start.locked[0], 0);
  EXPECT_EQ(start.lockedOnly[0], 1);
  EXPECT_EQ(start.locked[1], 1);
  EXPECT_EQ(start.locked[2], 1);
  EXPECT_EQ(start.locked[3], 2);
  EXPECT_EQ(start.powerPoints, 2);
}

}  // namespace
}  // namespace zark
