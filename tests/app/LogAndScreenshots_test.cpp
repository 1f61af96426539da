/*
 * Runs the program to check where two of its outputs go: log lines, which reach stderr when
 * --verbose is given, and screenshots, which go to the named folder. The log test compares the log
 * file with stderr line by line. The screenshot test plays with no display variables set, then
 * compares the printed names with the files on disk.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>

#include "support/CaseName.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"
#include "window/WindowGame.h"

namespace zark {
namespace {

namespace fs = std::filesystem;
using testing::RunZarkbox;
using testing::TempDir;

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

struct LogEcho {
  const char* name;
  const char* command;
  bool echoed;
};
void PrintTo(const LogEcho& c, std::ostream* os) { *os << c.name; }

class LogEchoOf : public ::testing::TestWithParam<LogEcho> {};

// The same check serves both directions: with `echoed` true each logged line must be on stderr,
// and with false none may be.
TEST_P(LogEchoOf, ShowsTheLogOnStderrOnlyWhenVerbose) {
  TempDir data;
  auto run = RunZarkbox(std::string(GetParam().command) + " --data-dir '" + data.path() + "'", "wait 1\nquit\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto logged = LinesOf(testing::ReadText(data.File("zarkbox.log")));
  // An empty log would let the loop below pass without comparing anything.
  ASSERT_FALSE(logged.empty()) << "the run wrote no log to compare with";
  for (const auto& line : logged) {
    EXPECT_EQ(run.err.find(line) != std::string::npos, GetParam().echoed) << line << "\nstderr:\n" << run.err;
  }
}

INSTANTIATE_TEST_SUITE_P(Commands, LogEchoOf,
                         ::testing::Values(LogEcho{"Script", "script", false},
                                           LogEcho{"ScriptVerbose", "script --verbose", true},
                                           LogEcho{"VerboseBeforeTheCommand", "--verbose script", true}),
                         zark::testing::CaseName());

// Without a display the game plays a short session offscreen; the variables
// that name a display are put away for the test.
class NoDisplay : public ::testing::Test {
 protected:
  NoDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
      // Only variables that were set are saved, as copies made before unsetenv. The destructor
      // restores those and leaves the others unset.
      if (const char* old = std::getenv(name)) saved_.emplace_back(name, old);
      unsetenv(name);
    }
    testing::UseSoftwareVideo();
  }
  ~NoDisplay() override {
    for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
  }
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(NoDisplay, PlayPutsItsScreenshotsInTheFolderItNames) {
  TempDir place;
  TempDir data;
  // "made/../shots" means "shots" once normalised. Creating the path piece by piece as written
  // would leave a stray "made" folder, which is checked for below.
  auto run = RunZarkbox("play --screenshots '" + place.File("made/../shots") + "' --data-dir '" + data.path() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string named = "screenshots go to " + place.File("shots") + "\n";
  EXPECT_NE(run.out.find(named), std::string::npos) << run.out;
  EXPECT_FALSE(fs::exists(place.File("made"))) << "a folder the message does not name was made";
  std::vector<std::string> listed;
  for (const auto& line : LinesOf(run.out)) {
    // Picture names are printed indented, so the leading spaces are cut before the name is joined
    // to the folder.
    if (line.ends_with(".png")) listed.push_back(line.substr(line.find_first_not_of(' ')));
  }
  ASSERT_FALSE(listed.empty()) << run.out;
  for (const auto& file : listed) EXPECT_TRUE(fs::is_regular_file(place.File("shots/" + file))) << file;
}

}  // namespace
}  // namespace zark
