/*
 * Feeds scripts of one command per line to `zarkbox script` and checks the printed lines, the
 * error text, the exit status and the save file. Several tests run the program more than once on
 * one folder, since a later run's `print record` shows what an earlier one saved. Status 2 marks a
 * bad line, 3 a quit whose save failed, and 1 game content that stops the program from starting.
 */
#include <gtest/gtest.h>
#include <sodium.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/CaseName.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace zark {
namespace {

using Json = nlohmann::json;
using testing::RunZarkbox;
using testing::TempDir;

// The newline at the end of the text adds no empty line, so one printed line gives a size of 1 and
// no output gives 0.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Gives the start of the whole command, with a fixed seed, and not only the folder. Further
// options can follow it, as the catalogue test does with --content.
std::string DataDir(const TempDir& dir) { return "script --data-dir '" + dir.path() + "' --seed 7"; }

TEST(ScriptDriver, PrintsTheFirstRecordAndAPauseWritesTheSaveFile) {
  TempDir dir;
  auto run = RunZarkbox(DataDir(dir), "print record\npause\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto lines = Lines(run.out);
  // `pause` writes the save but prints nothing, so the record is the only line.
  ASSERT_EQ(lines.size(), 1u) << run.out;
  Json record = Json::parse(lines[0]);
  EXPECT_EQ(record["coins"], 1000);
  EXPECT_EQ(record["account_nick"], "BEST PLAYER");
  EXPECT_EQ(record["account_color_nick"], Json::parse(R"({"r":1.0,"g":1.0,"b":1.0,"a":1.0})"));
  EXPECT_EQ(record["zarkPassCanReceiveCount"], 1);

  std::string save = testing::ReadText(dir.File("PlayerData.lox"));
  // Base64 turns four characters into at most three bytes, so a buffer as long as the text is
  // large enough. The resize below cuts it to the decoded length.
  std::string wrapper(save.size(), '\0');
  size_t length = 0;
  // With no characters to ignore and no end pointer given, decoding fails on anything that is not
  // Base64, so the whole file has to be valid.
  ASSERT_EQ(sodium_base642bin(reinterpret_cast<unsigned char*>(wrapper.data()), wrapper.size(), save.data(),
                              save.size(), nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL),
            0);
  wrapper.resize(length);
  // The wrapper holds the record as a string of JSON, not as a nested object, so it is parsed a
  // second time below.
  std::string object = Json::parse(wrapper)["objects"][0].get<std::string>();
  // The order of the fields is checked on the raw text, because a parsed Json object sorts its
  // keys and no longer shows it.
  EXPECT_TRUE(object.starts_with("{\"coins\":"));
  EXPECT_EQ(Json::parse(object), record) << "print record shows the record as it is saved";
}

TEST(ScriptDriver, TheEndOfInputEndsWithoutSavingAndQuitSaves) {
  TempDir dir;
  // The script just ends here, without `quit` or `pause`, so the changed coins are lost and no
  // save file appears.
  ASSERT_EQ(RunZarkbox(DataDir(dir), "set coins 5\n").exitCode, 0);
  EXPECT_FALSE(std::filesystem::exists(dir.File("PlayerData.lox")));
  ASSERT_EQ(RunZarkbox(DataDir(dir), "set coins 5\nquit\nset coins 6\n").exitCode, 0);
  // A new run loads the save: 5 shows that quit saved, and 6 would show that the line after it
  // still ran.
  auto run = RunZarkbox(DataDir(dir), "print record\n");
  EXPECT_EQ(Json::parse(Lines(run.out).at(0))["coins"], 5) << "nothing after quit runs";
}

TEST(ScriptDriver, TheSettingsQuitButtonSavesAndEndsTheRunAsQuitDoes) {
  TempDir dir;
  // The `print record` after the tap would leave a line of output if the run went on past the
  // button.
  auto quit = RunZarkbox(DataDir(dir),
                         "set coins 5\ncall PanelsController.ChangePanel OpenSettingsPanel\nwait 0.1\n"
                         "tap Canvas/settingsPanel/inSettingsPanel/Quit\nset coins 6\nprint record\n");
  ASSERT_EQ(quit.exitCode, 0) << quit.err;
  EXPECT_TRUE(Lines(quit.out).empty()) << "nothing after the button runs";
  auto run = RunZarkbox(DataDir(dir), "print record\n");
  EXPECT_EQ(Json::parse(Lines(run.out).at(0))["coins"], 5);
}

// A quit whose save fails says so and ends with a status of its own.
TEST(ScriptDriver, AQuitWhoseSaveFailsEndsWithANonZeroStatus) {
  TempDir dir;
  // A folder with this name stands where the save needs to write a file, which makes the save
  // fail. No save exists yet, so the message must not claim that one was kept.
  std::filesystem::create_directory(dir.File("PlayerData.lox.zbtmp"));
  auto first = RunZarkbox(DataDir(dir), "quit\n");
  EXPECT_EQ(first.exitCode, 3);
  EXPECT_NE(first.err.find("there is no earlier save"), std::string::npos) << first.err;
  EXPECT_EQ(first.err.find("previous save is kept"), std::string::npos) << first.err;

  std::filesystem::remove(dir.File("PlayerData.lox.zbtmp"));
  // With the obstacle gone this quit succeeds and leaves a save, which the next failure can then
  // report as kept.
  ASSERT_EQ(RunZarkbox(DataDir(dir), "quit\n").exitCode, 0);
  std::filesystem::create_directory(dir.File("PlayerData.lox.zbtmp"));
  auto again = RunZarkbox(DataDir(dir), "quit\n");
  EXPECT_EQ(again.exitCode, 3);
  EXPECT_NE(again.err.find("the previous save is kept"), std::string::npos) << again.err;
}

TEST(ScriptDriver, CallsHandlersPrintsObjectsAndAdvancesTime) {
  TempDir dir;
  auto run = RunZarkbox(DataDir(dir),
                        "# a comment\n"
                        "set cooldownMinigame0 3\n"
                        "wait 2\n"
                        "call Controller.ChangeSetting Music\n"
                        "call LanguagesManager1.GetTraduction PHRASES2\n"
                        "call LanguagesManager1.GetTraduction NO_SUCH_KEY\n"
                        "print object GameManager\n"
                        "print log\n"
                        "print record\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto lines = Lines(run.out);
  // Five commands print one line each: the two GetTraduction calls and the three prints. The
  // comment, set, wait and ChangeSetting lines print nothing.
  ASSERT_EQ(lines.size(), 5u) << run.out;
  // A call prints what its handler returns as JSON: text for a known key, null for an unknown one.
  // The unknown key also leaves a message in the log, checked further down.
  EXPECT_TRUE(Json::parse(lines[0]).is_string());
  EXPECT_EQ(Json::parse(lines[1]), nullptr);
  Json object = Json::parse(lines[2]);
  EXPECT_EQ(object["name"], "GameManager");
  EXPECT_EQ(object["shown"], true);
  EXPECT_TRUE(object["children"].is_array());
  Json log = Json::parse(lines[3]);
  ASSERT_TRUE(log.is_array());
  EXPECT_NE(log.dump().find("There is no key with name: [NO_SUCH_KEY] in your text files"), std::string::npos);
  Json record = Json::parse(lines[4]);
  // Set to 3, then two seconds pass, which leaves 1.
  EXPECT_EQ(record["cooldownMinigame0"], 1);
  EXPECT_EQ(record["music"], false);
}

// `line` counts from 1, and `message` is a part of the error text.
struct BadLine {
  const char* name;
  const char* script;
  int line;
  const char* message;
};

// gtest finds this through the type's namespace and uses it to print the parameter, so a failing
// case shows its name instead of raw bytes.
void PrintTo(const BadLine& b, std::ostream* os) { *os << b.name; }

class ScriptDriverStops : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptDriverStops, AtABadLineNamingItWithANonZeroStatus) {
  TempDir dir;
  auto run = RunZarkbox(DataDir(dir), GetParam().script);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("zarkbox script: line " + std::to_string(GetParam().line) + ": "), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  EXPECT_EQ(run.out.find("after"), std::string::npos) << "nothing after the bad line runs";
}

// The first case has a good line before the bad one, which shows that the number reported follows
// the script. "inf" and "nan" can be read as floating-point values, so `wait` has to turn them
// down itself, and 1e12 is far past its limit of 86400 seconds, one day.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptDriverStops,
    ::testing::Values(BadLine{"UnknownCommand", "print record\njump\ncall LanguagesManager1.GetTraduction after\n", 2,
                              "unknown command \"jump\""},
                      BadLine{"UnknownComponent", "call Nobody.Run\n", 1, "no component Nobody"},
                      BadLine{"UnknownMethod", "call Controller.Fly\n", 1, "component Controller has no handler Fly"},
                      BadLine{"UnknownPath", "print object Canvas/Nowhere\n", 1, "no object at path"},
                      BadLine{"UnknownField", "set diamonds 4\n", 1, "no field diamonds"},
                      BadLine{"ValueOutOfRange", "set coins 9999999999\n", 1, "does not fit"},
                      BadLine{"BadWait", "wait soon\n", 1, "wait needs a number"},
                      BadLine{"EndlessWait", "wait inf\n", 1, "wait needs a number"},
                      BadLine{"NotANumberWait", "wait nan\n", 1, "wait needs a number"},
                      BadLine{"HugeWait", "wait 1e12\n", 1, "wait needs a number of seconds from 0 to 86400"},
                      BadLine{"NotAButton", "tap GameManager\n", 1, "has no button"}),
    zark::testing::CaseName());

TEST(ZarkboxStart, ABrokenCatalogueStopsWithOneMessageNamingFileAndEntry) {
  TempDir content;
  // Works on a copy, because the catalogue is damaged below and other tests use the same content.
  std::filesystem::copy(ZARKBOX_TEST_CONTENT_DIR, content.path(), std::filesystem::copy_options::recursive);
  std::string characters = content.File("catalogue/characters.json");
  Json doc = Json::parse(testing::ReadText(characters));
  // Empties the gadget list of the second entry's first info. Both indexes count from 0 and come
  // back in the expected message as [1] and [0].
  doc["zarkersDatabase"][1]["zarkerInfo_"][0]["gadgets"] = Json::array();
  testing::WriteText(characters, doc.dump());

  TempDir dir;
  auto run = RunZarkbox(DataDir(dir) + " --content '" + content.path() + "'", "print record\n");
  EXPECT_EQ(run.exitCode, 1);
  // The check of the content comes before the script, so `print record` must not have run.
  EXPECT_TRUE(run.out.empty());
  EXPECT_NE(run.err.find("cannot start: " + characters + ": zarkersDatabase[1].zarkerInfo_[0]"), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("has no gadget"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace zark
