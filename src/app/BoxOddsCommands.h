#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "app/Session.h"

namespace zark::app {

// `zarkbox odds`: the exact odds of each box kind (or of one, "small",
// "big" or "mega") for the collection saved in the data folder.
int RunOdds(const SessionOptions& options, const std::string& box, std::ostream& out);

// `zarkbox simulate`: opens `count` boxes of one kind, each from the saved
// state (which is left unchanged), and prints what came out beside the
// exact odds.
int RunSimulate(const SessionOptions& options, const std::string& box, long long count, std::ostream& out);

}  // namespace zark::app
