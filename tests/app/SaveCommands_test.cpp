/*
 * Runs the `save` commands (export, import, restore, list and reset) on a temporary data folder
 * and checks the save and the older generations kept beside it. SaveWithGems() first fills the
 * folder through scripted sessions, Run() then issues the command, and GemsOfEach() or Files()
 * tells what became of the folder. Generation 1 is the save replaced last, and higher numbers are
 * older. A command that replaces the save must push the old one into generation 1, and a refused
 * one must leave the files as they were, apart from the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/ledger/Ledger.h"
#include "game/state/SaveCodec.h"
#include "game/state/SaveGenerations.h"
#include "support/CaseName.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace zark {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::RunZarkbox;
using testing::TempDir;
using testing::WriteText;

// A data folder whose save was written once per value of `gems`, so each
// generation is told apart by its gems.
class SaveCommands : public ::testing::Test {
 protected:
  // Writes the saves in a single session, so {101, 102} leaves 102 as the save and 101 as
  // generation 1. A second call goes on from the same folder. The ASSERT leaves only this helper,
  // not the test that called it.
  void SaveWithGems(const std::vector<int>& gems) {
    std::string script;
    for (int g : gems) script += "set gems " + std::to_string(g) + "\ncall PlayerDataList.SaveData\n";
    const auto run = RunZarkbox("script --data-dir " + data_.path(), script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
  }
  std::string Save() const { return data_.File("PlayerData.lox"); }
  std::string Generation(int k) const { return GenerationPath(Save(), k); }
  // Gives -1 when the file decodes to no record. No test saves that amount, so a broken file shows
  // up as a wrong number in the list.
  static int Gems(const std::string& path) {
    DecodedSave decoded = DecodeSave(ReadText(path));
    return decoded.records.empty() ? -1 : decoded.records[0].gems;
  }
  // The gems of the save, then of each generation kept.
  std::vector<int> GemsOfEach() const {
    std::vector<int> gems = {Gems(Save())};
    // Stops at the first generation missing, so the length of the list also tells how many are
    // kept without a gap.
    for (int k = 1; k <= kSaveGenerations && fs::exists(Generation(k)); ++k) gems.push_back(Gems(Generation(k)));
    return gems;
  }
  // Every file of the data folder but the log, with its bytes.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(data_.path())) {
      const std::string name = entry.path().filename().string();
      // The log may grow with a command that changes nothing else, so it would spoil a comparison
      // of before and after. Testing the prefix also leaves out names that go on after it, such as
      // zarkbox.log.1.
      if (!name.starts_with("zarkbox.log")) files[name] = ReadText(entry.path().string());
    }
    return files;
  }
  // `input` is what the program reads while it runs; `reset` takes its answer from it.
  testing::ProgramRun Run(const std::string& command, const std::string& input = "") const {
    return RunZarkbox("save " + command + " --data-dir " + data_.path(), input);
  }

  TempDir data_;
  // Holds the files to export to and import from, outside the data folder, so that they never
  // appear in Files().
  TempDir elsewhere_;
};

TEST_F(SaveCommands, EachSaveKeepsTheOneItReplacesAndTheOldestGenerationsGo) {
  // Eight saves make seven replaced ones. Five of them stay, 107 to 103, and 101 and 102 drop out.
  SaveWithGems({101, 102, 103, 104, 105, 106, 107, 108});
  // The first save had nothing to replace; the rest keep the five newest before the save.
  EXPECT_EQ(GemsOfEach(), (std::vector<int>{108, 107, 106, 105, 104, 103}));
  // GemsOfEach() looks no further than kSaveGenerations, so a file left past the limit has to be
  // looked for by itself.
  EXPECT_FALSE(fs::exists(Generation(kSaveGenerations + 1)));
}

TEST_F(SaveCommands, ASaveWrittenAgainUnchangedPushesNoGenerationOut) {
  // The last two saves are the same as the one already there. If they counted, the list would read
  // 102, 102, 102, 101.
  SaveWithGems({101, 102, 102, 102});
  EXPECT_EQ(GemsOfEach(), (std::vector<int>{102, 101}));
}

TEST_F(SaveCommands, ExportThenImportBringsTheExportedSaveBack) {
  SaveWithGems({101, 102});
  const std::string file = elsewhere_.File("mine.lox");
  ASSERT_EQ(Run("export " + file).exitCode, 0);
  EXPECT_EQ(ReadText(file), ReadText(Save()));
  // Makes the current save differ from the exported one; otherwise the import would have nothing
  // to replace and the checks below would prove little.
  SaveWithGems({103});
  const std::string replaced = ReadText(Save());
  const auto run = Run("import " + file);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ReadText(Save()), ReadText(file));
  EXPECT_EQ(ReadText(Generation(1)), replaced) << "the save replaced is not kept";
}

TEST_F(SaveCommands, ExportWithTheLedgerWritesACopyThatReadsAsTheLedger) {
  // Buying a box puts an entry into the ledger, so there is something to copy.
  const auto played = RunZarkbox("script --data-dir " + data_.path(),
                                 "set gems 500\ncall CaseDropManager.MegaCaseDrop\ncall ConfirmationDialog.Confirm\n"
                                 "call PlayerDataList.SaveData\n");
  ASSERT_EQ(played.exitCode, 0) << played.err;
  const std::string file = elsewhere_.File("mine.lox");
  const auto run = Run("export --with-ledger " + file);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  Ledger original;
  Ledger copy;
  // OpenToRead gives a result that tests false when the ledger has opened.
  ASSERT_FALSE(original.OpenToRead(data_.File("PlayerLedger.db")));
  // The copy lies beside the exported save, with the ending added to the full name:
  // mine.lox.ledger.db.
  ASSERT_FALSE(copy.OpenToRead(file + ".ledger.db"));
  EXPECT_EQ(copy.Read(), original.Read());
  // Two empty ledgers would also be equal, so the comparison above counts only if there are
  // entries.
  EXPECT_FALSE(original.Read().empty());
}

// `why` is the start of the reason given in brackets after the refusal. Left empty, it asks only
// for the refusal itself.
struct BadFile {
  std::string name;
  std::string bytes;
  std::string why;
};

class ImportRefusals : public SaveCommands, public ::testing::WithParamInterface<BadFile> {};

TEST_P(ImportRefusals, RefuseAFileThatDoesNotLoadAndChangeNothing) {
  SaveWithGems({101, 102});
  // Taken after the saves, so it holds both the save and its generation, and the import may touch
  // neither.
  const auto before = Files();
  const std::string file = elsewhere_.File("bad.lox");
  WriteText(file, GetParam().bytes);
  const auto run = Run("import " + file);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find(file + " is not a save the game can load (" + GetParam().why), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("the save is unchanged"), std::string::npos) << run.err;
  // Comparing inside EXPECT_TRUE keeps a failure to this short message instead of printing the
  // bytes of each file.
  EXPECT_TRUE(Files() == before) << "the data folder changed";
}

// The cases break at different steps of loading: the text is no Base64, there is nothing to
// decode, the wrapper holds no record, or the JSON is no wrapper.
INSTANTIATE_TEST_SUITE_P(
    Save, ImportRefusals,
    ::testing::Values(BadFile{"text that is no save", "these are my notes\n", "the file is not valid Base64"},
                      BadFile{"an empty file", "", ""},
                      // "{\"types\":[],\"objects\":[]}" in Base64: a wrapper with no record.
                      BadFile{"a save without a record", "eyJ0eXBlcyI6W10sIm9iamVjdHMiOltdfQ==", ""},
                      // "[1,2,3]" in Base64: JSON, but not a save.
                      BadFile{"JSON that is no save", "WzEsMiwzXQ==", ""}),
    testing::CaseName());

// A file that cannot be read gets a message of its own, apart from one that is read but does not
// load, with the same exit code 1.
TEST_F(SaveCommands, ImportOfAFileThatIsNotThereChangesNothing) {
  SaveWithGems({101});
  const auto before = Files();
  const auto run = Run("import " + elsewhere_.File("missing.lox"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("cannot be read"), std::string::npos) << run.err;
  EXPECT_TRUE(Files() == before) << "the data folder changed";
}

struct RestoreCase {
  std::string name;
  int generation;
  std::vector<int> after;  // gems of the save, then of each generation
};

class Restore : public SaveCommands, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(Restore, BringsTheGenerationBackAndKeepsTheSaveItReplaces) {
  // Leaves 104 as the save and 103, 102 and 101 as generations 1 to 3, the state both cases start
  // from.
  SaveWithGems({101, 102, 103, 104});
  const auto run = Run("restore " + std::to_string(GetParam().generation));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(GemsOfEach(), GetParam().after);
}

// Restoring copies the generation and does not take it out of the row. For generation 1, 103
// becomes the save, 104 moves into generation 1, and the old 103, 102 and 101 each move down one
// place, so 103 is there twice.
INSTANTIATE_TEST_SUITE_P(Save, Restore,
                         ::testing::Values(RestoreCase{"the newest generation", 1, {103, 104, 103, 102, 101}},
                                           RestoreCase{"the oldest generation", 3, {101, 104, 103, 102, 101}}),
                         testing::CaseName());

TEST_F(SaveCommands, ListShowsTheSaveAndEachGeneration) {
  SaveWithGems({101, 102, 103});
  const auto run = Run("list");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const size_t current = run.out.find("gems 103");
  const size_t first = run.out.find("gems 102");
  const size_t second = run.out.find("gems 101");
  // npos is the largest size_t, so a missing line could still pass the order checks below; each
  // line must be found first.
  EXPECT_TRUE(current != std::string::npos && first != std::string::npos && second != std::string::npos) << run.out;
  EXPECT_LT(current, first);
  EXPECT_LT(first, second);
}

// `generation` is text, so that a case can pass something that is no number.
struct RestoreRefusal {
  std::string name;
  std::string generation;
  int exitCode;
  std::string message;
};

class RestoreRefusals : public SaveCommands, public ::testing::WithParamInterface<RestoreRefusal> {};

TEST_P(RestoreRefusals, ChangeNothing) {
  SaveWithGems({101, 102});
  // Two saves leave only generation 1. This puts a file that cannot load in the place of
  // generation 2, while generation 3 stays absent for the second case.
  WriteText(Generation(2), "damaged");
  const auto before = Files();
  const auto run = Run("restore " + GetParam().generation);
  EXPECT_EQ(run.exitCode, GetParam().exitCode);
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  EXPECT_TRUE(Files() == before) << "the data folder changed";
}

// Exit code 1 is for a number in range whose generation cannot be brought back, 2 for an argument
// that is no generation number. Building the third case from kSaveGenerations keeps it just past
// the range if that constant changes.
INSTANTIATE_TEST_SUITE_P(Save, RestoreRefusals,
                         ::testing::Values(RestoreRefusal{"a generation that does not load", "2", 1,
                                                          "generation 2 does not load"},
                                           RestoreRefusal{"a generation not kept", "3", 1, "there is no generation 3"},
                                           RestoreRefusal{"past the generations kept",
                                                          std::to_string(kSaveGenerations + 1), 2, "N is a generation"},
                                           RestoreRefusal{"not a number", "last", 2, "N is a generation"}),
                         testing::CaseName());

TEST_F(SaveCommands, ResetAsksFirstAndKeepsTheSaveItReplaces) {
  SaveWithGems({101, 102});
  const auto before = Files();
  // Any change after "no" would show in Files(), so the question must be settled before anything
  // is written or moved.
  EXPECT_EQ(Run("reset", "no\n").exitCode, 1);
  EXPECT_TRUE(Files() == before) << "an unconfirmed reset changed the data folder";
  const std::string replaced = ReadText(Save());
  ASSERT_EQ(Run("reset", "yes\n").exitCode, 0);
  EXPECT_EQ(ReadText(Generation(1)), replaced);
  // The first record a new player starts with, in a folder of its own.
  TempDir fresh;
  // A session in an empty folder supplies the starting values, so the test needs no change when
  // the game's starting amounts do.
  ASSERT_EQ(RunZarkbox("script --data-dir " + fresh.path(), "call PlayerDataList.SaveData\n").exitCode, 0);
  DecodedSave reset = DecodeSave(ReadText(Save()));
  DecodedSave first = DecodeSave(ReadText(fresh.File("PlayerData.lox")));
  // The sizes are asserted because records[0] is read from both below.
  ASSERT_EQ(reset.records.size(), 1u);
  ASSERT_EQ(first.records.size(), 1u);
  EXPECT_EQ(reset.records[0].gems, first.records[0].gems);
  EXPECT_EQ(reset.records[0].coins, first.records[0].coins);
  EXPECT_EQ(reset.records[0].trophy, first.records[0].trophy);
  EXPECT_EQ(reset.records[0].characterDB_.size(), first.records[0].characterDB_.size());
}

}  // namespace
}  // namespace zark
