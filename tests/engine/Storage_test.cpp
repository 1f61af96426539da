/*
 * Exercises what the engine keeps on disk: whole-file writes that go through a temporary
 * neighbour, reads with a size cap, a key-value store saved as a file, and settings that
 * environment variables override. Each test works in a temporary folder of its own. The file
 * functions report failure through their return values, while the store and the settings log bad
 * input and carry on, so those tests check log lines beside values. To prove that a change reached
 * the file, the store tests read it back through a second object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "support/TempDir.h"

namespace zark::engine {
namespace {

namespace fs = std::filesystem;
using zark::testing::ReadText;
using zark::testing::TempDir;
using zark::testing::WriteText;

TEST(WriteFileAtomic, ReplacesTheWholeFileAndLeavesNoTemporaryFile) {
  TempDir dir;
  std::string path = dir.File("save.txt");
  // The result is empty on success and holds the error text on failure, hence ASSERT_FALSE for a
  // write that must work.
  ASSERT_FALSE(WriteFileAtomic(path, "first version, rather long"));
  // The second text is shorter than the first, so overwriting in place without truncating would
  // leave the old tail behind and fail the comparison.
  ASSERT_FALSE(WriteFileAtomic(path, "second"));
  EXPECT_EQ(ReadText(path), "second");
  EXPECT_FALSE(fs::exists(path + kTempSuffix));
}

TEST(WriteFileAtomic, AFailureIsReportedAndKeepsTheOldFile) {
  TempDir dir;
  std::string path = dir.File("save.txt");
  ASSERT_FALSE(WriteFileAtomic(path, "old"));
  // A folder standing at the temporary file's path gets in the way of the write, which then has to
  // fail with save.txt unchanged.
  fs::create_directory(path + kTempSuffix);
  auto error = WriteFileAtomic(path, "new");
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("save.txt"), std::string::npos) << *error;
  EXPECT_EQ(ReadText(path), "old");
  EXPECT_TRUE(WriteFileAtomic(dir.File("no/such/folder/file"), "x"));
}

TEST(ReadFile, RefusesAFileOverItsSizeCap) {
  TempDir dir;
  WriteText(dir.File("big"), std::string(100, 'x'));
  // The cap is inclusive: 100 bytes pass a cap of 100 and are refused by a cap of 99.
  EXPECT_TRUE(ReadFile(dir.File("big"), 100).bytes);
  auto refused = ReadFile(dir.File("big"), 99);
  EXPECT_FALSE(refused.bytes);
  EXPECT_NE(refused.error.find("over the limit"), std::string::npos);
  EXPECT_FALSE(ReadFile(dir.File("missing"), 100).bytes);
}

TEST(RemoveStaleTempFiles, RemovesOnlyTheTemporaryFilesOfAtomicWrites) {
  TempDir dir;
  WriteText(dir.File("a.lox.zbtmp"), "partial");
  WriteText(dir.File("a.lox"), "whole");
  // Ends in .tmp, not .zbtmp, so the clean-up must leave it alone.
  WriteText(dir.File("notes.tmp"), "not ours");
  RemoveStaleTempFiles(dir.path());
  EXPECT_FALSE(fs::exists(dir.File("a.lox.zbtmp")));
  EXPECT_TRUE(fs::exists(dir.File("a.lox")));
  EXPECT_TRUE(fs::exists(dir.File("notes.tmp")));
}

class PreferencesTest : public ::testing::Test {
 protected:
  PreferencesTest() { log.SetEchoToStderr(false); }
  TempDir dir;
  Log log;
  // Members are initialized in declaration order, so dir has to stay above path, whose initializer
  // calls it.
  std::string path = dir.File("preferences.json");
};

TEST_F(PreferencesTest, StringsAndIntegersSurviveARestart) {
  {
    Preferences prefs(path, log);
    prefs.Load();
    EXPECT_FALSE(prefs.HasKey("FirstLoad"));
    prefs.SetInt("FirstLoad", 1);
    prefs.SetString("SelectedLanguage_", "ru");
    prefs.SetString("gone", "x");
    prefs.DeleteKey("gone");
  }
  // The first store is gone by now, so everything this one knows comes from the file.
  Preferences prefs(path, log);
  prefs.Load();
  EXPECT_TRUE(prefs.HasKey("FirstLoad"));
  EXPECT_EQ(prefs.GetInt("FirstLoad"), 1);
  EXPECT_EQ(prefs.GetString("SelectedLanguage_"), "ru");
  EXPECT_FALSE(prefs.HasKey("gone"));
  EXPECT_EQ(prefs.GetString("missing", "fallback"), "fallback");
  EXPECT_EQ(prefs.GetInt("SelectedLanguage_", 9), 9) << "a string is not an integer";
}

// Changes inside batches are read back at once and reach the file when the
// outermost batch ends; a batch without changes writes nothing.
TEST_F(PreferencesTest, ABatchWritesItsChangesOnceWhenTheLastBatchEnds) {
  Preferences prefs(path, log);
  prefs.Load();
  { Preferences::Batch unchanged(prefs); }
  // The file did not exist before the batch, so its absence shows that an empty batch wrote
  // nothing.
  EXPECT_FALSE(fs::exists(path));
  {
    Preferences::Batch outer(prefs);
    prefs.SetString("SelectedLanguage_", "fr");
    {
      Preferences::Batch inner(prefs);
      prefs.SetInt("FirstLoad", 1);
      prefs.SetString("gone", "x");
      // Set and deleted inside the same batch, this key must leave no trace in the file.
      prefs.DeleteKey("gone");
    }
    EXPECT_EQ(prefs.GetString("SelectedLanguage_"), "fr");
    // The inner batch has ended here, but the outer one still holds the write back.
    EXPECT_FALSE(fs::exists(path)) << "written before the outer batch ended";
  }
  // A separate object has to do the reading, because prefs would answer from its own memory even
  // if nothing had been written.
  Preferences reread(path, log);
  reread.Load();
  EXPECT_EQ(reread.GetString("SelectedLanguage_"), "fr");
  EXPECT_EQ(reread.GetInt("FirstLoad"), 1);
  EXPECT_FALSE(reread.HasKey("gone"));
  // Outside a batch every change is written again at once.
  prefs.SetString("SelectedLanguage_", "ru");
  reread.Load();
  EXPECT_EQ(reread.GetString("SelectedLanguage_"), "ru");
}

TEST_F(PreferencesTest, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
  // Nesting this deep overflows the stack of any recursive walk over the value.
  constexpr size_t kDeep = 100000;
  // 200,000 characters of well-formed brackets: the nesting depth is the problem here, not the
  // syntax.
  const std::string deep = std::string(kDeep, '[') + std::string(kDeep, ']');
  // In turn: no JSON at all, an array, a cut-off object, a bare string, deep nesting on its own,
  // and deep nesting beside a good key. The cut-off object and the last one hold a readable
  // FirstLoad, which must not be salvaged.
  const std::vector<std::string> files = {"{not json",     "[1, 2]", "{\"FirstLoad\": 1",
                                          "\"FirstLoad\"", deep,     "{\"FirstLoad\": 1, \"Other\": " + deep + "}"};
  for (const std::string& broken : files) {
    // Keeps failure messages short, since the deep inputs are huge.
    const std::string shown = broken.substr(0, 40);
    WriteText(path, broken);
    Preferences prefs(path, log);
    prefs.Load();
    EXPECT_FALSE(prefs.HasKey("FirstLoad")) << shown;
    EXPECT_FALSE(fs::exists(path)) << shown;
  }
  size_t aside = 0;
  for (const auto& e : fs::directory_iterator(dir.path())) {
    // The comparison yields a bool, which adds 1 for a match and 0 otherwise.
    aside += e.path().filename().string().starts_with("preferences.json.unreadable-");
  }
  // One moved file per input means that each got a name of its own, even when moved in quick
  // succession; a reused name would lower the count.
  EXPECT_EQ(aside, files.size());
  EXPECT_TRUE(log.Contains("Preferences could not be read"));
}

// One value of an unexpected type loses only itself.
TEST_F(PreferencesTest, AValueOfTheWrongTypeIsDroppedAndTheOthersAreKept) {
  // The numbers probe the signed 32-bit range: 2147483648 is one above its maximum and -2147483649
  // one below its minimum, while 18446744073709551615 would become -1 if simply narrowed. The bad
  // entry also stands last, first and in the middle, so that neither neighbour may be lost with
  // it.
  for (const char* file : {R"({"FirstLoad":1,"SelectedLanguage_":"en","Other":true})",
                           R"({"FirstLoad":1,"SelectedLanguage_":"en","Other":3000000000})",
                           R"({"FirstLoad":1,"SelectedLanguage_":"en","Other":2147483648})",
                           R"({"FirstLoad":1,"SelectedLanguage_":"en","Other":-2147483649})",
                           R"({"FirstLoad":1,"SelectedLanguage_":"en","Other":18446744073709551615})",
                           R"({"Other":[1],"FirstLoad":1,"SelectedLanguage_":"en"})",
                           R"({"FirstLoad":1,"Other":null,"SelectedLanguage_":"en"})"}) {
    WriteText(path, file);
    Preferences prefs(path, log);
    prefs.Load();
    EXPECT_EQ(prefs.GetInt("FirstLoad"), 1) << file;
    EXPECT_EQ(prefs.GetString("SelectedLanguage_"), "en") << file;
    EXPECT_FALSE(prefs.HasKey("Other")) << file;
    // Unlike an unreadable file, one with a single bad value stays where it is.
    EXPECT_TRUE(fs::exists(path)) << file;
  }
  EXPECT_TRUE(log.Contains("Preference \"Other\" holds neither a string nor a 32-bit integer"));
}

TEST(Settings, EnvironmentVariablesOverrideTheFile) {
  TempDir dir;
  Log log;
  log.SetEchoToStderr(false);
  WriteText(dir.File("settings.json"), R"({"probeUrl": "http://file.example/", "probeTimeoutSeconds": 4, "bad": [1]})");
  Settings settings;
  settings.LoadFile(dir.File("settings.json"), log);
  EXPECT_EQ(settings.GetOr("probeUrl", ""), "http://file.example/");
  EXPECT_DOUBLE_EQ(settings.GetNumber("probeTimeoutSeconds", 0), 4.0);
  EXPECT_FALSE(settings.Get("bad"));
  EXPECT_TRUE(log.Contains("\"bad\" is not a string or number"));

  EXPECT_EQ(Settings::EnvironmentName("probeUrl"), "ZARKBOX_PROBE_URL");
  // Set after LoadFile, so the override has to be looked up on each call to GetOr, not merged in
  // at load time.
  setenv("ZARKBOX_PROBE_URL", "http://env.example/", 1);
  EXPECT_EQ(settings.GetOr("probeUrl", ""), "http://env.example/");
  // The environment belongs to the whole process, so a leftover variable would change later tests
  // run in it.
  unsetenv("ZARKBOX_PROBE_URL");
  EXPECT_DOUBLE_EQ(settings.GetNumber("missing", 2.5), 2.5);
}

}  // namespace
}  // namespace zark::engine
