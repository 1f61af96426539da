/*
 * Compares what the ledger says was received with what the odds allowed. CharacterCountOdds
 * gathers boxes with equal odds into groups by rarity, and ReadStatistics turns each group list
 * into a distribution of totals and finds where the received count stands in it. The running sums
 * are read separately and thinned to a given number of points. Grouping keeps the work small,
 * since a group costs only a few convolutions however many boxes it holds.
 */
#include "game/ledger/LedgerStatistics.h"

#include <array>
#include <map>
#include <optional>

#include "game/ledger/Ledger.h"
#include "game/ledger/LedgerRows.h"

namespace zark {

namespace {

constexpr size_t kCounts = kLedgerMostCharactersOfARarity;
using Chances = std::array<double, kCounts>;

// The digit at `at` of an outcome's name ("box.characters.R.K"), when it is
// one below `limit`.
std::optional<size_t> Digit(const std::string& text, size_t at, size_t limit) {
  if (at >= text.size() || text[at] < '0' || text[at] > '9') return std::nullopt;
  const auto digit = static_cast<size_t>(text[at] - '0');
  return digit < limit ? std::optional<size_t>(digit) : std::nullopt;
}

// One box's rows as they are read.
struct BoxOddsRows {
  std::array<Chances, 7> counts{};
  std::array<double, 7> expected{};
  bool hasCounts = false;
};

}  // namespace

LedgerCountOdds Ledger::CharacterCountOdds() const {
  LedgerCountOdds odds;
  if (!db_) return odds;
  // Boxes bought at the same odds are one group: a collection changes them
  // only when it grows.
  std::array<std::map<Chances, int64_t>, 7> withCounts;
  std::array<std::map<double, int64_t>, 7> withoutCounts;
  BoxOddsRows box;
  int64_t event = -1;
  // Files a finished box under its odds for each rarity and clears it for the next. Exact counts
  // win over the expected number, and a rarity with no chance at all is left out.
  const auto fileBox = [&] {
    for (size_t r = 0; r < 7; ++r) {
      if (box.hasCounts) {
        if (box.counts[r] != Chances{}) ++withCounts[r][box.counts[r]];
      } else if (box.expected[r] > 0) {
        ++withoutCounts[r][box.expected[r]];
      }
    }
    box = {};
  };
  const std::string counts = "box.characters.";
  const std::string expected = "box.expectedCharacters.";
  EachLedgerRow(db_, ledgerqueries::kCharacterCountOdds, [&](sqlite3_stmt* s) {
    // A new event id closes the box before it, so the rows of one event must come together. The
    // first row files a still empty box, which adds nothing.
    if (const int64_t next = sqlite3_column_int64(s, 0); next != event) {
      fileBox();
      event = next;
    }
    const std::string outcome = LedgerText(s, 1);
    const double chance = sqlite3_column_double(s, 2);
    // The three characters after the prefix are a digit, a dot and a digit, so the rarity is at
    // offset 0 and the count at offset 2.
    if (outcome.starts_with(counts) && outcome.size() == counts.size() + 3) {
      const auto rarity = Digit(outcome, counts.size(), 7);
      // The limit lets counts up to kCounts through, and a count of 0 is skipped below because its
      // chance is the remainder of the others.
      const auto count = Digit(outcome, counts.size() + 2, kCounts + 1);
      if (rarity && count && *count > 0) {
        box.counts[*rarity][*count - 1] = chance;
        box.hasCounts = true;
      }
    } else if (outcome.starts_with(expected) && outcome.size() == expected.size() + 1) {
      if (const auto rarity = Digit(outcome, expected.size(), 7)) box.expected[*rarity] = chance;
    }
  });
  // No later row closes the last box, so it is filed here.
  fileBox();
  for (size_t r = 0; r < 7; ++r) {
    for (const auto& [chances, boxes] : withCounts[r]) {
      odds.byRarity[r].push_back({std::vector<double>(chances.begin(), chances.end()), boxes});
    }
    for (const auto& [chance, boxes] : withoutCounts[r]) {
      // With only an expected number on file, it stands in as the chance of exactly one character.
      // These boxes are counted so that the result can be marked as not exact.
      odds.byRarity[r].push_back({{chance}, boxes});
      odds.boxesWithoutCounts[r] += boxes;
    }
  }
  return odds;
}

std::vector<LedgerPoint> Ledger::RunningSum(const char* sql) const {
  std::vector<LedgerPoint> line;
  if (!db_) return line;
  EachLedgerRow(db_, sql, [&](sqlite3_stmt* s) { line.push_back({LedgerText(s, 0), sqlite3_column_int64(s, 1)}); });
  return line;
}

std::vector<LedgerPoint> ThinOut(const std::vector<LedgerPoint>& line, size_t points) {
  if (line.size() <= points || points == 0) return line;
  std::vector<LedgerPoint> thin;
  thin.reserve(points);
  // The i-th of `points` takes the point i/(points-1) of the way along.
  for (size_t i = 0; i < points; ++i) {
    // Eleven points thinned to three take 0, 1 * 10 / 2 = 5 and 10, so both ends are kept. A
    // single point takes the latest and avoids dividing by zero.
    const size_t at = points == 1 ? line.size() - 1 : i * (line.size() - 1) / (points - 1);
    thin.push_back(line[at]);
  }
  return thin;
}

LedgerStatistics ReadStatistics(const Ledger& ledger, size_t points) {
  LedgerStatistics statistics;
  statistics.totals = ledger.Totals();
  const LedgerCountOdds odds = ledger.CharacterCountOdds();
  for (int r = 1; r < 7; ++r) {
    const auto index = static_cast<size_t>(r);
    RarityFigures& figures = statistics.rarities.emplace_back();
    figures.rarity = r;
    figures.received = statistics.totals.characters[index];
    figures.expected = statistics.totals.expectedCharacters[index];
    figures.luckExact = odds.boxesWithoutCounts[index] == 0;
    const CountDistribution total = DistributionOfTotal(odds.byRarity[index]);
    // False when the total is certain to be 0. Percentile would then give 0.5 for nothing
    // received, as if there had been any luck to measure.
    figures.possible = total.first > 0 || total.chance.size() > 1;
    if (figures.possible) figures.luck = total.Percentile(figures.received);
  }
  statistics.trophies = ThinOut(ledger.RunningSum(ledgerqueries::kRunningTrophies), points);
  statistics.characters = ThinOut(ledger.RunningSum(ledgerqueries::kRunningCharacters), points);
  return statistics;
}

}  // namespace zark
