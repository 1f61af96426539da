#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/ledger/CountDistribution.h"
#include "game/ledger/LedgerTotals.h"

namespace zark {

class Ledger;

// The queries behind the statistics, as SQLite runs them; kept here so the
// benchmarks time exactly these.
namespace ledgerqueries {
// The chances of each count of characters of each rarity, and the expected
// counts, of every box, box by box: the boxes are grouped by their odds as
// they are read.
inline constexpr const char* kCharacterCountOdds =
    "SELECT event, outcome, chance FROM odds"
    " WHERE outcome GLOB 'box.characters.*' OR outcome GLOB 'box.expectedCharacters.*' ORDER BY event";
// The time of each event that changed the trophies, and the sum after it.
inline constexpr const char* kRunningTrophies =
    "SELECT time, SUM(trophies) OVER (ORDER BY id) FROM events WHERE trophies != 0 ORDER BY id";
// The time of each character earned, and how many there were by then.
inline constexpr const char* kRunningCharacters =
    "SELECT events.time, COUNT(*) OVER (ORDER BY items.event, items.slot) FROM items"
    " JOIN events ON events.id = items.event WHERE items.type = 'character' ORDER BY items.event, items.slot";
}  // namespace ledgerqueries

// The boxes grouped by the odds of each count of characters of each rarity
// group they were bought at.
struct LedgerCountOdds {
  std::array<std::vector<CountOddsGroup>, 7> byRarity;
  // Of those, the boxes filed with only the expected count: taken as the
  // chance of one, which is exact for a box that holds one special item at
  // most (small, big) and only approximate for a mega box.
  std::array<int64_t, 7> boxesWithoutCounts{};
};

// A point of a running sum: the time of the event that changed it (as
// filed) and the sum after that event.
struct LedgerPoint {
  std::string time;
  int64_t value = 0;
  friend bool operator==(const LedgerPoint&, const LedgerPoint&) = default;
};

// The characters of one rarity group received from boxes, against the odds
// recorded at each opening.
struct RarityFigures {
  int rarity = 0;
  int64_t received = 0;
  double expected = 0;  // exact: the sum of each box's expectation
  // Where the player stands among every history those odds could have
  // given (CountDistribution::Percentile), from the exact distribution of
  // the total; 0.5 when no box could give one.
  double luck = 0.5;
  bool luckExact = true;  // false when some box was filed without its count odds
  bool possible = false;  // some box could give one
};

// Every figure of the statistics panel and of `zarkbox stats`.
struct LedgerStatistics {
  LedgerTotals totals;
  std::vector<RarityFigures> rarities;  // groups 1..6
  std::vector<LedgerPoint> trophies;    // the running trophy change since the ledger began
  std::vector<LedgerPoint> characters;  // the running count of characters earned
};

// At most `points` points of a running sum, evenly spread over it, the last one kept.
std::vector<LedgerPoint> ThinOut(const std::vector<LedgerPoint>& line, size_t points);

// Reads and works out every figure; `points` caps the points of each line.
LedgerStatistics ReadStatistics(const Ledger& ledger, size_t points = 60);

}  // namespace zark
