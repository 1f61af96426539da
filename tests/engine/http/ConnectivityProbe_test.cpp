#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LoopbackServer.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "support/TestGame.h"

namespace zark {
namespace {

using testing::LoopbackServer;
using testing::TempDir;
using testing::TestGame;

class ConnectivityProbe : public ::testing::Test {
 protected:
  ConnectivityProbe() : game_(dir_.path()) { game_.Start(); }

  Controller& controller() { return game_.game().controller(); }
  PanelsController& panels() { return *controller().panelsController; }
  engine::SceneObject* NoConnectionMark(size_t button) {
    return panels().minigamesContent->GetChild(button)->GetChild(0)->GetChild(2);
  }
  void Probe(const std::string& url, double timeoutSeconds) {
    game_.engine().settings.Set("probeUrl", url);
    game_.engine().settings.Set("probeTimeoutSeconds", std::to_string(timeoutSeconds));
    panels().ChangePanel("OpenMinigamesPanel");
  }
  // Runs frames until the log gains a probe verdict or the real-time bound passes.
  bool RunUntilVerdict(std::chrono::milliseconds bound) {
    size_t before = Verdicts();
    auto deadline = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < deadline) {
      game_.engine().RunFrame(engine::Engine::kFrameSeconds);
      if (Verdicts() > before) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  size_t Verdicts() {
    size_t n = 0;
    for (const auto& line : game_.engine().log.Lines()) n += line == "Success" || line == "Error";
    return n;
  }
  const std::string& LastLine() { return game_.engine().log.Lines().back(); }

  TempDir dir_;
  TestGame game_;
};

TEST_F(ConnectivityProbe, ASuccessfulProbeConnectsAndHidesTheMarks) {
  LoopbackServer server(LoopbackServer::Mode::Ok);
  EXPECT_FALSE(controller().internetIsConnected);
  Probe(server.Url(), 5);
  ASSERT_TRUE(RunUntilVerdict(std::chrono::seconds(10)));
  EXPECT_EQ(LastLine(), "Success");
  EXPECT_TRUE(controller().internetIsConnected);
  EXPECT_FALSE(NoConnectionMark(0)->activeSelf());
  EXPECT_FALSE(NoConnectionMark(1)->activeSelf());
}

TEST_F(ConnectivityProbe, AFailedProbeDisconnectsAndShowsBothMarks) {
  LoopbackServer ok(LoopbackServer::Mode::Ok);
  Probe(ok.Url(), 5);
  ASSERT_TRUE(RunUntilVerdict(std::chrono::seconds(10)));
  ASSERT_TRUE(controller().internetIsConnected);

  LoopbackServer failing(LoopbackServer::Mode::ServerError);
  Probe(failing.Url(), 5);
  ASSERT_TRUE(RunUntilVerdict(std::chrono::seconds(10)));
  EXPECT_EQ(LastLine(), "Error");
  EXPECT_FALSE(controller().internetIsConnected);
  EXPECT_TRUE(NoConnectionMark(0)->activeSelf());
  EXPECT_TRUE(NoConnectionMark(1)->activeSelf());
}

TEST_F(ConnectivityProbe, AServerThatNeverAnswersLeavesTheFlagUntilTheTimeOut) {
  LoopbackServer ok(LoopbackServer::Mode::Ok);
  Probe(ok.Url(), 5);
  ASSERT_TRUE(RunUntilVerdict(std::chrono::seconds(10)));

  LoopbackServer silent(LoopbackServer::Mode::Silent);
  Probe(silent.Url(), 1.0);
  long long frameBefore = game_.engine().frame();
  EXPECT_FALSE(RunUntilVerdict(std::chrono::milliseconds(300))) << "answered before its time-out";
  EXPECT_GT(game_.engine().frame(), frameBefore + 10) << "the frame loop kept running while the probe waited";
  EXPECT_TRUE(controller().internetIsConnected);
  EXPECT_FALSE(NoConnectionMark(0)->activeSelf());

  ASSERT_TRUE(RunUntilVerdict(std::chrono::seconds(10)));
  EXPECT_EQ(LastLine(), "Error");
  EXPECT_FALSE(controller().internetIsConnected);
}

TEST_F(ConnectivityProbe, WithoutAnAddressTheProbeFailsOnTheNextFrame) {
  panels().ChangePanel("OpenMinigamesPanel");
  game_.engine().RunFrame(engine::Engine::kFrameSeconds);
  EXPECT_EQ(LastLine(), "Error");
  EXPECT_FALSE(controller().internetIsConnected);
  EXPECT_TRUE(NoConnectionMark(0)->activeSelf());
}

}  // namespace
}  // namespace zark
