#include <gtest/gtest.h>

#include <algorithm>

#include "game/hud/ValuesManager.h"
#include "game/localisation/LanguageFile.h"
#include "game/localisation/LanguagesController.h"
#include "game/localisation/LanguagesManager1.h"
#include "game/localisation/TextTranslator.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "support/TestGame.h"

namespace zark {
namespace {

using testing::TempDir;
using testing::TestGame;

// The real game in English; languages are switched through the language list.
class LanguageChange : public ::testing::Test {
 protected:
  LanguageChange() : game_(dir_.path()) {
    game_.session().platform().systemLanguage = [] { return std::string("English"); };
    game_.Start();
  }

  Controller& controller() { return game_.game().controller(); }
  LanguagesManager1& table() { return *controller().languagesManager; }
  // The text of `key` in the language file of `code`, read on its own.
  std::string Text(const std::string& code, const std::string& key) {
    return ParseLanguageText(testing::ReadText(table().LanguagePath(code))).fields.at(key);
  }
  engine::SceneObject* LanguageButton(const std::string& code) {
    const auto& codes = controller().languagesIndexes;
    size_t index = static_cast<size_t>(std::find(codes.begin(), codes.end(), code) - codes.begin());
    return controller().panelsController->inSettingsLanguagePanel->FindDescendant(std::to_string(index));
  }

  TempDir dir_;
  TestGame game_;
};

TEST_F(LanguageChange, TheNewLanguageReachesLabelsBattleTypeRaritiesAndPhrasesAtOnce) {
  auto& panels = *controller().panelsController;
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
  int type = game_.record().selectedBattleType;
  EXPECT_EQ(controller().valuesManager->battleTypeText->text->text, Text("ru", "BATTLETYPE" + std::to_string(type)));
  for (size_t r = 0; r < controller().charactersRarity.size(); ++r) {
    EXPECT_EQ(controller().charactersRarity[r], Text("ru", "RARITYOFCHARACTER" + std::to_string(r)));
    EXPECT_EQ(controller().rarityZarkersDBs[r].name, Text("ru", "RARITYZARKER" + std::to_string(r)));
  }
  EXPECT_EQ(controller().phrases[8], Text("ru", "PHRASES8"));
  EXPECT_EQ(controller().notifications[2], Text("ru", "NOTIFICATIONS2"));
  EXPECT_EQ(controller().zarkersDatabase[0].zarkerInfo_[0].name, Text("ru", "COMMONCHARACTERNAME0"));

  // The language list closes onto the main screen, ready to open again on the settings.
  EXPECT_FALSE(panels.settingsPanel->activeSelf());
  EXPECT_TRUE(panels.MainPanel->activeSelf());
  EXPECT_FALSE(panels.inSettingsLanguagePanel->activeSelf());
  EXPECT_TRUE(panels.inSettingsPanel->activeSelf());
}

TEST_F(LanguageChange, ChoosingTheCurrentLanguageReloadsAndRefreshesEverything) {
  engine::SceneObject* english = LanguageButton("en");
  engine::SceneObject* label = controller().languagesController->TextToTranslate.at(0);
  label->text->text = "stale";
  controller().valuesManager->battleTypeText->text->text = "stale";
  controller().ChangeLanguage(english);
  EXPECT_EQ(label->text->text, Text("en", label->GetComponent<TextTranslator>()->key));
  EXPECT_NE(controller().valuesManager->battleTypeText->text->text, "stale");
}

TEST_F(LanguageChange, ABadButtonIsLoggedAndChangesNothing) {
  engine::SceneObject bogus("7x");
  controller().ChangeLanguage(&bogus);
  engine::SceneObject outOfRange("99");
  controller().ChangeLanguage(&outOfRange);
  EXPECT_EQ(game_.engine().preferences.GetString("SelectedLanguage_"), "en");
  EXPECT_TRUE(game_.engine().log.Contains("ChangeLanguage: \"7x\" is not a language"));
  EXPECT_TRUE(game_.engine().log.Contains("ChangeLanguage: \"99\" is not a language"));
}

TEST_F(LanguageChange, AMissingFileFallsBackToEnglishWithOneLine) {
  game_.engine().preferences.SetString("SelectedLanguage_", "zz");
  controller().LoadLanguage();
  EXPECT_EQ(table().loadedLanguage, "en");
  EXPECT_EQ(controller().phrases[0], Text("en", "PHRASES0"));
  EXPECT_TRUE(game_.engine().log.Contains("Language file for \"zz\" not found; falling back to en"));
}

TEST_F(LanguageChange, ALookUpOfAMissingKeyLogsItsExactLine) {
  EXPECT_EQ(table().GetTraduction("NO_SUCH_KEY"), std::nullopt);
  EXPECT_EQ(game_.engine().log.Lines().back(), "There is no key with name: [NO_SUCH_KEY] in your text files");
  EXPECT_EQ(controller().languagesController->GetTraduction("PHRASES0"), Text("en", "PHRASES0"));
}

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
