#include "game/boxes/CollectionForecast.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "game/boxes/BoxOdds.h"
#include "game/boxes/BoxRules.h"
#include "game/boxes/DropRoller.h"

namespace zark {

namespace {

constexpr int kFirstRarity = 1;  // rarity 0 is never rolled
constexpr int kRarities = 7;
// A state counts what is still to come: characters by rarity, then the
// star powers and the gadgets.
constexpr int kStarPowers = kRarities;
constexpr int kGadgets = kRarities + 1;
constexpr int kCounts = kRarities + 2;
// The distribution stops here even if 90% is not reached.
constexpr long long kMostBoxes = 10'000'000;
// The chance the distribution leaves out at its 90% point, at most.
constexpr double kTailLeftOut = 1e-9;
// A state left with less than this is dropped from the distribution (and
// counted as left out): it saves most of the work on states the chain has
// all but left, and all of them together hold far less than kTailLeftOut.
constexpr double kDroppedBelow = 1e-15;

using Counts = std::array<int, kCounts>;

// The most specials one box can give: a special locks a small or big box,
// and the third special locks a mega box. Larger counts still to come
// roll alike.
constexpr int MostSpecialsPerBox(BoxType kind) {
  return RulesOf(kind).slotPerSpecial ? MegaSlots::kSpecialsWithSlot : 1;
}
// The most power-point items one box can take; more characters that can
// take them roll alike.
constexpr int MostRolls(BoxType kind) {
  const BoxRules& rules = RulesOf(kind);
  return rules.slotPerSpecial ? rules.baseSlots - 1 + MegaSlots::kSpecialsWithSlot : rules.baseSlots;
}

// The states as one index, count by count; every transition goes to a
// lower index, so expectations fill in increasing order.
class StateSpace {
 public:
  explicit StateSpace(const Counts& top) : top_(top) {
    for (int r = kFirstRarity; r < kCounts; ++r) {
      stride_[r] = size_;
      size_ *= top[r] + 1;
    }
  }
  int size() const { return size_; }
  Counts At(int index) const {
    Counts l{};
    for (int r = kFirstRarity; r < kCounts; ++r) {
      l[r] = index % (top_[r] + 1);
      index /= top_[r] + 1;
    }
    return l;
  }
  // The counts below the star powers are the characters.
  bool NoCharacterLeft(int index) const { return index % stride_[kStarPowers] == 0; }
  int IndexOf(const Counts& l) const {
    int index = 0;
    for (int r = kFirstRarity; r < kCounts; ++r) index += l[r] * stride_[r];
    return index;
  }

 private:
  Counts top_;
  Counts stride_{};
  int size_ = 1;
};

RollCounts CountsAt(const ForecastStart& start, const Counts& l) {
  RollCounts c;
  int earned = 0;
  for (int r = 0; r < kRarities; ++r) {
    c.characters[r] = l[r];
    earned += start.locked[r] - l[r];
    if (l[r] + start.lockedOnly[r] > 0) c.table.*kLockedFlagOfRarity[r] = true;
  }
  ApplyChanceTable(c.table);
  c.starPowers = l[kStarPowers];
  c.gadgets = l[kGadgets];
  c.powerPoints = start.powerPoints + earned;
  return c;
}

// The chain. States whose counts cap to the same key roll the same box,
// so they share its moves: each a fixed step down the index, with its
// chance, side by side in flat arrays. A state is done when no box can
// give it a character: its moves are then left out, star powers and
// gadgets still to come or not.
struct Chain {
  std::vector<int> keyOf;      // by state
  std::vector<double> stay;    // by key: the chance a box changes nothing
  std::vector<int> firstMove;  // key k's moves are [firstMove[k], firstMove[k + 1])
  std::vector<int> step;
  std::vector<double> probability;
  int states() const { return static_cast<int>(keyOf.size()); }
  double Stay(int i) const { return stay[keyOf[i]]; }
  int FirstMove(int i) const { return firstMove[keyOf[i]]; }
  int EndMove(int i) const { return firstMove[keyOf[i] + 1]; }
  bool Done(int i) const { return FirstMove(i) == EndMove(i); }
};

// `heldAt`: for the star powers and the gadgets, the count at which a box
// that gives one leaves the count as it is (-1: none).
Chain ChainOf(BoxType kind, const ForecastStart& start, const StateSpace& space, const Counts& heldAt) {
  // The key as one index: each capped count, then the power points, then
  // whether the star powers and the gadgets are held.
  const int most = MostSpecialsPerBox(kind);
  size_t keyCount = (MostRolls(kind) + 1) * 4;
  for (int r = kFirstRarity; r < kCounts; ++r) keyCount *= most + 1;
  std::vector<int> keys(keyCount, -1);
  Chain chain;
  chain.keyOf.reserve(space.size());
  for (int i = 0; i < space.size(); ++i) {
    const Counts l = space.At(i);
    RollCounts counts = CountsAt(start, l);
    Counts key{};
    const int pp = std::min(counts.powerPoints, MostRolls(kind));
    int keyIndex = pp;
    for (int r = kFirstRarity; r < kCounts; ++r) {
      key[r] = std::min(l[r], most);
      keyIndex = keyIndex * (most + 1) + key[r];
    }
    const bool heldStarPowers = l[kStarPowers] == heldAt[kStarPowers];
    const bool heldGadgets = l[kGadgets] == heldAt[kGadgets];
    keyIndex = keyIndex * 4 + (heldStarPowers ? 2 : 0) + (heldGadgets ? 1 : 0);
    int& id = keys[keyIndex];
    const bool added = id < 0;
    if (added) id = static_cast<int>(chain.stay.size());
    chain.keyOf.push_back(id);
    if (!added) continue;
    std::copy_n(key.begin(), kRarities, counts.characters.begin());
    // A count held is as large within a box as it is now.
    counts.starPowers = heldStarPowers ? std::min(start.starPowers, most) : key[kStarPowers];
    counts.gadgets = heldGadgets ? std::min(start.gadgets, most) : key[kGadgets];
    counts.powerPoints = pp;
    const std::vector<CollectionOutcome> outcomes = BoxCollectionOutcomes(kind, counts);
    const bool done = std::none_of(outcomes.begin(), outcomes.end(), [](const CollectionOutcome& o) {
      return std::any_of(o.characters.begin(), o.characters.end(), [](int given) { return given > 0; });
    });
    chain.firstMove.push_back(static_cast<int>(chain.step.size()));
    chain.stay.push_back(done ? 1 : 0);
    if (done) continue;
    for (const CollectionOutcome& o : outcomes) {
      Counts given{};
      std::copy(o.characters.begin(), o.characters.end(), given.begin());
      given[kStarPowers] = heldStarPowers ? 0 : o.starPowers;
      given[kGadgets] = heldGadgets ? 0 : o.gadgets;
      const int step = space.IndexOf(given);
      if (step == 0) {
        chain.stay.back() += o.probability;
      } else {
        chain.step.push_back(step);
        chain.probability.push_back(o.probability);
      }
    }
  }
  chain.firstMove.push_back(static_cast<int>(chain.step.size()));
  return chain;
}

// The chance of being done within n boxes, from the chain made uniform: a
// box moves with the same chance `rate` from every state (what a state
// would not move by stays put instead), so after n boxes the chain has made
// a binomial number of uniform steps, and the chance of being done after k
// steps is worked out once for every k. Steps beyond the last worked out
// count as that one, so the chance is exact but for the binomial tail past
// it and the states dropped, kept below kTailLeftOut at the 90% point.
class DoneWithin {
 public:
  DoneWithin(const Chain& chain, int first) : chain_(chain), now_(chain.states(), 0.0), next_(now_.size()) {
    for (double stay : chain.stay) rate_ = std::max(rate_, 1 - stay);
    now_[first] = 1;
    done_.push_back(DoneNow());
  }
  double rate() const { return rate_; }
  // Works out the uniform steps up to `k`.
  void StepTo(long long k) {
    while (static_cast<long long>(done_.size()) <= k) {
      std::fill(next_.begin(), next_.end(), 0.0);
      // Plain pointers: this loop is most of the work, and stays quick in
      // unoptimised builds too.
      const double* now = now_.data();
      double* next = next_.data();
      const int* step = chain_.step.data();
      const double* probability = chain_.probability.data();
      for (int i = 0; i < chain_.states(); ++i) {
        if (now[i] == 0) continue;
        if (now[i] < kDroppedBelow && !chain_.Done(i)) {
          dropped_ += now[i];
          continue;
        }
        const double leave = now[i] / rate_;
        next[i] += now[i] - (1 - chain_.Stay(i)) * leave;
        for (int m = chain_.FirstMove(i), end = chain_.EndMove(i); m < end; ++m) {
          next[i - step[m]] += leave * probability[m];
        }
      }
      std::swap(now_, next_);
      done_.push_back(DoneNow());
    }
  }
  long long steps() const { return static_cast<long long>(done_.size()) - 1; }
  double lastDone() const { return done_.back(); }
  double dropped() const { return dropped_; }
  // At least the chance of being done within n boxes; `tail` gets the
  // binomial chance of more steps than worked out.
  double Within(long long n, double* tail = nullptr) const {
    const long long last = steps();
    if (rate_ >= 1) {
      if (tail) *tail = n > last ? 1 : 0;
      return done_[static_cast<size_t>(std::min(n, last))];
    }
    double sum = 0, weights = 0;
    const double nd = static_cast<double>(n);
    double logWeight = nd * std::log1p(-rate_);  // k = 0
    const double odds = std::log(rate_) - std::log1p(-rate_);
    for (long long k = 0; k <= std::min(n, last); ++k) {
      if (k > 0) logWeight += std::log((nd - static_cast<double>(k) + 1) / static_cast<double>(k)) + odds;
      const double w = std::exp(logWeight);
      sum += w * done_[static_cast<size_t>(k)];
      weights += w;
    }
    const double beyond = std::max(0.0, 1 - weights);
    if (tail) *tail = beyond;
    return sum + beyond * lastDone();
  }
  // The first n with at least the chance `share` of being done.
  long long Point(double share) const {
    if (Within(kMostBoxes) < share) return kMostBoxes;
    long long low = 0, high = kMostBoxes;
    while (low < high) {
      const long long mid = low + (high - low) / 2;
      if (Within(mid) >= share) {
        high = mid;
      } else {
        low = mid + 1;
      }
    }
    return low;
  }

 private:
  double DoneNow() const {
    double sum = 0;
    for (int i = 0; i < chain_.states(); ++i) sum += chain_.Done(i) ? now_[i] : 0.0;
    return sum;
  }

  const Chain& chain_;
  double rate_ = 0;
  double dropped_ = 0;
  std::vector<double> now_, next_;
  std::vector<double> done_;  // by uniform steps
};

}  // namespace

ForecastStart ForecastStartOf(const PlayerData& record, const Catalogue& catalogue) {
  PlayerData scratch = record;
  DropRollState state;
  engine::Random unused(0);
  DropRoller roller(state, scratch, catalogue, unused);
  roller.ResetForBox();
  ForecastStart start;
  for (int r = kFirstRarity; r < kRarities; ++r) start.locked[r] = roller.CharacterCandidates(r);
  for (int r = 0; r < kRarities; ++r) start.lockedOnly[r] = state.countLockedZarkers[r] - start.locked[r];
  start.starPowers = roller.StarPowerCandidates();
  start.gadgets = roller.GadgetCandidates();
  start.powerPoints = roller.PowerPointCandidates();
  return start;
}

CollectionForecast ForecastCollection(BoxType kind, const ForecastStart& start, long long mostStates) {
  CollectionForecast forecast;
  Counts top{};
  std::copy(start.locked.begin(), start.locked.end(), top.begin());
  top[kStarPowers] = start.starPowers;
  top[kGadgets] = start.gadgets;
  // Too many states: the larger of the two counts is held (at one, where
  // a box that gives one leaves it), then if need be the other.
  long long characterStates = 1;
  for (int r = kFirstRarity; r < kRarities; ++r) characterStates *= top[r] + 1;
  auto states = [&] { return characterStates * (top[kStarPowers] + 1) * (top[kGadgets] + 1); };
  Counts heldAt;
  heldAt.fill(-1);
  const bool starPowersFirst = top[kStarPowers] >= top[kGadgets];
  for (int d : {starPowersFirst ? kStarPowers : kGadgets, starPowersFirst ? kGadgets : kStarPowers}) {
    if (states() <= mostStates || top[d] <= 1) continue;
    top[d] = 1;
    heldAt[d] = 1;
  }
  forecast.upperBound = heldAt[kStarPowers] >= 0 || heldAt[kGadgets] >= 0;
  const StateSpace space(top);
  const Chain chain = ChainOf(kind, start, space, heldAt);

  // A state is done when no box can give it a character: every character
  // earned, or the rest stranded (a chromatic one once no epic is locked).
  // Moves go to lower indices, so E = (1 + sum p E') / (1 - stay) and the
  // chance of ending complete fill in increasing order.
  std::vector<double> expected(chain.states(), 0.0), complete(chain.states(), 0.0);
  for (int i = 0; i < chain.states(); ++i) {
    if (chain.Done(i)) {
      complete[i] = space.NoCharacterLeft(i) ? 1 : 0;
      continue;
    }
    double sum = 1, reach = 0;
    for (int m = chain.FirstMove(i), end = chain.EndMove(i); m < end; ++m) {
      sum += chain.probability[m] * expected[i - chain.step[m]];
      reach += chain.probability[m] * complete[i - chain.step[m]];
    }
    expected[i] = sum / (1 - chain.Stay(i));
    complete[i] = reach / (1 - chain.Stay(i));
  }
  const int first = space.IndexOf(top);
  forecast.expectedBoxes = expected[first];
  forecast.completeChance = complete[first];
  forecast.expectedGems = forecast.expectedBoxes * RulesOf(kind).gemPrice;
  if (chain.Done(first)) {
    forecast.stranded = !space.NoCharacterLeft(first);
    return forecast;
  }

  // Enough uniform steps to reach 90%, then as many as the binomial at the
  // 90% point needs for its tail past them to stay below kTailLeftOut.
  DoneWithin within(chain, first);
  while (within.lastDone() < 0.9 && within.steps() < kMostBoxes) within.StepTo(2 * within.steps() + 16);
  for (;;) {
    forecast.ninetiethBoxes = within.Point(0.9);
    double tail = 0;
    within.Within(forecast.ninetiethBoxes, &tail);
    forecast.leftOut = tail + within.dropped();
    if (forecast.leftOut <= kTailLeftOut || within.steps() >= forecast.ninetiethBoxes) break;
    // Well past the binomial's mean, by its spread.
    const double mean = within.rate() * static_cast<double>(forecast.ninetiethBoxes);
    within.StepTo(std::max(within.steps() + 16, static_cast<long long>(mean + 8 * std::sqrt(mean) + 16)));
  }
  forecast.medianBoxes = within.Point(0.5);
  return forecast;
}

const CollectionForecast& ForecastCache::Of(BoxType kind, const ForecastStart& start) {
  Entry& entry = entries_[static_cast<size_t>(kind)];
  if (!entry.filled || !(entry.start == start)) {
    entry = {true, start, ForecastCollection(kind, start)};
  }
  return entry.forecast;
}

}  // namespace zark
