#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "app/Session.h"

namespace zark::app {

// One of the save's commands: "export" (with the ledger when asked) or
// "import" with `file`, "reset"
// (asked on `in` unless `yes`), "list", or "restore" with `generation`.
struct SaveCommand {
  std::string action;
  std::string file;
  std::string generation;
  bool yes = false;
  bool withLedger = false;  // export: the ledger too, beside the file
};

// Runs it on the save of the data folder. A save is only ever replaced by
// one the game was seen to load, and the one replaced is kept first as the
// newest generation. 0 when done, 1 when refused (nothing changed), 2 for a
// command asked wrongly.
int RunSave(const SessionOptions& options, const SaveCommand& command, std::istream& in, std::ostream& out);

}  // namespace zark::app
