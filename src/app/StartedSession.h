#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/ScratchDataFolder.h"
#include "app/Session.h"

namespace zark::app {

// A game started on a copy of the player's data folder, so that nothing
// the start does (moving an unreadable save aside, repairs, a first record)
// or the command after it reaches the player's files.
struct SavedState {
  std::unique_ptr<ScratchDataFolder> scratch;  // outlives the session
  std::unique_ptr<Session> session;
};

// Nothing, with the reason on stderr after "zarkbox COMMAND: ", when the
// folder cannot be copied or its save does not read.
std::optional<SavedState> StartedSession(SessionOptions options, const char* command);

// For commands that only read the data folder: why there is nothing to read
// (no such folder, or one that cannot be used), found without making it.
std::optional<std::string> NothingToRead(const SessionOptions& options);

}  // namespace zark::app
