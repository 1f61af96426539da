/*
 * Moves the save out to a file, in from a file, or back to a first record. Each function runs its
 * steps in order and returns at the first failure with that step's name; an empty result means
 * success. Import and reset share Replace, so both put bytes in place through PlayerDataList.
 */
#include "game/startup/SaveTransfer.h"

#include "engine/storage/Files.h"
#include "game/ledger/Ledger.h"
#include "game/startup/RecordSetup.h"
#include "game/state/PlayerDataList.h"
#include "game/state/SaveCodec.h"

namespace zark {

namespace {

using Step = SaveTransferProblem::Step;

SaveTransferResult Problem(Step step, std::string detail) { return SaveTransferProblem{step, std::move(detail)}; }

SaveTransferResult Replace(PlayerDataList& list, const std::string& bytes) {
  if (auto error = list.ReplaceSave(bytes)) return Problem(Step::NotWritten, *error);
  return std::nullopt;
}

}  // namespace

std::string LedgerExportPath(const std::string& file) { return file + ".ledger.db"; }

SaveTransferResult ExportSave(PlayerDataList& list, const SaveLoadCheck& check, const std::string& file,
                              bool withLedger) {
  const std::string path = list.SavePath();
  if (!engine::FileExists(path)) return Problem(Step::NoSave, "there is no save yet at " + path);
  auto read = engine::ReadFile(path, kMaxSaveBytes);
  if (!read.bytes) return Problem(Step::Unreadable, read.error);
  if (auto problem = check(*read.bytes)) return Problem(Step::DoesNotLoad, *problem);
  // Writes the very bytes that were checked, not a second read of the save, which could differ by
  // then.
  if (auto error = engine::WriteFileAtomic(file, *read.bytes)) return Problem(Step::NotWritten, *error);
  if (!withLedger) return std::nullopt;
  Ledger ledger;
  // The save's copy is already written by now, so a ledger failure is reported under its own step
  // and leaves that copy in place.
  if (auto error = ledger.OpenToRead(list.LedgerPath())) return Problem(Step::LedgerNotWritten, *error);
  if (auto error = ledger.CopyTo(LedgerExportPath(file))) return Problem(Step::LedgerNotWritten, *error);
  return std::nullopt;
}

SaveTransferResult ImportSave(PlayerDataList& list, const SaveLoadCheck& check, const std::string& file) {
  auto read = engine::ReadFile(file, kMaxSaveBytes);
  if (!read.bytes) return Problem(Step::Unreadable, read.error);
  if (auto problem = check(*read.bytes)) return Problem(Step::DoesNotLoad, *problem);
  return Replace(list, *read.bytes);
}

SaveTransferResult ResetSave(PlayerDataList& list, const Catalogue& catalogue) {
  // No load check here: the bytes come straight from the encoder, not from a file.
  return Replace(list, EncodeSave({CreateFirstRecord(catalogue)}));
}

}  // namespace zark
