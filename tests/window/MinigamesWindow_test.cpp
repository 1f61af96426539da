#include <gtest/gtest.h>

#include "WindowGame.h"
#include "engine/scene/WidgetAccess.h"
#include "game/minigames/MinigamesContoller.h"
#include "game/startup/Controller.h"

namespace zark {
namespace {

using testing::WindowGame;

// Both minigames played with the pointer, as drawn in the window: the hub's
// button starts a run, a tap where a star is drawn collects it, and a tap on
// the safe counts.
class MinigamesWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    game_.Start();
    game_.panels().ChangePanel("OpenMinigamesPanel");
    game_.engine().Advance(0.1);
    game_.session().game().controller().internetIsConnected = true;  // the test game's probe has no address
    game_.window().Present();
  }
  MinigamesContoller& minigames() { return *game_.engine().scene.Get<MinigamesContoller>(); }
  void Show() {
    game_.engine().RunFrame(engine::Engine::kFrameSeconds);
    game_.window().Present();
  }
  engine::SceneObject* HubButton(size_t i) { return ChildOf(minigames().minigamesContent, i); }

  WindowGame game_;
};

TEST_F(MinigamesWindow, ATapOnADrawnStarCollectsIt) {
  ASSERT_TRUE(game_.window().Tap(*HubButton(0)));
  ASSERT_TRUE(minigames().bettercollect.nowPlaying);
  game_.engine().Advance(2.0);
  Show();
  engine::SceneObject* screen = minigames().bettercollect.memoryPanel;
  // The newest star is drawn over any it overlaps.
  engine::ObjectRef star;
  for (size_t i = 1; i < screen->childCount(); ++i) {
    if (engine::IndexFromName(screen->GetChild(i))) star = screen->GetChild(i);
  }
  ASSERT_TRUE(star);
  const engine::sdl::FRect at = game_.PixelRect(*star);
  EXPECT_GE(at.w, 60.0f) << "a star must be big enough for a finger in a 1280-pixel window";
  ASSERT_TRUE(game_.window().Tap(*star));
  EXPECT_EQ(minigames().bettercollect.points, 1);
  EXPECT_TRUE(game_.engine().animator.IsPlaying(*star)) << "the collected star shows it";
}

TEST_F(MinigamesWindow, EveryTapOnTheDrawnSafeCountsAndLeavesItAtItsSize) {
  ASSERT_TRUE(game_.window().Tap(*HubButton(1)));
  ASSERT_TRUE(minigames().collectFromSafe.nowPlaying);
  Show();
  engine::SceneObject& safe = *game_.engine().scene.Find("//Safe");
  for (int tap = 0; tap < 3; ++tap) ASSERT_TRUE(game_.window().Tap(safe));
  EXPECT_EQ(minigames().collectFromSafe.points, 3);
  EXPECT_EQ(safe.rect.scale, (engine::Vec2{1.0f, 1.0f})) << "back at its size once released";
  EXPECT_TRUE(safe.parent()->particles->playing);
}

}  // namespace
}  // namespace zark
