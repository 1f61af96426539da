#pragma once

#include <ostream>
#include <string>

#include "app/Session.h"

namespace zark::app {

// `zarkbox battles`: plays `count` battles (a whole number from 1 to
// kMostBattles; anything else is status 2) of battle type `type` (its
// index) through the battle screens, from the saved state on a copy of the
// data folder, and prints the outcomes seen beside the expected ones. Every
// board is checked against the record's change; a mismatch or a place
// after a defeat that is not a victory is counted and makes the status 1.
inline constexpr long long kMostBattles = 10'000'000;
int RunBattles(const SessionOptions& options, const std::string& type, const std::string& count, std::ostream& out);

}  // namespace zark::app
