#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/catalogue/Catalogue.h"

namespace zark {

class PlayerDataList;

// Why the game would not load these bytes as its save, or nothing when it
// would: they are tried in a start of the game on a copy of the data folder.
using SaveLoadCheck = std::function<std::optional<std::string>(const std::string& bytes)>;

// What a move of the save in or out came to: nothing when it was done, else
// which step refused it and the reason (in English, for the log and the
// command line). A refused move changes nothing.
struct SaveTransferProblem {
  enum class Step { NoSave, Unreadable, DoesNotLoad, NotWritten, LedgerNotWritten };
  Step step;
  std::string detail;
};
using SaveTransferResult = std::optional<SaveTransferProblem>;

// The save's ways in and out, for the settings and `zarkbox save` alike.
// Writes the save file, checked to load, to `file`; with `withLedger` the
// ledger too, to `file` + ".ledger.db".
SaveTransferResult ExportSave(PlayerDataList& list, const SaveLoadCheck& check, const std::string& file,
                              bool withLedger);
// Puts `file` in place of the save once it is seen to load; the save it
// replaces is kept first as the newest generation.
SaveTransferResult ImportSave(PlayerDataList& list, const SaveLoadCheck& check, const std::string& file);
// Puts a new player's first record in place of the save, the replaced one kept.
SaveTransferResult ResetSave(PlayerDataList& list, const Catalogue& catalogue);

// The ledger's copy beside an exported save.
std::string LedgerExportPath(const std::string& file);

}  // namespace zark
