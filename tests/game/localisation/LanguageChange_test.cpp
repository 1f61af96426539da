/*
 * Starts the real game in English and switches its language by a click, by a direct call to the
 * controller or through the stored preference, then compares what the game shows with the language
 * files read separately. The rest covers what happens when a switch goes wrong: bad buttons, files
 * that are absent or unusable, repeated keys, unknown keys and labels without a text widget. These
 * cases are checked through the log and the language that ends up loaded. UseLanguageFile swaps in
 * a temporary content folder for tests that need a damaged or unusual file.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "game/hud/ValuesManager.h"
#include "game/localisation/LanguageFile.h"
#include "game/localisation/LanguagesController.h"
#include "game/localisation/LanguagesManager1.h"
#include "game/localisation/TextTranslator.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "support/CaseName.h"
#include "support/TestGame.h"

namespace zark {
namespace {

using testing::TempDir;
using testing::TestGame;

// The real game in English; languages are switched through the language list.
class LanguageChange : public ::testing::Test {
 protected:
  // The system language is set before Start, so the game comes up in English whatever the machine
  // running the test uses.
  LanguageChange() : game_(dir_.path()) {
    game_.session().platform().systemLanguage = [] { return std::string("English"); };
    game_.Start();
  }

  Controller& controller() { return game_.game().controller(); }
  LanguagesManager1& table() { return *controller().languagesManager; }
  // The text of `key` in the language file of `code`, read on its own.
  std::string Text(const std::string& code, const std::string& key) {
    // Parses the file afresh instead of asking the loaded table, so a table that was never
    // switched cannot agree with itself. at() throws on an unknown key, which fails the test.
    return ParseLanguageText(testing::ReadText(table().LanguagePath(code))).fields.at(key);
  }
  // The buttons are named by position in languagesIndexes: a code at position 1 has the button
  // "1". A code that is not in the list gives the list's size, one past the last position.
  engine::SceneObject* LanguageButton(const std::string& code) {
    const auto& codes = controller().languagesIndexes;
    size_t index = static_cast<size_t>(std::find(codes.begin(), codes.end(), code) - codes.begin());
    return game_.engine().scene.Get<PanelsController>()->inSettingsLanguagePanel->FindDescendant(std::to_string(index));
  }

  // From now on the content's languages are English and `code`, whose file
  // is made by `make` at the given path.
  template <typename Make>
  void UseLanguageFile(const std::string& code, Make make) {
    std::filesystem::create_directories(content_.File("Languages"));
    // The copy must come before contentFolder changes, because LanguagePath follows that folder:
    // here it still names the game's own English file, and below it names the new folder. English
    // has to be present as the language to fall back to.
    std::filesystem::copy_file(table().LanguagePath("en"), content_.File("Languages/en.txt"));
    game_.engine().folders.contentFolder = content_.path();
    make(table().LanguagePath(code));
    // Only the preference changes here; the test itself must trigger the loading.
    game_.engine().preferences.SetString("SelectedLanguage_", code);
  }
  // Counts lines, not occurrences, so a fragment found twice in one line counts once.
  size_t LogLinesWith(const std::string& fragment) {
    const auto& lines = game_.engine().log.Lines();
    return static_cast<size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
  }

  // Both folders are declared before the game, which needs the path of the first at construction
  // and is destroyed before either of them.
  TempDir dir_;
  TempDir content_;
  TestGame game_;
};

TEST_F(LanguageChange, TheNewLanguageReachesLabelsBattleTypeRaritiesAndPhrasesAtOnce) {
  auto& panels = *game_.engine().scene.Get<PanelsController>();
  // Opens the panels in the order a player would, so the click lands on the language list while it
  // is open.
  panels.ChangePanel("OpenSettingsPanel");
  panels.ChangePanel("OpenLanguagesPanel");
  engine::SceneObject* russian = LanguageButton("ru");
  ASSERT_NE(russian, nullptr);
  game_.engine().scene.Click(*russian);

  EXPECT_EQ(game_.engine().preferences.GetString("SelectedLanguage_"), "ru");
  EXPECT_EQ(table().loadedLanguage, "ru");
  // Every translated label of the scene shows the Russian text of its key.
  for (engine::SceneObject* label : controller().languagesController->TextToTranslate) {
    const std::string& key = label->GetComponent<TextTranslator>()->key;
    EXPECT_EQ(label->text->text, Text("ru", key)) << label->Path();
  }
  // The key is built from the number on record: type 2 would be looked up as "BATTLETYPE2".
  int type = game_.record().selectedBattleType;
  EXPECT_EQ(game_.engine().scene.Get<ValuesManager>()->battleTypeText->text->text,
            Text("ru", "BATTLETYPE" + std::to_string(type)));
  // Both rarity lists are indexed by the same number, so rarityZarkersDBs must be at least as long
  // as charactersRarity.
  for (size_t r = 0; r < controller().charactersRarity.size(); ++r) {
    EXPECT_EQ(controller().charactersRarity[r], Text("ru", "RARITYOFCHARACTER" + std::to_string(r)));
    EXPECT_EQ(controller().rarityZarkersDBs[r].name, Text("ru", "RARITYZARKER" + std::to_string(r)));
  }
  // One entry from each remaining group stands for the group; the number in the key is the index
  // in the list.
  EXPECT_EQ(controller().phrases[8], Text("ru", "PHRASES8"));
  EXPECT_EQ(controller().notifications[2], Text("ru", "NOTIFICATIONS2"));
  EXPECT_EQ(controller().zarkersDatabase[0].zarkerInfo_[0].name, Text("ru", "COMMONCHARACTERNAME0"));

  // The language list closes onto the main screen, ready to open again on the settings.
  EXPECT_FALSE(panels.settingsPanel->activeSelf());
  EXPECT_TRUE(panels.MainPanel->activeSelf());
  EXPECT_FALSE(panels.inSettingsLanguagePanel->activeSelf());
  EXPECT_TRUE(panels.inSettingsPanel->activeSelf());
}

// The language stays the same, so correct texts alone would prove nothing. Overwriting two of them
// with "stale" shows that the choice reloads even when nothing differs.
TEST_F(LanguageChange, ChoosingTheCurrentLanguageReloadsAndRefreshesEverything) {
  engine::SceneObject* english = LanguageButton("en");
  engine::SceneObject* label = controller().languagesController->TextToTranslate.at(0);
  label->text->text = "stale";
  game_.engine().scene.Get<ValuesManager>()->battleTypeText->text->text = "stale";
  controller().ChangeLanguage(english);
  EXPECT_EQ(label->text->text, Text("en", label->GetComponent<TextTranslator>()->key));
  EXPECT_NE(game_.engine().scene.Get<ValuesManager>()->battleTypeText->text->text, "stale");
}

// "7x" starts with a digit, so a parser that stops at the first other character would read it as
// 7; "99" is a proper number beyond the list. Bare objects will do, because the choice is read
// from the object's name.
TEST_F(LanguageChange, ABadButtonIsLoggedAndChangesNothing) {
  engine::SceneObject bogus("7x");
  controller().ChangeLanguage(&bogus);
  engine::SceneObject outOfRange("99");
  controller().ChangeLanguage(&outOfRange);
  EXPECT_EQ(game_.engine().preferences.GetString("SelectedLanguage_"), "en");
  EXPECT_TRUE(game_.engine().log.Contains("ChangeLanguage: \"7x\" is not a language"));
  EXPECT_TRUE(game_.engine().log.Contains("ChangeLanguage: \"99\" is not a language"));
}

// No file exists for "zz", which is logged as not found. A file that exists but fails to load gets
// a different line, tested below.
TEST_F(LanguageChange, AMissingFileFallsBackToEnglishWithOneLine) {
  game_.engine().preferences.SetString("SelectedLanguage_", "zz");
  controller().LoadLanguage();
  EXPECT_EQ(table().loadedLanguage, "en");
  EXPECT_EQ(controller().phrases[0], Text("en", "PHRASES0"));
  EXPECT_TRUE(game_.engine().log.Contains("Language file for \"zz\" not found; falling back to en"));
}

// `make` is a plain function pointer, so the test can compare it with MakeUnreadable; a lambda
// without captures converts to it.
struct UnusableFile {
  const char* name;
  void (*make)(const std::string& path);
};

// The content is valid and is written first, so the missing permissions are the only reason for
// the load to fail.
void MakeUnreadable(const std::string& path) {
  testing::WriteText(path, "PHRASES0=x\n");
  std::filesystem::permissions(path, std::filesystem::perms::none);
}

// LanguageChange already derives from Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LanguageFallback : public LanguageChange, public ::testing::WithParamInterface<UnusableFile> {};

TEST_P(LanguageFallback, AFileThatCannotBeUsedFallsBackToEnglish) {
  // Permission bits do not stop root from reading, so the file would load and no fallback would
  // happen.
  if (GetParam().make == MakeUnreadable && ::geteuid() == 0) GTEST_SKIP() << "root reads a file without permissions";
  UseLanguageFile("xx", GetParam().make);
  controller().LoadLanguage();
  EXPECT_EQ(table().loadedLanguage, "en");
  EXPECT_EQ(controller().phrases[0], Text("en", "PHRASES0"));
  EXPECT_TRUE(game_.engine().log.Contains("Language file for \"xx\" cannot be used; falling back to en"));
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageFallback,
                         ::testing::Values(UnusableFile{"Unreadable", MakeUnreadable},
                                           UnusableFile{"OverItsSizeCap",
                                                        [](const std::string& path) {
                                                          testing::WriteText(path, "PHRASES0=x\n");
                                                          // Stretches the small valid file to 9 MiB (9,437,184
                                                          // bytes), so its size is what rules it out.
                                                          std::filesystem::resize_file(path, 9u << 20);
                                                        }}),
                         zark::testing::CaseName());

// Each line has 8 bytes, which makes 8,000,008 in all, below the 9 MiB that the test above expects
// to be refused. Longer lines could turn this into a test of the size cap.
TEST_F(LanguageChange, AMillionRepeatedKeysWriteOneLogLine) {
  UseLanguageFile("xx", [](const std::string& path) {
    std::string text = "K=first\n";
    for (int i = 0; i < 1'000'000; ++i) text += "K=again\n";
    testing::WriteText(path, text);
  });
  table().TextToDownload();
  EXPECT_EQ(table().loadedLanguage, "xx");
  EXPECT_EQ(table().Fields.at("K"), "first");
  EXPECT_EQ(LogLinesWith(" repeats "), 1u);
  EXPECT_TRUE(
      game_.engine().log.Contains("repeats 1 key(s) on 1000000 line(s), first [K]; the later values are dropped"));
}

// A missing key gives no value rather than an empty text. The line is compared with the last one
// in the log, so it must be read before anything else logs.
TEST_F(LanguageChange, ALookUpOfAMissingKeyLogsItsExactLine) {
  EXPECT_EQ(table().GetTraduction("NO_SUCH_KEY"), std::nullopt);
  EXPECT_EQ(game_.engine().log.Lines().back(), "There is no key with name: [NO_SUCH_KEY] in your text files");
  EXPECT_EQ(controller().languagesController->GetTraduction("PHRASES0"), Text("en", "PHRASES0"));
}

// The object has a translator but no text, so there is nowhere to put the translation; its name is
// logged right after "NAME", without a space.
TEST_F(LanguageChange, ALabelWithoutATextWidgetIsLoggedByName) {
  engine::SceneObject& bare = game_.engine().scene.root().AddChild(std::make_unique<engine::SceneObject>("Bare"));
  auto& translator = static_cast<TextTranslator&>(
      game_.engine().scene.AddComponent(bare, "TextTranslator", std::make_unique<TextTranslator>()));
  translator.key = "PHRASES0";
  translator.ApplyTranslation();
  EXPECT_EQ(game_.engine().log.Lines().back(), "NAMEBare");
}

}  // namespace
}  // namespace zark
