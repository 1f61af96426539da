/*
 * Runs the classic screen through the real command line and checks that broken classic content is
 * reported precisely. The first test feeds a script to the program and reads its exit code, output
 * and data folder. The parameterised test works on a private copy of the content: it swaps one
 * piece of text in one file, runs the content check, and expects a single problem that names the
 * file and the place in it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/ContentCheck.h"
#include "support/CaseName.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace zark::testing {
namespace {

namespace fs = std::filesystem;

TEST(ClassicDriver, DrivesABigBoxHeadlessAndRefusesTheGamesRecord) {
  TempDir data;
  const std::string script =
      "print object Canvas/MainPanel/CoinsText\n"
      "tap Canvas/MainPanel/BigBoxButton\n"
      "print object Canvas/DropCaseMenu\n"
      "call DropController.NextDrop\n"
      "print object //CoinsBackground\n"
      "quit\n";
  // The fixed seed keeps the box's draws the same on each run, so the CoinsBackground shown after
  // one NextDrop is a stable expectation.
  auto run = RunZarkbox("script --classic --seed 4 --data-dir " + data.path(), script);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("\"name\":\"CoinsText\",\"shown\":true,\"shownInHierarchy\":true,\"text\":\"2480\""),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\"name\":\"DropCaseMenu\",\"shown\":true"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"name\":\"CoinsBackground\",\"shown\":true"), std::string::npos) << run.out;
  EXPECT_FALSE(fs::exists(data.File("PlayerData.lox"))) << "the classic screen saves nothing";

  // A refused command ends the run with exit code 2 and the script line at fault on stderr, unlike
  // the clean run above, which ends with 0.
  auto refused = RunZarkbox("script --classic --data-dir " + data.path(), "print record\n");
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_NE(refused.err.find("line 1: the classic screen has no record"), std::string::npos) << refused.err;
}

// One way to break the content: the first occurrence of `from` in classic/`file` becomes `to`, and
// `problem` is the text expected after the file name.
struct BrokenClassic {
  const char* name;
  const char* file;
  const char* from;
  const char* to;
  const char* problem;
};

class ClassicCheck : public ::testing::TestWithParam<BrokenClassic> {};

TEST_P(ClassicCheck, NamesTheProblemWithItsFileAndPlace) {
  TempDir copy;
  const fs::path content = fs::path(copy.path()) / "content";
  // The whole content folder is copied because CheckContent takes its root, and the edit must not
  // touch the shared test content.
  fs::copy(ZARKBOX_TEST_CONTENT_DIR, content, fs::copy_options::recursive);
  const fs::path file = content / "classic" / GetParam().file;
  std::string text = ReadText(file.string());
  const std::string from = GetParam().from;
  // Stops here if the content no longer holds the text; replace() would otherwise throw on an npos
  // position.
  ASSERT_NE(text.find(from), std::string::npos);
  text.replace(text.find(from), from.size(), GetParam().to);
  WriteText(file.string(), text);
  auto problems = app::CheckContent(content.string());
  // Exactly one problem: a break that sets off follow-up reports fails as well. The message tests
  // for an empty list before it reads problems[0].
  ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0]);
  EXPECT_NE(problems[0].find(std::string("classic/") + GetParam().file + ": " + GetParam().problem), std::string::npos)
      << problems[0];
}

// The `from` texts must match the content files to the letter. TooFewSummaryCards takes the comma,
// line break and indent along with the ninth path, so the list stays valid JSON and only its
// length is wrong, 8 instead of 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClassicCheck,
    ::testing::Values(
        BrokenClassic{"ACardPathNamingNoObject", "collection.json", "LockedCards/rare_brolly", "LockedCards/nobody",
                      "groups[1][0].card: no object at path \"LockedCards/nobody\""},
        BrokenClassic{"ACardTaggedForAnotherCharacter", "collection.json", "LockedCards/rare_brolly",
                      "LockedCards/rare_burrow", "groups[1][0].card: LockedCards/rare_burrow needs an Identificator"},
        BrokenClassic{"AnUnknownKey", "collection.json", "\"rank\"", "\"rnak\"", "groups[0][0]: unknown key \"rnak\""},
        BrokenClassic{"TooFewSummaryCards", "scene.json", ",\n       \"Canvas/DropCaseMenu/SummaryBackground/Cards/8\"",
                      "", "DropController.cards: needs 9 objects, has 8"}),
    CaseName());

}  // namespace
}  // namespace zark::testing
