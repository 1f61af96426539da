/*
 * Tries save bytes out in a throwaway session. The decoding test comes first because it needs no
 * files; after it the bytes are written into a copied data folder between Open and Start, and the
 * notices left by that start decide the answer.
 */
#include "app/SaveTrial.h"

#include <filesystem>

#include "app/ScratchDataFolder.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "game/state/PlayerDataList.h"
#include "game/state/SaveCodec.h"
#include "platform/UserFolders.h"

namespace zark::app {

std::optional<std::string> SaveLoadProblem(const SessionOptions& options, const std::string& bytes) {
  DecodedSave decoded = DecodeSave(bytes);
  if (decoded.error) return *decoded.error;
  if (decoded.records.empty()) return std::string("it holds no record");
  std::string folder;
  if (auto error = engine::DataFolder::ResolvePrivate(options.dataDir, platform::PerUserFolder(), folder)) return error;
  std::string error;
  // Declared before the session, so it is destroyed after it and the folder is not removed under a
  // running game.
  auto scratch = ScratchDataFolder::Copy(folder, error);
  if (!scratch) return "it could not be tried: " + error;
  SessionOptions trial = options;
  trial.dataDir = scratch->path();
  trial.window.reset();  // tried unseen, even from a game in a window
  trial.verbose = false;
  auto session = Session::Open(trial);
  if (!session) return std::string("it could not be tried: the game cannot be set up");
  session->engine().log.SetEchoToStderr(false);
  PlayerDataList& list = session->game().playerDataList();
  // The copy of a new player's folder may have no save folder yet, and the write below needs one.
  std::filesystem::create_directories(list.SaveFolder());
  if (auto written = engine::WriteFileAtomic(list.SavePath(), bytes)) return "it could not be tried: " + *written;
  session->game().Start();
  // Other notices do not count against the bytes.
  for (SaveNotice notice : list.notices) {
    if (notice == SaveNotice::SetAside || notice == SaveNotice::RestoredFromBackup) {
      return std::string("the game sets it aside when it starts");
    }
  }
  return std::nullopt;
}

}  // namespace zark::app
