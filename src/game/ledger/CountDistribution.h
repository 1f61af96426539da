#pragma once

#include <cstdint>
#include <vector>

namespace zark {

// The chances of a whole number of things: chance[k] is that of exactly
// `first + k`. Counts whose chance is below kNegligible of the whole are
// dropped from both ends, so sums over many boxes stay short.
struct CountDistribution {
  static constexpr double kNegligible = 1e-30;
  int64_t first = 0;
  std::vector<double> chance{1.0};  // nothing counted: 0 for certain

  // The chance of exactly `count`.
  double At(int64_t count) const;
  // The chance of fewer than `count`, plus half the chance of exactly
  // `count`: where a history with that count stands among all histories
  // the same odds could have given, from 0 (none fewer) to 1 (all fewer).
  double Percentile(int64_t count) const;
  double Mean() const;
};

// What each of `boxes` boxes bought at the same odds could hold: chance[k]
// of exactly k (the chances of k = 1, 2, ..., the rest is the chance of 0).
struct CountOddsGroup {
  std::vector<double> chanceOfCount;  // index 0 stands for a count of 1
  int64_t boxes = 0;
};

// The sum of two independent counts.
CountDistribution Convolve(const CountDistribution& a, const CountDistribution& b);
// The exact distribution of the total over every box of every group, each
// box independent of the others.
CountDistribution DistributionOfTotal(const std::vector<CountOddsGroup>& groups);

}  // namespace zark
