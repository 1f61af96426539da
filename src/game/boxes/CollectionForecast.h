#pragma once

#include <array>

#include "game/boxes/DropRollState.h"
#include "game/catalogue/Catalogue.h"
#include "game/state/PlayerData.h"

namespace zark {

// What a forecast starts from: everything about a collection the rolls of
// its boxes depend on, as counts.
struct ForecastStart {
  std::array<int, 7> locked{};      // characters boxes can give, by rarity value
  std::array<int, 7> lockedOnly{};  // locked but never given (they still turn their test on)
  int starPowers = 0;
  int gadgets = 0;
  int powerPoints = 0;  // earned characters that can take power points
  friend bool operator==(const ForecastStart&, const ForecastStart&) = default;
};

ForecastStart ForecastStartOf(const PlayerData& record, const Catalogue& catalogue);

// How many boxes of one kind, opened one after another, until every
// character boxes can give is earned, or none left can come from a box
// (a chromatic character comes only from the epic test, which is off once
// every epic is earned). The chain's state is the locked count of each
// rarity and the star powers and gadgets still to come: while there are
// some, their tests take rolls that would otherwise be drawn again. A
// character earned starts below the top level, so it can take power
// points, which sets the mega box's slots; it takes no star power or
// gadget, as they only come after upgrades, which boxes do not make.
//
// The state space grows with the star powers and gadgets to come; past
// `mostStates` the larger of the two counts (then, if need be, the other)
// is held as it is, as if it never ran out: while there are some, their
// tests only take rolls from characters, so the figures are then upper
// bounds (`upperBound`).
inline constexpr long long kForecastMostStates = 250'000;
struct CollectionForecast {
  double expectedBoxes = 0;
  long long medianBoxes = 0;     // the first count done with a chance of at least 50%
  long long ninetiethBoxes = 0;  // the same for 90%
  double expectedGems = 0;
  double completeChance = 1;  // the chance no character is left stranded
  // Characters are left that no box can give any more: the collection
  // cannot be completed from boxes.
  bool stranded = false;
  bool upperBound = false;  // the boxes are at most these
  // The points come from a distribution that leaves out at most this
  // chance (below 1e-9): they are exact unless the true chance of being
  // done at one lies within it of 50% or 90%.
  double leftOut = 0;
};

CollectionForecast ForecastCollection(BoxType kind, const ForecastStart& start,
                                      long long mostStates = kForecastMostStates);

// The last forecast of each box kind, worked out again only once the
// collection has changed what the rolls depend on.
class ForecastCache {
 public:
  const CollectionForecast& Of(BoxType kind, const ForecastStart& start);

 private:
  struct Entry {
    bool filled = false;
    ForecastStart start;
    CollectionForecast forecast;
  };
  std::array<Entry, 3> entries_;
};

}  // namespace zark
