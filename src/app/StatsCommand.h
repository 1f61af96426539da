#pragma once

#include <ostream>

#include "app/Session.h"

namespace zark::app {

// Prints what the player's ledger adds up to: boxes by kind, the items of
// the boxes against the expectation of the odds recorded at each opening,
// and the currencies spent and earned. Nothing in the data folder changes.
int RunStats(const SessionOptions& options, std::ostream& out);

}  // namespace zark::app
