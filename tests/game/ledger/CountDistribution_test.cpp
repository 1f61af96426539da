#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/ledger/CountDistribution.h"
#include "support/CaseName.h"

namespace zark {
namespace {

// Boxes bought at known chances of each count, and the distribution of
// their total worked out by trying every way they could have fallen.
struct TotalCase {
  std::string name;
  std::vector<CountOddsGroup> groups;
};

std::map<int64_t, double> ByEnumeration(const std::vector<CountOddsGroup>& groups) {
  std::vector<std::vector<double>> boxes;  // chance of 0, 1, 2, ... for each single box
  for (const auto& group : groups) {
    std::vector<double> one{1.0};
    for (double c : group.chanceOfCount) {
      one.push_back(c);
      one[0] -= c;
    }
    for (int64_t b = 0; b < group.boxes; ++b) boxes.push_back(one);
  }
  std::map<int64_t, double> total;
  std::function<void(size_t, int64_t, double)> walk = [&](size_t box, int64_t sum, double chance) {
    if (box == boxes.size()) {
      total[sum] += chance;
      return;
    }
    for (size_t k = 0; k < boxes[box].size(); ++k) walk(box + 1, sum + static_cast<int64_t>(k), chance * boxes[box][k]);
  };
  walk(0, 0, 1.0);
  return total;
}

class TotalOfBoxes : public ::testing::TestWithParam<TotalCase> {};

TEST_P(TotalOfBoxes, IsTheDistributionOfEveryWayTheBoxesCouldFall) {
  const auto expected = ByEnumeration(GetParam().groups);
  const CountDistribution total = DistributionOfTotal(GetParam().groups);
  double fewer = 0;
  for (int64_t count = -1; count <= 12; ++count) {
    const double exactly = expected.count(count) ? expected.at(count) : 0.0;
    EXPECT_NEAR(total.At(count), exactly, 1e-12) << "a total of " << count;
    // Below the count, plus half of those on it.
    EXPECT_NEAR(total.Percentile(count), fewer + exactly / 2, 1e-12) << "the luck of a total of " << count;
    fewer += exactly;
  }
}

INSTANTIATE_TEST_SUITE_P(CountDistribution, TotalOfBoxes,
                         ::testing::Values(TotalCase{"no box", {}}, TotalCase{"one box, at most one", {{{0.3}, 1}}},
                                           TotalCase{"boxes of different odds",
                                                     {{{0.3}, 1}, {{0.5, 0.2}, 1}, {{0.1, 0.0, 0.05}, 2}}},
                                           TotalCase{"many boxes at the same odds", {{{0.25, 0.05}, 7}}},
                                           TotalCase{"a box that always gives one", {{{1.0}, 2}, {{0.4}, 3}}},
                                           TotalCase{"a group of no boxes", {{{0.5}, 0}, {{0.2}, 2}}}),
                         testing::CaseName());

// Two fair coins, by hand: none 1/4, one 1/2, two 1/4.
TEST(CountDistribution, TwoFairCoinsByHand) {
  const CountDistribution total = DistributionOfTotal({{{0.5}, 2}});
  EXPECT_DOUBLE_EQ(total.Percentile(0), 0.125);
  EXPECT_DOUBLE_EQ(total.Percentile(1), 0.5);
  EXPECT_DOUBLE_EQ(total.Percentile(2), 0.875);
  EXPECT_DOUBLE_EQ(total.Percentile(3), 1.0) << "more than can happen is beyond every history";
  EXPECT_DOUBLE_EQ(total.Mean(), 1.0);
}

// Many boxes: the total of 20,000 boxes at 1 in 100 is binomial, worked out
// here from its own formula; the far tails are dropped, the body is not.
TEST(CountDistribution, ManyBoxesMatchTheBinomialFormula) {
  const int64_t n = 20000;
  const double p = 0.01;
  const CountDistribution total = DistributionOfTotal({{{p}, n}});
  for (int64_t k : {150, 190, 200, 215, 260}) {
    const double logChance = std::lgamma(n + 1.0) - std::lgamma(k + 1.0) - std::lgamma(n - k + 1.0) +
                             static_cast<double>(k) * std::log(p) + static_cast<double>(n - k) * std::log1p(-p);
    EXPECT_NEAR(total.At(k) / std::exp(logChance), 1.0, 1e-9) << k;
  }
  EXPECT_NEAR(total.Mean(), 200.0, 1e-9);
  EXPECT_LT(total.chance.size(), 1000u) << "the tails below any chance that matters are dropped";
}

}  // namespace
}  // namespace zark
