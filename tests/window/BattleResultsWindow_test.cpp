#include <gtest/gtest.h>

#include "game/battles/ZarkersNicksDB.h"
#include "game/state/FirstRecordValues.h"
#include "window/WindowGame.h"

namespace zark {
namespace {

// A nickname stays on one line under its card on both result boards: the
// first nickname a player has and every made-up one.
TEST(BattleResultsWindow, EveryNicknameFitsUnderItsCard) {
  testing::WindowGame game;
  game.Start();
  std::vector<std::string> nicks = game.engine().scene.Get<ZarkersNicksDB>()->nicks;
  ASSERT_FALSE(nicks.empty());
  nicks.push_back(FirstRecordValues().account_nick);
  for (const char* path : {"Canvas/BattleResultsPanel/Frame/Inner/Boards/TeamBoard/Own/0/Nick",
                           "Canvas/BattleResultsPanel/Frame/Inner/Boards/TeamBoard/Opponents/0/Nick",
                           "Canvas/BattleResultsPanel/Frame/Inner/Boards/SurvivalBoard/Players/0/Nick"}) {
    const engine::SceneObject* label = game.engine().scene.Find(path);
    ASSERT_TRUE(label && label->text) << path;
    for (const std::string& nick : nicks) {
      engine::Text shown = *label->text;
      shown.text = nick;
      const SDL_Point size = game.window().texts()->Measure(shown, 1.0f, label->rect.size.x, 1.0f);
      EXPECT_LE(size.x, label->rect.size.x) << path << " \"" << nick << "\" is too wide";
      EXPECT_LE(size.y, label->rect.size.y) << path << " \"" << nick << "\" is too tall";
    }
  }
}

}  // namespace
}  // namespace zark
