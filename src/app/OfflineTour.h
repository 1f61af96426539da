#pragma once

#include <ostream>
#include <string>

#include "app/Session.h"

namespace zark::app {

// What `zarkbox play` does without a display: a short session played on an
// offscreen window as a player would, tapping where the buttons are drawn
// (open a box and tap through it, open the trophy road, open the characters
// list), with a screenshot of each screen written to `folder`. A step the
// scene has no button for yet is skipped with a note. Runs on a fresh data
// folder unless the options name one. Returns the exit status.
int RunOfflineTour(SessionOptions options, const std::string& folder, std::ostream& out);

}  // namespace zark::app
