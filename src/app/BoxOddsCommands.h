#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "app/Session.h"

namespace zark::app {

// Both commands read the save without ever changing the data folder; a
// save that does not read is an error (status 1).

// `zarkbox odds`: the exact odds of each box kind (or of one, "small",
// "big" or "mega") for the collection saved in the data folder, and the
// forecast of the boxes until the collection is complete.
int RunOdds(const SessionOptions& options, const std::string& box, std::ostream& out);

// `zarkbox simulate`: opens `count` boxes of one kind (a whole number from
// 1 to kMostSimulatedBoxes; anything else is status 2), each from the saved
// state, and prints what came out beside the exact odds.
inline constexpr long long kMostSimulatedBoxes = 100'000'000;
int RunSimulate(const SessionOptions& options, const std::string& box, const std::string& count, std::ostream& out);

// `zarkbox simulate-collections`: from the saved state, `count` times (1 to
// kMostSimulatedCollections), opens boxes of one kind until every character
// boxes can give is earned, and prints how many it took beside the forecast.
inline constexpr long long kMostSimulatedCollections = 1'000'000;
int RunSimulateCollections(const SessionOptions& options, const std::string& box, const std::string& count,
                           std::ostream& out);

}  // namespace zark::app
