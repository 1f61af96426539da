#include <gtest/gtest.h>

#include "game/screens/PanelsController.h"
#include "window/WindowGame.h"

namespace zark {
namespace {

// A notification over a button: while it is read the button under it is
// out of reach; once it has faded the button takes the tap again.
TEST(NotificationWindow, AFadedNotificationLetsTheButtonUnderItBeTapped) {
  testing::WindowGame game;
  game.Start();
  auto& panels = *game.engine().scene.Get<PanelsController>();
  panels.ChangePanel("OpenZarkPass");
  engine::SceneObject& buy = *game.engine().scene.Find("Canvas/ZarkPass/zarkPassBuyBTN");
  // The middle of the buy button, which the notification line lies over.
  constexpr float kX = 1920 - 160 - 340 / 2;
  constexpr float kY = 40 + 100 / 2;
  panels.ShowNotification(2);
  game.engine().Advance(0.5);
  game.window().Present();
  game.window().TapAt(kX, kY);
  ASSERT_FALSE(panels.zarkPassBuyPan->activeSelf()) << "the button is not under the notification any more";
  game.engine().Advance(3.0);
  game.window().Present();
  EXPECT_FALSE(panels.NotificationText->activeInHierarchy());
  game.window().TapAt(kX, kY);
  EXPECT_TRUE(panels.zarkPassBuyPan->activeSelf()) << "the faded notification took the tap";
  EXPECT_TRUE(buy.activeInHierarchy());
}

}  // namespace
}  // namespace zark
