#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/catalogue/Catalogue.h"

namespace zark::testing {

// The figures of a crash loop.
struct CrashFigures {
  int kills = 0;
  int killsInSave = 0;  // kills that came while a save was asked for and not yet confirmed
  int saves = 0;    // saves the game confirmed before its kill
  int corrupt = 0;  // starts after a kill without a sound, loadable record
  int lost = 0;     // starts after a kill that came back behind the last confirmed save
  std::vector<std::string> problems;  // each corrupt or lost start, in words
};

// Runs the game's driver on one data folder, opening small boxes and saving
// (pause) after each, and kills it with SIGKILL `kills` times at random
// moments (start-up included). Every start is checked: the save loads, the
// record keeps its rules, and it is the last confirmed save or the one in
// flight at the kill.
CrashFigures RunCrashLoop(int kills, uint64_t seed, const Catalogue& catalogue);

}  // namespace zark::testing
