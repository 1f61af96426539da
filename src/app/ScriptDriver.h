#pragma once

#include <iosfwd>
#include <string>

#include "app/Session.h"

namespace zark::app {

// Runs the driver's commands from `in` against a started game, printing
// one JSON line per print and per handler value to `out`. Returns the exit
// status: 0 after `quit` or the end of input, 2 after a bad line (its
// message goes to `err`), 3 when the save of a quit failed (said on `err`).
// With `quitAtEnd`, the end of input quits (saving).
int RunScript(Session& session, std::istream& in, std::ostream& out, std::ostream& err, bool quitAtEnd);

}  // namespace zark::app
