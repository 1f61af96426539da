#include "game/ledger/LedgerStatistics.h"

#include "game/ledger/Ledger.h"
#include "game/ledger/LedgerRows.h"

namespace zark {

LedgerCountOdds Ledger::CharacterCountOdds() const {
  LedgerCountOdds odds;
  if (!db_) return odds;
  const auto add = [&odds](int rarity, std::vector<double> chances, int64_t boxes) {
    if (rarity >= 0 && rarity < 7) odds.byRarity[static_cast<size_t>(rarity)].push_back({std::move(chances), boxes});
  };
  EachLedgerRow(db_, ledgerqueries::kCharacterCountOdds, [&](sqlite3_stmt* s) {
    add(sqlite3_column_int(s, 0),
        {sqlite3_column_double(s, 1), sqlite3_column_double(s, 2), sqlite3_column_double(s, 3)},
        sqlite3_column_int64(s, 4));
  });
  EachLedgerRow(db_, ledgerqueries::kCharacterExpectationsWithoutCounts, [&](sqlite3_stmt* s) {
    const int rarity = sqlite3_column_int(s, 0);
    const int64_t boxes = sqlite3_column_int64(s, 2);
    add(rarity, {sqlite3_column_double(s, 1)}, boxes);
    if (rarity >= 0 && rarity < 7) odds.boxesWithoutCounts[static_cast<size_t>(rarity)] += boxes;
  });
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
    figures.possible = total.first > 0 || total.chance.size() > 1;
    if (figures.possible) figures.luck = total.Percentile(figures.received);
  }
  statistics.trophies = ThinOut(ledger.RunningSum(ledgerqueries::kRunningTrophies), points);
  statistics.characters = ThinOut(ledger.RunningSum(ledgerqueries::kRunningCharacters), points);
  return statistics;
}

}  // namespace zark
