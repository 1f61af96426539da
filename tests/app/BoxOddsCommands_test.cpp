/*
 * Runs the zarkbox commands with good and bad arguments, saves and data folders, and checks the
 * exit code, both output streams and the files left behind. The tests build on CommandLine, which
 * points XDG_DATA_HOME at a temporary folder for the length of a test. Most are parameterized, so
 * one body covers several command lines. Where a command must leave a folder alone, Snapshot is
 * taken of it and compared with an earlier one or with an empty map.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "support/CaseName.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace zark {
namespace {

namespace fs = std::filesystem;
using testing::RunZarkbox;
using testing::TempDir;

// Every file under `folder` with its bytes.
std::map<std::string, std::string> Snapshot(const std::string& folder) {
  // Names are relative to the folder, so snapshots can be compared as plain maps. Folders get an
  // entry too, so even a newly made empty folder shows up as a difference.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    std::string name = fs::relative(entry.path(), folder).string();
    files[name] = entry.is_regular_file() ? testing::ReadText(entry.path().string()) : std::string("(folder)");
  }
  return files;
}

// A test name from a command line: its first word, or with `whole` all of
// it, each character that is not a letter or digit made "_".
std::string TestName(const std::string& text, bool whole = false) {
  std::string name;
  // GoogleTest accepts only letters, digits and underscores in a parameter's name. "export-texts
  // --out /dev/null" becomes "export_texts", and "-3" becomes "_3". A text without a space is
  // taken entire, since find then returns npos. The cast matters because isalnum is undefined for
  // negative char values.
  for (char c : whole ? text : text.substr(0, text.find(' '))) {
    name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  }
  return name;
}

// The per-user folder of the commands run here is a temporary one, so a
// command that falls back to it is seen and the real one is never touched.
class CommandLine : public ::testing::Test {
 protected:
  CommandLine() {
    // The old value is copied into a string before setenv, which may invalidate the pointer from
    // getenv.
    if (const char* old = std::getenv("XDG_DATA_HOME")) oldDataHome_ = old;
    setenv("XDG_DATA_HOME", perUser_.path().c_str(), 1);
  }
  // The body of a destructor runs before the members are destroyed, so the variable is restored
  // while the temporary folder still exists. A variable that was unset before is unset again, not
  // left empty.
  ~CommandLine() override {
    if (oldDataHome_) {
      setenv("XDG_DATA_HOME", oldDataHome_->c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
  }
  TempDir perUser_;
  std::optional<std::string> oldDataHome_;
};

// The parameter is a command with its options, to which the test adds the empty --data-dir.
class EmptyDataDir : public CommandLine, public ::testing::WithParamInterface<const char*> {};

TEST_P(EmptyDataDir, IsAnErrorAndThePerUserFolderIsNotUsed) {
  // The quotes pass an empty argument rather than none. The "quit" input ends a script session
  // should the command wrongly start one.
  auto run = RunZarkbox(std::string(GetParam()) + " --data-dir ''", "quit\n");
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.err.find("--data-dir"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("an empty name is no folder"), std::string::npos) << run.err;
  EXPECT_TRUE(run.out.empty()) << run.out;
  EXPECT_TRUE(Snapshot(perUser_.path()).empty()) << "the per-user folder was used";
}

// Only the first word names each case, so the commands in one list must start with different
// words.
INSTANTIATE_TEST_SUITE_P(Commands, EmptyDataDir,
                         ::testing::Values("odds", "simulate --box small --count 1", "script",
                                           "export-texts --out /dev/null"),
                         [](const auto& tested) { return TestName(tested.param); });

// The parameter is a command that reads a save; Command adds the quoted data folder to it.
class SavedStateCommands : public CommandLine, public ::testing::WithParamInterface<const char*> {
 protected:
  std::string Command(const TempDir& data) { return std::string(GetParam()) + " --data-dir '" + data.path() + "'"; }
};

TEST_P(SavedStateCommands, RefuseACorruptSaveAndLeaveTheFolderAsItWas) {
  TempDir data;
  testing::WriteText(data.File("PlayerData.lox"), "this is not a save\n");
  // The backup is spoiled as well, so falling back to it cannot yield a usable save and hide the
  // refusal.
  testing::WriteText(data.File("PlayerData.lox.bak"), "nor is this\n");
  auto before = Snapshot(data.path());
  auto run = RunZarkbox(Command(data));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.out.empty()) << "no odds of a new player: " << run.out;
  EXPECT_NE(run.err.find("the save cannot be read (" + data.File("PlayerData.lox") + ": "), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("it is left as it is"), std::string::npos) << run.err;
  // Nothing is exempt here, not even the log: any file added, removed or altered fails the test.
  EXPECT_EQ(Snapshot(data.path()), before);
}

TEST_P(SavedStateCommands, ReadAGoodSaveWithoutWritingAnything) {
  TempDir data;
  // The program writes the save itself, so the test needs no knowledge of the file's format.
  ASSERT_EQ(RunZarkbox("script --data-dir '" + data.path() + "' --seed 3", "set coins 777\nquit\n").exitCode, 0);
  ASSERT_TRUE(fs::exists(data.File("PlayerData.lox")));
  auto before = Snapshot(data.path());
  auto run = RunZarkbox(Command(data));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("small box"), std::string::npos) << run.out;
  auto after = Snapshot(data.path());
  after.erase("zarkbox.log");  // the log is the one file a command may append to
  before.erase("zarkbox.log");
  EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(Commands, SavedStateCommands,
                         ::testing::Values("odds --box small", "simulate --box small --count 20 --seed 1",
                                           "simulate-collections --box small --count 2 --seed 1"),
                         [](const auto& tested) { return TestName(tested.param); });

// Every character earned but one chromatic, which only the epic test can
// give: with no epic left the collection cannot be completed, and the
// forecast says so instead of counting boxes.
TEST_F(CommandLine, OddsOfACollectionThatCannotBeCompletedSayWhatIsLeft) {
  TempDir data;
  const std::string dir = " --data-dir '" + data.path() + "'";
  // The characters come from a new player's printed record, are edited as JSON and go back through
  // a "set" command.
  auto printed = RunZarkbox("script" + dir, "print record\nquit\n");
  ASSERT_EQ(printed.exitCode, 0) << printed.err;
  nlohmann::json characters = nlohmann::json::parse(printed.out)["characterDB_"];
  bool left = false;
  for (auto& character : characters) {
    const bool chromatic = character["rarity_"] == 6 && !character["nowInZarkPass"].get<bool>();
    // Only the first matching character stays unearned, because left turns true right after it:
    // three matches give false, true, true. All other characters are marked earned.
    character["earned"] = !(chromatic && !left);
    left = left || chromatic;
  }
  // Without a matching character the collection would be complete, and the checks below would test
  // another situation.
  ASSERT_TRUE(left);
  ASSERT_EQ(RunZarkbox("script" + dir, "set characterDB_ " + characters.dump() + "\nquit\n").exitCode, 0);
  for (const char* box : {"small", "big", "mega"}) {
    auto run = RunZarkbox(std::string("odds --box ") + box + dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("cannot be completed: no box can give the 1 Chromatic character(s) left"), std::string::npos)
        << run.out;
    // One character is unearned, so the power points concern all the others, hence size() - 1.
    EXPECT_NE(run.out.find("still to be had: 0 star power(s), 0 gadget(s), power points for " +
                           std::to_string(characters.size() - 1) + " character(s)"),
              std::string::npos)
        << run.out;
    // Here the text must be absent: equality with npos means that no count of boxes was printed.
    EXPECT_EQ(run.out.find("expected boxes"), std::string::npos) << run.out;
  }
}

// The parameter is the text given to --count, kept as a string so that it need not be a valid
// number.
class SimulateCount : public CommandLine, public ::testing::WithParamInterface<const char*> {};

TEST_P(SimulateCount, OutsideOneToAHundredMillionIsAnError) {
  TempDir data;
  auto run = RunZarkbox("simulate --box mega --count " + std::string(GetParam()) + " --data-dir '" + data.path() + "'");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("--count a whole number from 1 to 100000000"), std::string::npos) << run.err;
  EXPECT_TRUE(run.out.empty());
}

// The first value does not fit in 64 bits, the second is the largest signed 64-bit number, and the
// third is one past the limit. Then come zero and a negative. A parser that stopped at the first
// non-digit would take the last two as 12 and 1, both within range.
INSTANTIATE_TEST_SUITE_P(Counts, SimulateCount,
                         ::testing::Values("99999999999999999999", "9223372036854775807", "100000001", "0", "-3",
                                           "12boxes", "1e3"),
                         [](const auto& tested) { return "Count_" + TestName(tested.param, true); });

// These commands run without --data-dir, so they look in the per-user folder that CommandLine
// redirects.
class ReadingCommands : public CommandLine, public ::testing::WithParamInterface<const char*> {};

TEST_P(ReadingCommands, AnswerANewPlayerWithoutMakingAFolder) {
  auto run = RunZarkbox(GetParam());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("small box"), std::string::npos) << run.out;
  EXPECT_TRUE(Snapshot(perUser_.path()).empty()) << "a per-user folder was made";
}

// The folder looked up without being made is the one the game plays in:
// a save the game left there that cannot be read stops the command.
TEST_P(ReadingCommands, ReadThePerUserFolderTheGameWrites) {
  // A session that quits at once is enough to leave a save. The test then searches for it by file
  // name, so it does not depend on the subfolders used.
  ASSERT_EQ(RunZarkbox("script", "quit\n").exitCode, 0);
  std::string save;
  for (const auto& entry : fs::recursive_directory_iterator(perUser_.path())) {
    if (entry.path().filename() == "PlayerData.lox") save = entry.path().string();
  }
  // Stops here when no save was found, as save would be an empty path in the steps below.
  ASSERT_FALSE(save.empty()) << "the game wrote no save in the per-user folder";
  testing::WriteText(save, "this is not a save\n");
  auto run = RunZarkbox(GetParam());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("the save cannot be read (" + save), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Commands, ReadingCommands,
                         ::testing::Values("odds", "simulate --box small --count 5 --seed 2"),
                         [](const auto& tested) { return TestName(tested.param); });

// A data folder that cannot be used, named by what is wrong with it.
struct BadDataDir {
  const char* name;
  const char* command;
  const char* under;  // the folder's path after the test's own folder ("" when `absolute` is used)
  const char* absolute;
  const char* problem;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's bytes.
void PrintTo(const BadDataDir& c, std::ostream* os) { *os << c.name; }

class BadDataDirOf : public CommandLine, public ::testing::WithParamInterface<BadDataDir> {};

TEST_P(BadDataDirOf, IsReportedBeforeAnythingElse) {
  TempDir place;
  testing::WriteText(place.File("a-file"), "not a folder\n");
  const BadDataDir& c = GetParam();
  // An absolute path wins when it is not empty; otherwise "a-file/sub" is resolved inside the
  // test's own folder, where a-file is a regular file.
  const std::string dir = *c.absolute ? std::string(c.absolute) : place.File(c.under);
  auto run = RunZarkbox(std::string(c.command) + " --data-dir '" + dir + "'", "quit\n");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.out.empty()) << "printed before the problem: " << run.out;
  EXPECT_NE(run.err.find(c.problem), std::string::npos) << run.err;
  // The refused command must not have replaced the file with a folder in order to create the path.
  EXPECT_FALSE(fs::exists(place.File("a-file/sub")));
}

// The cases differ in how the folder is unusable: it is a file, it lies beneath a file, or it
// would have to be made in /proc, where the kernel lets no program create folders.
INSTANTIATE_TEST_SUITE_P(
    Folders, BadDataDirOf,
    ::testing::Values(BadDataDir{"PlayIntoAFile", "play", "a-file", "", "is not a folder"},
                      BadDataDir{"PlayUnderAFile", "play", "a-file/sub", "", "is not a folder"},
                      BadDataDir{"OddsIntoAFile", "odds", "a-file", "", "is not a folder"},
                      BadDataDir{"ScriptUnderAFile", "script", "a-file/sub", "", "is not a folder"},
                      BadDataDir{"PlayOnAReadOnlyMount", "play", "", "/proc/zarkbox-data", "cannot be written"},
                      BadDataDir{"SimulateOnAReadOnlyMount", "simulate --box small --count 1", "", "/proc/zarkbox-data",
                                 "cannot be written"}),
    zark::testing::CaseName());

}  // namespace
}  // namespace zark
