/*
 * Gives read-only commands a running game without touching the player's folder. StartedSession
 * copies the folder, points the options at the copy, opens a session and tests the save, and only
 * then starts: a start could set a bad save aside, and the test would then find nothing wrong.
 * NothingToRead answers beforehand whether there is a folder at all.
 */
#include "app/StartedSession.h"

#include <filesystem>
#include <iostream>
#include <string>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "game/state/PlayerDataList.h"
#include "game/state/SaveCodec.h"
#include "platform/UserFolders.h"

namespace zark::app {

namespace {

// Why the save file in `session`'s data folder cannot be used as it is, or
// nothing (also when there is none: a new player).
std::optional<std::string> SaveProblem(Session& session) {
  const std::string path = session.game().playerDataList().SavePath();
  if (!engine::FileExists(path)) return std::nullopt;
  auto read = engine::ReadFile(path, kMaxSaveBytes);
  if (!read.bytes) return read.error;
  DecodedSave decoded = DecodeSave(*read.bytes);
  if (decoded.error) return path + ": " + *decoded.error;
  if (decoded.records.empty()) return path + ": it holds no record";
  return std::nullopt;
}

}  // namespace

std::optional<SavedState> StartedSession(SessionOptions options, const char* command) {
  std::string folder;
  if (auto error = engine::DataFolder::ResolvePrivate(options.dataDir, platform::PerUserFolder(), folder, false)) {
    std::cerr << "zarkbox " << command << ": " << *error << "\n";
    return std::nullopt;
  }
  SavedState state;
  std::string error;
  state.scratch = ScratchDataFolder::Copy(folder, error);
  if (!state.scratch) {
    std::cerr << "zarkbox " << command << ": " << error << "\n";
    return std::nullopt;
  }
  // From here on the session knows only the copy, which is why the message below turns its paths
  // back into the player's own.
  options.dataDir = state.scratch->path();
  state.session = Session::Open(options);
  if (!state.session) return std::nullopt;
  if (auto problem = SaveProblem(*state.session)) {
    std::cerr << "zarkbox " << command << ": the save cannot be read (" << state.scratch->InOriginal(*problem)
              << "); it is left as it is\n";
    return std::nullopt;
  }
  // Done even when `verbose` was asked for, so the log of the start does not mix with the
  // command's messages.
  state.session->engine().log.SetEchoToStderr(false);
  state.session->game().Start();
  return state;
}

std::optional<std::string> NothingToRead(const SessionOptions& options) {
  std::string folder;
  // The final false asks for the path without making the folder; otherwise the test below would
  // find one that this call had just made.
  if (auto error = engine::DataFolder::ResolvePrivate(options.dataDir, platform::PerUserFolder(), folder, false))
    return error;
  std::error_code ec;
  // With an error code the test does not throw; a folder that cannot be examined counts as
  // missing.
  if (!std::filesystem::is_directory(folder, ec))
    return "there is no data folder at " + folder + " (nothing was played there)";
  return std::nullopt;
}

}  // namespace zark::app
