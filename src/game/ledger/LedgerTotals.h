#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace zark {

// What the whole ledger adds up to, summed by SQLite.
struct LedgerTotals {
  std::map<std::string, int64_t> boxesByKind;  // "small", "big", "mega"
  // Items received from boxes, and what the odds recorded at each opening
  // expected, summed over the boxes.
  std::array<int64_t, 7> characters{};  // by rarity group
  std::array<double, 7> expectedCharacters{};
  int64_t starPowers = 0;
  double expectedStarPowers = 0;
  int64_t gadgets = 0;
  double expectedGadgets = 0;
  int64_t boxesWithOdds = 0;  // boxes filed before odds were kept expect nothing
  // Currencies over every entry, with the coins and gems boxes held.
  int64_t gemsSpent = 0;
  int64_t gemsEarned = 0;
  int64_t coinsSpent = 0;
  int64_t coinsEarned = 0;
};

}  // namespace zark
