#pragma once

#include <set>
#include <string>

namespace zark {

// The hostile-save cases the game does not yet start soundly, by what goes
// wrong today. A listed case still runs and its failures are printed; once
// it passes, the corpus test fails until it leaves this list, so the list
// only shrinks as the load is mended.
inline const std::set<std::string> kHostileSavesKnownFailures = {};

}  // namespace zark
