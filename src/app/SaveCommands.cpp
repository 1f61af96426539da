/*
 * Runs one save command on a session that is opened but not started. RunSave binds the options,
 * the command, the session's record list and controller and the two streams into a Context, then
 * calls the method that the action names. Export and import hand Check to the transfer code as the
 * load test, while restore runs the same test itself on the bytes it has read. Refusals go to
 * stderr and results to `out`; each method returns the exit status of the program.
 */
#include "app/SaveCommands.h"

#include <sys/stat.h>

#include <fmt/format.h>
#include <charconv>
#include <ctime>
#include <iostream>

#include "app/SaveTrial.h"
#include "engine/core/UtcTime.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "game/startup/Controller.h"
#include "game/startup/SaveTransfer.h"
#include "game/state/PlayerDataList.h"
#include "game/state/SaveCodec.h"
#include "game/state/SaveGenerations.h"

namespace zark::app {

namespace {

// A failed stat gives "?" instead of an error, so a save that could still be read keeps its line
// in the list.
std::string FileTime(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return "?";
  return engine::FormatUtc(info.st_mtime, "%Y-%m-%d %H:%M:%SZ");
}

// One line of `save list`: what a save file holds.
std::string Summary(const std::string& path) {
  // A file that cannot be read or decoded becomes a text in its row, so one bad generation does
  // not end the list.
  auto read = engine::ReadFile(path, kMaxSaveBytes);
  if (!read.bytes) return "cannot be read (" + read.error + ")";
  DecodedSave decoded = DecodeSave(*read.bytes);
  // A decode can succeed and still give no record, and records[0] below needs one; value_or
  // supplies the reason in that case.
  if (decoded.error || decoded.records.empty()) return "cannot be loaded (" + decoded.error.value_or("no record") + ")";
  const PlayerData& p = decoded.records[0];
  int earned = 0;
  for (const auto& character : p.characterDB_) earned += character.earned ? 1 : 0;
  // The first counter is widened to int64_t, so both additions run in 64 bits and large counts do
  // not overflow on the way.
  return fmt::format("{}  trophies {}  characters {}  gems {}  coins {}  boxes {}", FileTime(path), p.trophy, earned,
                     p.gems, p.coins, int64_t{p.openedSmallCases} + p.openedBigCases + p.openedMegaCases);
}

// Holds references only, so it must not outlive the session or RunSave's arguments; RunSave
// creates it after the session, and so it is destroyed first.
struct Context {
  const SessionOptions& options;
  const SaveCommand& command;
  PlayerDataList& list;
  Controller& controller;
  std::istream& in;
  std::ostream& out;

  int Refuse(const std::string& why) const {
    std::cerr << "zarkbox save " << command.action << ": " << why << "\n";
    return 1;
  }

  // The returned function keeps `this`, so it may be called only while this Context lives; Export
  // and Import use it within a single call.
  SaveLoadCheck Check() const {
    return [this](const std::string& bytes) { return SaveLoadProblem(options, bytes); };
  }

  // Call it only after a replacement has succeeded, since the message promises that the old save
  // is now generation 1.
  int Done(const std::string& what) const {
    out << "zarkbox save " << command.action << ": " << what
        << " is now the save; the save it replaced is kept as generation 1 (zarkbox save list)\n";
    return 0;
  }

  // Puts checked bytes in place of the save.
  int Replace(const std::string& bytes, const std::string& what) const {
    if (auto error = list.ReplaceSave(bytes)) return Refuse(*error + "; the save is unchanged");
    return Done(what);
  }

  int Export() const {
    using Step = SaveTransferProblem::Step;
    if (auto problem = ExportSave(list, Check(), command.file, command.withLedger)) {
      switch (problem->step) {
        case Step::DoesNotLoad:
          return Refuse("the save does not load (" + problem->detail + ")");
        case Step::LedgerNotWritten:
          // At this step the save itself is already written, so that is said on `out` before the
          // command ends with status 1 for the ledger.
          out << "zarkbox save export: the save is written to " << command.file << "\n";
          return Refuse("the ledger could not be written to " + LedgerExportPath(command.file) + ": " +
                        problem->detail);
        default:
          return Refuse(problem->detail);
      }
    }
    out << "zarkbox save export: the save is written to " << command.file << "\n";
    if (command.withLedger) {
      out << "zarkbox save export: the ledger is written to " << LedgerExportPath(command.file) << "\n";
    }
    return 0;
  }

  int Import() const {
    using Step = SaveTransferProblem::Step;
    if (auto problem = ImportSave(list, Check(), command.file)) {
      switch (problem->step) {
        case Step::Unreadable:
          return Refuse(command.file + " cannot be read (" + problem->detail + "); the save is unchanged");
        case Step::DoesNotLoad:
          return Refuse(command.file + " is not a save the game can load (" + problem->detail +
                        "); the save is unchanged");
        default:
          return Refuse(problem->detail + "; the save is unchanged");
      }
    }
    return Done(command.file);
  }

  int Reset() const {
    if (!command.yes) {
      out << "Replace the save with a new player's first record? The current save is kept as generation 1. "
             "Type yes to go on: ";
      // The question ends without a newline, so it is flushed to be visible before getline waits.
      out.flush();
      std::string answer;
      std::getline(in, answer);
      // The match is exact: "Yes", "y" and the empty answer left by the end of input all refuse.
      if (answer != "yes") return Refuse("not confirmed; the save is unchanged");
    }
    if (auto problem = ResetSave(list, controller)) return Refuse(problem->detail + "; the save is unchanged");
    return Done("a first record");
  }

  int List() const {
    // Row 0 is printed even without a save, but a generation only when its file exists: with
    // generations 1 and 3 on disk the rows are 0, 1 and 3.
    out << fmt::format("{:>3}  {:<10}  {}\n", 0, "current",
                       engine::FileExists(list.SavePath()) ? Summary(list.SavePath()) : "none yet");
    for (int k = 1; k <= kSaveGenerations; ++k) {
      const std::string path = GenerationPath(list.SavePath(), k);
      if (engine::FileExists(path)) out << fmt::format("{:>3}  {:<10}  {}\n", k, "replaced", Summary(path));
    }
    return 0;
  }

  int Restore() const {
    int k = 0;
    const std::string& text = command.generation;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), k);
    // The whole text must be a number: "2x" stops before its end, an empty text or "+1" does not
    // parse, and "0" is below the range. These return 2, as a command asked wrongly, where a
    // missing generation returns 1.
    if (ec != std::errc() || end != text.data() + text.size() || k < 1 || k > kSaveGenerations) {
      std::cerr << "zarkbox save restore: N is a generation from 1 to " << kSaveGenerations << " (zarkbox save list)\n";
      return 2;
    }
    const std::string path = GenerationPath(list.SavePath(), k);
    if (!engine::FileExists(path)) return Refuse("there is no generation " + text + " (zarkbox save list)");
    // The bytes are held in memory through the check and the replacement, because afterwards
    // generation 1 is the save just replaced and the path for k = 1 no longer names what was read.
    auto read = engine::ReadFile(path, kMaxSaveBytes);
    if (!read.bytes) return Refuse(read.error);
    if (auto problem = SaveLoadProblem(options, *read.bytes)) {
      return Refuse("generation " + text + " does not load (" + *problem + "); the save is unchanged");
    }
    return Replace(*read.bytes, "generation " + text);
  }
};

}  // namespace

int RunSave(const SessionOptions& options, const SaveCommand& command, std::istream& in, std::ostream& out) {
  // Opened, not started: a start would write a first record or move files before the command's own checks.
  auto session = Session::Open(options);
  // Open has already printed its reason to stderr.
  if (!session) return 1;
  session->engine().log.SetEchoToStderr(false);
  const Context context{options, command, session->game().playerDataList(), session->game().controller(), in, out};
  if (command.action == "export") return context.Export();
  if (command.action == "import") return context.Import();
  if (command.action == "reset") return context.Reset();
  if (command.action == "list") return context.List();
  if (command.action == "restore") return context.Restore();
  std::cerr << "zarkbox save: export, import, reset, list or restore\n";
  return 2;
}

}  // namespace zark::app
