#pragma once

#include <string>
#include <vector>

#include "game/catalogue/Catalogue.h"
#include "support/HostileSaves.h"

namespace zark::testing {

// What starting the game on one hostile data folder did.
struct HostileOutcome {
  bool crashed = false;               // a non-zero exit, a signal or a sanitizer report
  bool used = false;                  // the started game holds the base record's progress
  bool repaired = false;              // used, but not as the file held it
  std::vector<std::string> failures;  // each broken expectation, in words
};

// Starts the zarkbox binary on a fresh folder holding `hostile` (twice, as
// its flow says) and checks: no crash or sanitizer report, a record that
// keeps the record's rules and that the game's own reader accepts, the use
// the case expects, every file not used kept byte for byte, the record
// surviving the restart.
HostileOutcome RunHostileCase(const HostileCase& hostile, const HostileBase& base, const Catalogue& catalogue);

}  // namespace zark::testing
