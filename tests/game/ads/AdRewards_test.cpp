#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "app/Session.h"
#include "engine/Engine.h"
#include "game/ads/AdScreen.h"
#include "game/ads/AdTexts.h"
#include "game/localisation/LanguagesManager1.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "support/CaseName.h"
#include "support/TestGame.h"

namespace zark {
namespace {

using testing::TempDir;
using testing::TestGame;

class AdRewards : public ::testing::Test {
 protected:
  AdRewards() : game(dir.path()) {}
  void Start() {
    game.Start();
    game.engine().Advance(engine::Engine::kFrameSeconds);  // both loads answer
  }
  Controller& controller() { return game.game().controller(); }
  platform::AdNetwork& ads() { return game.session().platform().ads; }
  AdScreen& screen() { return *game.engine().scene.Get<AdScreen>(); }
  long LogCount(const std::string& line) {
    const auto& lines = game.engine().log.Lines();
    return std::count(lines.begin(), lines.end(), line);
  }

  TempDir dir;
  TestGame game;
};

// A finished event pays the pending request once; a second one, with no new
// request, finds none.
TEST_F(AdRewards, ASecondFinishedEventWithoutANewRequestPaysNothing) {
  Start();
  game.record().gems = 0;
  controller().ManageADS("Gems");
  ASSERT_TRUE(screen().showing());
  game.engine().Advance(platform::AdNetwork::kRewardedVideoSeconds + 0.1);
  EXPECT_EQ(game.record().gems, 800);
  EXPECT_FALSE(controller().typeDonate.has_value());
  controller().onRewardedVideoFinished(1.0, "reward");
  EXPECT_EQ(game.record().gems, 800);
}

// A second request while an ad is on the screen finds no ad it can show,
// but replaces the pending reward: the ad on the screen pays the latest one.
TEST_F(AdRewards, TheRequestPendingWhenTheAdEndsIsTheOnePaid) {
  Start();
  game.record().coins = 0;
  game.record().gems = 0;
  controller().ManageADS("Gems");
  controller().ManageADS("Coins");  // the interstitial, over the video
  game.engine().Advance(platform::AdNetwork::kRewardedVideoSeconds + 0.1);
  EXPECT_EQ(game.record().coins, 3600);
  EXPECT_EQ(game.record().gems, 0);
}

// The window's frame loop does not wait for the network: its events land
// on whichever frame they reach, from the network's thread, while the loads
// take real time and fill at random. Every request that showed an ad is paid
// exactly once, whichever ad it was and however the events interleave.
TEST_F(AdRewards, EventsFromTheNetworksThreadWhileFramesRunLoseAndDoubleNoPayout) {
  game.engine().settings.Set("adLoadDelaySeconds", "0.002");
  game.engine().settings.Set("adInterstitialFillRate", "0.6");
  game.engine().settings.Set("adRewardedVideoFillRate", "0.6");
  game.Start();
  game.record().gems = 0;
  game.record().coins = 0;
  int64_t gemsOwed = 0;
  int64_t coinsOwed = 0;
  int shown = 0;
  const auto frame = [&] {
    game.engine().RunFrame(engine::Engine::kFrameSeconds);
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  };
  for (int request = 0; request < 40; ++request) {
    controller().CacheInterstitial();
    controller().CacheRewarded();
    for (int wait = 0; wait < 3; ++wait) frame();
    const bool gems = request % 2 == 0;
    controller().ManageADS(gems ? "Gems" : "Coins");
    if (!screen().showing()) continue;  // nothing ready: notification 8, nothing pending
    ++shown;
    (gems ? gemsOwed : coinsOwed) += gems ? 800 : 3600;
    // The rewarded video pays at its end, the interstitial as it shows.
    while (screen().showing()) frame();
    // A busy machine may deliver the payout frames after the ad has gone;
    // the next request must not replace a reward still on its way.
    for (int settle = 0; settle < 100000 && controller().typeDonate.has_value(); ++settle) frame();
    ASSERT_FALSE(controller().typeDonate.has_value()) << "request " << request << " was never paid";
  }
  ASSERT_TRUE(game.engine().mainThread.AwaitPromised(std::chrono::seconds(10)));
  frame();
  EXPECT_GT(shown, 0);
  EXPECT_EQ(game.record().gems, gemsOwed);
  EXPECT_EQ(game.record().coins, coinsOwed);
  EXPECT_EQ(LogCount("Video shown") + LogCount("Interstitial opened"), shown);
}

// A fresh install with only the settings it ships: the house ads load, show
// and pay, and both leaderboards keep the player's scores.
TEST(FreshInstall, ShowsHouseAdsThatPayAndFillsBothLeaderboards) {
  TempDir dir;
  auto session = app::Session::Open({dir.path(), ZARKBOX_TEST_CONTENT_DIR, 1, std::nullopt});
  ASSERT_NE(session, nullptr);
  session->engine().log.SetEchoToStderr(false);
  session->engine().settings.Set("probeUrl", "");  // off the network
  Game& game = session->game();
  game.Start();
  session->engine().Advance(session->engine().settings.GetNumber("adLoadDelaySeconds", 0.0) + 0.1);
  game.record().gems = 0;
  game.controller().ManageADS("Gems");
  session->engine().Advance(platform::AdNetwork::kRewardedVideoSeconds + 0.1);
  EXPECT_EQ(game.record().gems, 800);

  game.record().trophy = 12;
  game.record().openedMegaCases = 2;
  game.controller().CheckLeaderBoardScore();
  for (const char* board : {"Trophies", "MegaBoxes"}) {
    const engine::SceneObject* best =
        session->engine().scene.Find(std::string("Canvas/LeaderboardPanel/") + board + "/Best");
    ASSERT_NE(best, nullptr);
    EXPECT_EQ(best->text->text,
              game.controller().Text("UI_LEADERBOARD_BEST") + (board == std::string("Trophies") ? " 12" : " 2"));
  }
}

struct NoAdCase {
  const char* name;
  std::string appKey;
  const char* fillRate;
  bool networkOff;  // else: on, with no ad ready
};

class NoAd : public ::testing::TestWithParam<NoAdCase> {};

// A request that can show nothing says why, in the player's language: no
// ad network set up, or no ad ready yet.
TEST_P(NoAd, TheRequestSaysWhyInThePlayersLanguage) {
  TempDir dir;
  TestGame game(dir.path());
  game.engine().preferences.SetString(LanguagesManager1::kLanguageKey, "ru");
  game.engine().settings.Set("adAppKey", GetParam().appKey);
  game.engine().settings.Set("adInterstitialFillRate", GetParam().fillRate);
  game.engine().settings.Set("adRewardedVideoFillRate", GetParam().fillRate);
  game.Start();
  game.engine().Advance(engine::Engine::kFrameSeconds);
  game.record().gems = 0;
  Controller& controller = game.game().controller();
  const auto pending = controller.typeDonate;
  controller.ManageADS("Gems");
  const std::string off = controller.Text(adtexts::kOff);
  const std::string notReady = controller.notifications.at(8);
  ASSERT_FALSE(off.empty());
  ASSERT_NE(off, notReady);
  const engine::SceneObject* line = game.engine().scene.Get<PanelsController>()->NotificationText;
  ASSERT_TRUE(line && line->activeSelf());
  EXPECT_EQ(line->text->text, GetParam().networkOff ? off : notReady);
  EXPECT_EQ(game.record().gems, 0);
  EXPECT_EQ(controller.typeDonate, pending);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoAd,
                         ::testing::Values(NoAdCase{"NoKey", "", "1", true},
                                           NoAdCase{"NoAdReady", std::string(48, 'a'), "0", false}),
                         zark::testing::CaseName());

}  // namespace
}  // namespace zark
