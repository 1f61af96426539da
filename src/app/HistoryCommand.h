#pragma once

#include <ostream>
#include <string>

#include "app/Session.h"

namespace zark::app {

struct HistoryOptions {
  std::string kind;   // empty: every kind
  std::string since;  // empty: from the first entry
  bool json = false;
};

// Prints the player's ledger, oldest entry first, as text or as one JSON
// array. Nothing in the data folder changes.
int RunHistory(const SessionOptions& options, const HistoryOptions& history, std::ostream& out);

}  // namespace zark::app
