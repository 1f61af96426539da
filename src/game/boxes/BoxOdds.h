#pragma once

#include <array>
#include <vector>

#include "game/boxes/DropRollState.h"
#include "game/catalogue/Catalogue.h"
#include "game/state/PlayerData.h"

namespace zark {

// Exact odds of one roll, redraws included: the chance that a roll made
// from a box's starting state ends in each outcome.
struct RollOdds {
  std::array<double, 7> character{};  // by rarity value; 1-6 can occur
  double starPower = 0;
  double gadget = 0;
  double powerPoints = 0;
  double nothing = 0;  // a power-point roll with no character to take them
};

// Exact odds of a whole box for a player's collection.
struct BoxOdds {
  RollOdds roll;  // the box's first roll
  double atLeastOneCharacter = 0;
  double expectedItems = 0;
  std::array<double, 7> expectedCharacters{};
  // The chance that the box holds exactly k characters of each rarity
  // (k = 0 .. kMaxCharactersOfARarity): what the luck of a ledger is
  // measured against, since a mega box can hold more than one.
  static constexpr size_t kMaxCharactersOfARarity = 3;
  std::array<std::array<double, kMaxCharactersOfARarity + 1>, 7> charactersOfRarity{};
  double expectedStarPowers = 0;
  double expectedGadgets = 0;
  double expectedPowerPointItems = 0;
  double expectedCoinItems = 0;
};

// The fewest and most slots a box of `kind` can have, coins included: a
// small or big box may get one more, and each of a mega box's first three
// specials earns it one (a mega box with no roll gets none).
struct SlotRange {
  int fewest = 0;
  int most = 0;
};
SlotRange SlotsOf(BoxType kind, int canTakePowerPoints);

// What a box's rolls depend on, as counts: it never matters which
// candidate is taken, only how many remain. The table holds the thresholds
// the locked flags leave on.
struct RollCounts {
  DropRollState table;
  std::array<int, 7> characters{};  // character candidates by rarity value
  int starPowers = 0;
  int gadgets = 0;
  int powerPoints = 0;  // characters that can take power points
  bool lock = false;
};

// One way a box can change a collection: the new characters by rarity,
// the star powers and gadgets it gave, and the way's probability.
struct CollectionOutcome {
  std::array<int, 7> characters{};
  int starPowers = 0;
  int gadgets = 0;
  double probability = 0;
};

// Every way one box can change the collection from `counts`, once each,
// following the same slots and rolls as the odds.
std::vector<CollectionOutcome> BoxCollectionOutcomes(BoxType kind, const RollCounts& counts);

// Computed from the chance table, the locked characters and the candidates,
// following every branch of the box's slots; nothing is sampled.
BoxOdds ComputeBoxOdds(BoxType kind, const PlayerData& record, const Catalogue& catalogue);
BoxOdds ComputeBoxOdds(BoxType kind, const RollCounts& counts);

}  // namespace zark
