#include <gtest/gtest.h>

#include "game/battles/ZarkersNicksDB.h"
#include "game/localisation/LanguagesManager1.h"
#include "game/localisation/TextKeys.h"
#include "game/startup/Controller.h"
#include "game/state/FirstRecordValues.h"
#include "window/WindowGame.h"

namespace zark {
namespace {

constexpr const char* kBoards = "Canvas/BattleResultsPanel/Frame/Inner/Boards/";
constexpr const char* kSlots[] = {"TeamBoard/Own/0/", "TeamBoard/Opponents/0/", "SurvivalBoard/Players/0/"};

class BattleResultsWindow : public ::testing::Test {
 protected:
  BattleResultsWindow() { game.Start(); }
  const engine::SceneObject& Label(const std::string& slot, const char* label) {
    const engine::SceneObject* found = game.engine().scene.Find(kBoards + slot + label);
    if (!found || !found->text) throw std::runtime_error("no label " + slot + label);
    return *found;
  }
  // `text` set in `label`, at the reference layout's size, against the label's own size.
  void ExpectFits(const engine::SceneObject& label, const std::string& text) {
    engine::Text shown = *label.text;
    shown.text = text;
    const SDL_Point size = game.window().texts()->Measure(shown, 1.0f, label.rect.size.x, 1.0f);
    EXPECT_LE(size.x, label.rect.size.x) << label.Path() << " \"" << text << "\" is too wide";
    EXPECT_LE(size.y, label.rect.size.y) << label.Path() << " \"" << text << "\" is too tall";
  }

  testing::WindowGame game;
};

// A nickname stays on one line under its card on both result boards: the
// first nickname a player has and every made-up one.
TEST_F(BattleResultsWindow, EveryNicknameFitsUnderItsCard) {
  std::vector<std::string> nicks = game.engine().scene.Get<ZarkersNicksDB>()->nicks;
  ASSERT_FALSE(nicks.empty());
  nicks.push_back(FirstRecordValues().account_nick);
  for (const char* slot : kSlots) {
    for (const std::string& nick : nicks) ExpectFits(Label(slot, "Nick"), nick);
  }
}

// The caption over a level keeps inside its badge in every language.
TEST_F(BattleResultsWindow, TheLevelCaptionFitsItsBadgeInEveryLanguage) {
  for (const char* slot : kSlots) {
    const engine::SceneObject& caption = Label(slot, "Card/Level/Caption");
    EXPECT_LE(caption.rect.size.x, caption.parent()->rect.size.x - 8.0f)
        << caption.Path() << " is wider than its badge";
  }
  Controller& controller = game.session().game().controller();
  for (const char* language : {"en", "ru", "fr"}) {
    game.engine().preferences.SetString(LanguagesManager1::kLanguageKey, language);
    controller.LoadLanguage();
    for (const char* slot : kSlots)
      ExpectFits(Label(slot, "Card/Level/Caption"), controller.Text(KeyOf(ScreenText::Level)));
  }
}

}  // namespace
}  // namespace zark
