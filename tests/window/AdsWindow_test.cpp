#include <gtest/gtest.h>

#include <string>

#include "WindowGame.h"
#include "game/ads/AdScreen.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerData.h"

namespace zark {
namespace {

using testing::WindowGame;

// The house ads as a player meets them in the window: an offer of the
// bonuses panel puts the video over the whole frame, and its drawn close
// control ends it before its end, unpaid.
class AdsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    game_.engine().settings.Set("adAppKey", std::string(48, 'b'));
    game_.engine().settings.Set("adLoadDelaySeconds", "0");
    game_.Start();
    game_.engine().Advance(0.1);
    game_.panels().ChangePanel("OpenBonuses");
    Show();
  }
  void Show() {
    game_.engine().RunFrame(engine::Engine::kFrameSeconds);
    game_.window().Present();
  }
  AdScreen& ads() { return *game_.engine().scene.Get<AdScreen>(); }
  engine::SceneObject& At(const std::string& path) { return *game_.engine().scene.Find(path); }

  WindowGame game_;
};

TEST_F(AdsWindow, ADrawnOfferCoversTheFrameAndTheDrawnCloseEndsTheVideoUnpaid) {
  const int32_t gems = game_.session().game().record().gems;
  ASSERT_TRUE(game_.window().Tap(At("Canvas/bonusesPanel/AdGems")));
  ASSERT_TRUE(ads().showing());
  Show();
  const auto frame = game_.Capture();
  const engine::sdl::FRect covered = game_.PixelRect(*ads().panel);
  EXPECT_GE(covered.w, static_cast<float>(frame->w) - 1.0f);
  EXPECT_GE(covered.h, static_cast<float>(frame->h) - 1.0f);
  EXPECT_FALSE(game_.window().Tap(At("Canvas/bonusesPanel/AdCoins"))) << "the offers lie under the ad";
  game_.engine().Advance(3.0);
  Show();
  ASSERT_TRUE(game_.window().Tap(At("Canvas/AdScreen/Close")));
  EXPECT_FALSE(ads().showing());
  game_.engine().Advance(0.1);
  EXPECT_EQ(game_.session().game().record().gems, gems);
  EXPECT_TRUE(game_.engine().log.Contains("Video closed"));
}

}  // namespace
}  // namespace zark
