#include "app/StatsCommand.h"

#include <fmt/format.h>

#include <iostream>

#include "game/ledger/Ledger.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"

namespace zark::app {

int RunStats(const SessionOptions& options, std::ostream& out) {
  // Opened, not started: the start would make a first record or move files.
  auto session = Session::Open(options);
  if (!session) return 1;
  Ledger ledger;
  if (auto error = ledger.OpenToRead(session->game().playerDataList().LedgerPath())) {
    std::cerr << "zarkbox stats: " << *error << "\n";
    return 1;
  }
  const LedgerTotals totals = ledger.Totals();
  int64_t boxes = 0;
  out << "Boxes opened:";
  for (const char* kind : {"small", "big", "mega"}) {
    const auto found = totals.boxesByKind.find(kind);
    const int64_t count = found == totals.boxesByKind.end() ? 0 : found->second;
    boxes += count;
    out << fmt::format("  {} {}", kind, count);
  }
  out << fmt::format("  ({} in all, {} with their odds)\n", boxes, totals.boxesWithOdds);
  out << "Items from boxes, received and expected from the odds recorded at each opening:\n";
  const auto row = [&out](const std::string& label, int64_t received, double expected) {
    out << fmt::format("  {:<28}{:>8}  expected {:>12.4f}\n", label, received, expected);
  };
  const auto& rarities = session->game().controller().charactersRarity;
  for (size_t r = 1; r < totals.characters.size(); ++r) {
    const std::string name = r < rarities.size() ? rarities[r] : "group " + std::to_string(r);
    row(name + " characters", totals.characters[r], totals.expectedCharacters[r]);
  }
  row("star powers", totals.starPowers, totals.expectedStarPowers);
  row("gadgets", totals.gadgets, totals.expectedGadgets);
  out << fmt::format("Gems: spent {}, earned {}\n", totals.gemsSpent, totals.gemsEarned);
  out << fmt::format("Coins: spent {}, earned {}\n", totals.coinsSpent, totals.coinsEarned);
  return 0;
}

}  // namespace zark::app
