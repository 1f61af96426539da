#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "app/ScratchDataFolder.h"
#include "app/Session.h"
#include "game/ledger/Ledger.h"

namespace zark::app {

struct HistoryOptions {
  std::string kind;   // empty: every kind
  std::string since;  // empty: from the first entry
  bool json = false;
};

// Prints the player's ledger, oldest entry first, as text or as one JSON
// array. Nothing in the data folder changes.
int RunHistory(const SessionOptions& options, const HistoryOptions& history, std::ostream& out);

// The ledger of the player's data folder opened to read, with the game
// (not started) for its texts. Both work on a copy of the folder, so that
// reading writes nothing there, not even the log.
struct LedgerReading {
  std::unique_ptr<ScratchDataFolder> scratch;  // outlives the session and the ledger
  std::unique_ptr<Session> session;
  Ledger ledger;
};

// Nothing, after one message on stderr ("zarkbox COMMAND: ..."), when
// there is no ledger to read or it cannot be read.
std::unique_ptr<LedgerReading> ReadLedger(const SessionOptions& options, const char* command);

}  // namespace zark::app
