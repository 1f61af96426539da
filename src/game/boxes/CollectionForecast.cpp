#include "game/boxes/CollectionForecast.h"

#include <algorithm>
#include <map>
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
// A box gives at most this many characters, so larger counts roll alike.
constexpr int kMostCharactersPerBox = MegaSlots::kSpecialsWithSlot;
// Nor takes more power-point items than its most slots.
constexpr int kMostSlots = 9;
// The distribution stops here even if 90% is not reached.
constexpr long long kMostBoxes = 10'000'000;

using Locked = std::array<int, kRarities>;

// The states as one index, rarity by rarity; every transition goes to a
// lower index, so expectations fill in increasing order.
class StateSpace {
 public:
  explicit StateSpace(const Locked& top) : top_(top) {
    for (int r = kFirstRarity; r < kRarities; ++r) size_ *= top[r] + 1;
  }
  int size() const { return size_; }
  Locked At(int index) const {
    Locked l{};
    for (int r = kFirstRarity; r < kRarities; ++r) {
      l[r] = index % (top_[r] + 1);
      index /= top_[r] + 1;
    }
    return l;
  }
  int IndexOf(const Locked& l) const {
    int index = 0;
    for (int r = kRarities - 1; r >= kFirstRarity; --r) index = index * (top_[r] + 1) + l[r];
    return index;
  }

 private:
  Locked top_;
  int size_ = 1;
};

RollCounts CountsAt(const ForecastStart& start, const Locked& l) {
  RollCounts c;
  int earned = 0;
  for (int r = 0; r < kRarities; ++r) {
    c.characters[r] = l[r];
    earned += start.locked[r] - l[r];
    if (l[r] + start.lockedOnly[r] > 0) c.table.*kLockedFlagOfRarity[r] = true;
  }
  ApplyChanceTable(c.table);
  c.starPowers = start.starPowers;
  c.gadgets = start.gadgets;
  c.powerPoints = start.powerPoints + earned;
  return c;
}

struct Transition {
  int to;
  double probability;
};

struct State {
  double stay = 0;  // the chance a box gives nothing new
  std::vector<Transition> moves;
};

std::vector<State> Chain(BoxType kind, const ForecastStart& start, const StateSpace& space) {
  // Counts above what one box can use give the same box; the outcomes are
  // worked out once per capped key.
  std::map<std::pair<Locked, int>, std::map<Locked, double>> outcomes;
  std::vector<State> states(space.size());
  for (int i = 0; i < space.size(); ++i) {
    const Locked l = space.At(i);
    RollCounts counts = CountsAt(start, l);
    Locked key{};
    for (int r = 0; r < kRarities; ++r) key[r] = std::min(l[r], kMostCharactersPerBox);
    const int pp = std::min(counts.powerPoints, kMostSlots);
    auto [it, added] = outcomes.try_emplace({key, pp});
    if (added) {
      counts.characters = key;
      counts.powerPoints = pp;
      it->second = BoxCharacterOutcomes(kind, counts);
    }
    for (const auto& [given, p] : it->second) {
      Locked to = l;
      for (int r = 0; r < kRarities; ++r) to[r] -= given[r];
      const int target = space.IndexOf(to);
      if (target == i) {
        states[i].stay += p;
      } else {
        states[i].moves.push_back({target, p});
      }
    }
  }
  return states;
}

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

CollectionForecast ForecastCollection(BoxType kind, const ForecastStart& start) {
  CollectionForecast forecast;
  forecast.exact = start.starPowers == 0 && start.gadgets == 0;
  const StateSpace space(start.locked);
  const std::vector<State> states = Chain(kind, start, space);

  // A state is done when no box can change it: every character earned, or
  // the rest stranded (a chromatic one once no epic is locked). Done states
  // come first, so E = (1 + sum p E') / (1 - stay) and the chance of ending
  // complete fill in increasing order.
  std::vector<double> expected(states.size(), 0.0), complete(states.size(), 0.0);
  complete[0] = 1;
  for (size_t i = 1; i < states.size(); ++i) {
    if (states[i].moves.empty()) continue;
    double sum = 1, reach = 0;
    for (const Transition& t : states[i].moves) {
      sum += t.probability * expected[t.to];
      reach += t.probability * complete[t.to];
    }
    expected[i] = sum / (1 - states[i].stay);
    complete[i] = reach / (1 - states[i].stay);
  }
  const int first = space.IndexOf(start.locked);
  forecast.expectedBoxes = expected[first];
  forecast.completeChance = complete[first];
  forecast.expectedGems = forecast.expectedBoxes * RulesOf(kind).gemPrice;

  // The distribution: the chance of each state after each box, until the
  // done states hold 90%.
  std::vector<double> now(states.size(), 0.0), next(states.size(), 0.0);
  now[first] = 1;
  auto done = [&] {
    double sum = 0;
    for (size_t i = 0; i < states.size(); ++i) sum += states[i].moves.empty() ? now[i] : 0.0;
    return sum;
  };
  long long boxes = 0;
  for (double d = done(); d < 0.9 && boxes < kMostBoxes; d = done()) {
    std::fill(next.begin(), next.end(), 0.0);
    for (size_t i = 0; i < states.size(); ++i) {
      if (now[i] == 0) continue;
      next[i] += now[i] * (states[i].moves.empty() ? 1.0 : states[i].stay);
      for (const Transition& t : states[i].moves) next[t.to] += now[i] * t.probability;
    }
    std::swap(now, next);
    ++boxes;
    if (forecast.medianBoxes == 0 && done() >= 0.5) forecast.medianBoxes = boxes;
  }
  forecast.ninetiethBoxes = boxes;
  return forecast;
}

}  // namespace zark
