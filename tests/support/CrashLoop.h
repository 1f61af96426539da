#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/catalogue/Catalogue.h"

namespace zark::testing {

// The figures of a crash loop.
struct CrashFigures {
  int kills = 0;
  int killsInSave = 0;    // kills that came while a save was asked for and not yet confirmed
  int saves = 0;          // saves the game confirmed before its kill (a pause answered)
  int acknowledged = 0;   // changes the game showed done (a record printed after an action)
  int corrupt = 0;        // starts after a kill without a sound, loadable record
  int lost = 0;           // starts after a kill that came back behind a change acknowledged a second before it
  int disagreements = 0;  // starts after a kill whose ledger tells another story than the save
  std::vector<std::string> problems;  // each corrupt, lost or disagreeing start, in words
};

// Runs the game's driver on one data folder, opening boxes, playing battles
// and a minigame, exchanging, claiming and buying, sometimes saving by a
// pause, and kills it with SIGKILL `kills` times at random moments
// (start-up included). Every start is checked: the save loads, the record
// keeps its rules, it holds every change acknowledged more than a second
// before the kill, and the ledger holds the same boxes, battles and
// currency movements as the save.
CrashFigures RunCrashLoop(int kills, uint64_t seed, const Catalogue& catalogue);

}  // namespace zark::testing
