/*
 * Prints the ledger's statistics as text. RunStats takes a session and a ledger from ReadLedger,
 * lets ReadStatistics work out the figures and then only lays them out, summing just the box
 * counts itself. The session serves solely to name the rarities.
 */
#include "app/StatsCommand.h"

#include <fmt/format.h>

#include <algorithm>
#include <iostream>

#include "app/HistoryCommand.h"
#include "game/ledger/Ledger.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"

namespace zark::app {

namespace {

// "from 2026-06-01 (0) to 2026-06-03 (+12), lowest 0, highest 14": what the
// panel's line shows on its axes.
std::string LineSummary(const std::vector<LedgerPoint>& line) {
  // front() and back() below need at least one point.
  if (line.empty()) return "none yet";
  // Both bounds start from the first value, not 0, so a line running from 5 to 9 has 5 as its
  // lowest. The points must be in time order, since the ends are taken as "from" and "to".
  int64_t low = line.front().value;
  int64_t high = low;
  for (const auto& point : line) {
    low = std::min(low, point.value);
    high = std::max(high, point.value);
  }
  return fmt::format("from {} ({}) to {} ({}), lowest {}, highest {}", line.front().time.substr(0, 10),
                     line.front().value, line.back().time.substr(0, 10), line.back().value, low, high);
}

}  // namespace

int RunStats(const SessionOptions& options, std::ostream& out) {
  auto reading = ReadLedger(options, "stats");
  if (!reading) return 1;
  // `reading` owns the session and the ledger, so it must stay alive as long as these are used.
  Session* session = reading->session.get();
  const Ledger& ledger = reading->ledger;
  const LedgerStatistics statistics = ReadStatistics(ledger);
  const LedgerTotals& totals = statistics.totals;
  int64_t boxes = 0;
  out << "Boxes opened:";
  for (const char* kind : {"small", "big", "mega"}) {
    // A kind that was never opened has no entry and prints as 0. The total covers the three kinds
    // listed here.
    const auto found = totals.boxesByKind.find(kind);
    const int64_t count = found == totals.boxesByKind.end() ? 0 : found->second;
    boxes += count;
    out << fmt::format("  {} {}", kind, count);
  }
  out << fmt::format("  ({} in all, {} with their odds)\n", boxes, totals.boxesWithOdds);
  out << "Items from boxes, received and expected from the odds recorded at each opening;\n"
         "luck: the share of the histories those odds could give with fewer, plus half of those with as many:\n";
  // Leaves the line open, so that a rarity's luck can follow on it; the caller writes the newline.
  const auto row = [&out](const std::string& label, int64_t received, double expected) {
    out << fmt::format("  {:<28}{:>8}  expected {:>12.4f}", label, received, expected);
  };
  const auto& rarities = session->game().controller().charactersRarity;
  for (const RarityFigures& figures : statistics.rarities) {
    const auto r = static_cast<size_t>(figures.rarity);
    // The rarity is an index into the controller's names; with 4 names, rarity 4 prints as "group
    // 4" instead of reading past the end.
    const std::string name = r < rarities.size() ? rarities[r] : "group " + std::to_string(r);
    row(name + " characters", figures.received, figures.expected);
    if (figures.possible) {
      // `luck` is a share from 0 to 1, so 0.5 prints as 50.0 %.
      out << fmt::format("  luck {:5.1f} % ({})", 100.0 * figures.luck, figures.luckExact ? "exact" : "approximate");
    }
    out << "\n";
  }
  row("star powers", totals.starPowers, totals.expectedStarPowers);
  out << "\n";
  row("gadgets", totals.gadgets, totals.expectedGadgets);
  out << "\n";
  out << fmt::format("Gems: spent {}, earned {}\n", totals.gemsSpent, totals.gemsEarned);
  out << fmt::format("Coins: spent {}, earned {}\n", totals.coinsSpent, totals.coinsEarned);
  out << "Trophies since the ledger began: " << LineSummary(statistics.trophies) << "\n";
  out << "Characters earned: " << LineSummary(statistics.characters) << "\n";
  return 0;
}

}  // namespace zark::app
