/*
 * Works out the exact distribution of a total over many independent boxes. DistributionOfTotal
 * turns a group's odds into the distribution of one box, combines it with itself through Convolve
 * until it covers the group, and folds that into the total. Convolve trims its result and moves
 * `first` along, so an index k has to be read as the count `first + k`.
 */
#include "game/ledger/CountDistribution.h"

#include <algorithm>
#include <numeric>

namespace zark {

namespace {

// Both loops leave at least one entry, because Convolve sizes its result as a + b - 1 and needs
// non-empty inputs. The chances kept are not rescaled.
void Trim(CountDistribution& d) {
  const double whole = std::accumulate(d.chance.begin(), d.chance.end(), 0.0);
  const double floor = whole * CountDistribution::kNegligible;
  size_t end = d.chance.size();
  while (end > 1 && d.chance[end - 1] < floor) --end;
  size_t begin = 0;
  while (begin + 1 < end && d.chance[begin] < floor) ++begin;
  d.chance =
      std::vector<double>(d.chance.begin() + static_cast<long>(begin), d.chance.begin() + static_cast<long>(end));
  d.first += static_cast<int64_t>(begin);
}

}  // namespace

double CountDistribution::At(int64_t count) const {
  const int64_t k = count - first;
  return k < 0 || k >= static_cast<int64_t>(chance.size()) ? 0.0 : chance[static_cast<size_t>(k)];
}

double CountDistribution::Percentile(int64_t count) const {
  double fewer = 0;
  for (int64_t k = first; k < count && k - first < static_cast<int64_t>(chance.size()); ++k) fewer += At(k);
  return std::clamp(fewer + 0.5 * At(count), 0.0, 1.0);
}

double CountDistribution::Mean() const {
  double mean = 0;
  for (size_t k = 0; k < chance.size(); ++k) mean += chance[k] * static_cast<double>(first + static_cast<int64_t>(k));
  return mean;
}

CountDistribution Convolve(const CountDistribution& a, const CountDistribution& b) {
  CountDistribution sum;
  sum.first = a.first + b.first;
  sum.chance.assign(a.chance.size() + b.chance.size() - 1, 0.0);
  for (size_t i = 0; i < a.chance.size(); ++i) {
    if (a.chance[i] == 0) continue;
    for (size_t j = 0; j < b.chance.size(); ++j) sum.chance[i + j] += a.chance[i] * b.chance[j];
  }
  Trim(sum);
  return sum;
}

CountDistribution DistributionOfTotal(const std::vector<CountOddsGroup>& groups) {
  CountDistribution total;
  for (const CountOddsGroup& group : groups) {
    if (group.boxes <= 0) continue;
    CountDistribution one;
    one.chance.assign(group.chanceOfCount.size() + 1, 0.0);
    double some = 0;
    for (size_t k = 0; k < group.chanceOfCount.size(); ++k) {
      one.chance[k + 1] = std::clamp(group.chanceOfCount[k], 0.0, 1.0);
      some += one.chance[k + 1];
    }
    // Odds of {0.2, 0.05} become {0.75, 0.2, 0.05}: the rest goes to a count of 0.
    one.chance[0] = std::max(0.0, 1.0 - some);
    // The boxes of a group by doubling: a few convolutions for any number of them.
    CountDistribution many;
    // For 5 boxes (binary 101), `many` takes `one` at 1 box, `one` doubles to 2 and then 4, and
    // `many` takes those 4.
    for (int64_t left = group.boxes; left > 0; left >>= 1) {
      if (left & 1) many = Convolve(many, one);
      if (left > 1) one = Convolve(one, one);
    }
    total = Convolve(total, many);
  }
  return total;
}

}  // namespace zark
