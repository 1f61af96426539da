/*
 * Runs a whole game against local servers to check how opening the minigames panel probes for a
 * connection. A test stores the address and time-out in the settings, opens the panel, then runs
 * frames until the log gains "Success" or "Error". That verdict decides the controller's
 * connection flag and whether the offline marks on the minigame buttons show. The probe waits in
 * real time while frames go on, so the tests bound their waiting by the clock, not by a number of
 * frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <thread>

#include "LoopbackServer.h"
#include "game/screens/PanelParts.h"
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
  PanelsController& panels() { return *game_.engine().scene.Get<PanelsController>(); }
  engine::SceneObject* NoConnectionMark(size_t button) {
    return engine::ChildAt(panels().minigamesContent->GetChild(button), parts::MinigameButton::offlineMark);
  }
  // Settings are text, so 1.0 is stored as "1.000000"; the other overload takes texts such as
  // "inf" that are not plain numbers.
  void Probe(const std::string& url, double timeoutSeconds) { Probe(url, std::to_string(timeoutSeconds)); }
  void Probe(const std::string& url, const std::string& timeoutSetting) {
    // Both settings have to be in place before the panel opens, because opening it is what starts
    // the probe.
    game_.engine().settings.Set("probeUrl", url);
    game_.engine().settings.Set("probeTimeoutSeconds", timeoutSetting);
    panels().ChangePanel("OpenMinigamesPanel");
  }
  // Runs frames until the log gains a probe verdict or the real-time bound passes.
  bool RunUntilVerdict(std::chrono::milliseconds bound) {
    // Counting from here keeps a verdict of an earlier probe in the same test from being taken for
    // the new one.
    size_t before = Verdicts();
    auto deadline = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < deadline) {
      game_.engine().RunFrame(engine::Engine::kFrameSeconds);
      if (Verdicts() > before) return true;
      // Gives the probe real time to progress; frames alone advance only the game's clock.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }
  size_t Verdicts() {
    size_t n = 0;
    // Only a line that is exactly one of the two words counts, so longer messages containing
    // "Error" do not.
    for (const auto& line : game_.engine().log.Lines()) n += line == "Success" || line == "Error";
    return n;
  }
  const std::string& LastLine() { return game_.engine().log.Lines().back(); }

  // Declared before game_, which is built from its path and, being destroyed first, never outlives
  // the folder.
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
  // Connecting first matters: the flag starts out false, so without this the failure below would
  // prove nothing.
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
  // 300 ms is well inside the 1 s time-out, so no verdict may come yet.
  EXPECT_FALSE(RunUntilVerdict(std::chrono::milliseconds(300))) << "answered before its time-out";
  EXPECT_GT(game_.engine().frame(), frameBefore + 10) << "the frame loop kept running while the probe waited";
  // Still true from the first probe: a probe in progress must not change the flag or the marks.
  EXPECT_TRUE(controller().internetIsConnected);
  EXPECT_FALSE(NoConnectionMark(0)->activeSelf());

  ASSERT_TRUE(RunUntilVerdict(std::chrono::seconds(10)));
  EXPECT_EQ(LastLine(), "Error");
  EXPECT_FALSE(controller().internetIsConnected);
}

size_t ThreadsOfThisProcess() {
  // Linux lists one entry here for each thread of the process.
  auto tasks = std::filesystem::directory_iterator("/proc/self/task");
  return static_cast<size_t>(std::distance(tasks, std::filesystem::directory_iterator()));
}

TEST_F(ConnectivityProbe, OpeningThePanelAgainWhileAProbeWaitsStartsNoOther) {
  LoopbackServer silent(LoopbackServer::Mode::Silent);
  // Taken after the server has started, so its thread is already in the count.
  size_t threadsBefore = ThreadsOfThisProcess();
  // All 1500 openings have to fit into the 1 s time-out; after a verdict the next opening would
  // rightly start another probe and break the counts below.
  for (int open = 0; open < 1500; ++open) {
    Probe(silent.Url(), 1.0);
    game_.engine().RunFrame(engine::Engine::kFrameSeconds);
  }
  EXPECT_LE(ThreadsOfThisProcess(), threadsBefore + 2) << "one worker for the probe, at most one more of curl's";
  ASSERT_TRUE(RunUntilVerdict(std::chrono::seconds(10)));
  EXPECT_EQ(silent.requests(), 1);
  EXPECT_EQ(Verdicts(), 1u);

  // Once answered, the next opening asks again.
  Probe(silent.Url(), 1.0);
  ASSERT_TRUE(RunUntilVerdict(std::chrono::seconds(10)));
  EXPECT_EQ(silent.requests(), 2);
}

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ConnectivityProbeReplies : public ConnectivityProbe,
                                 public ::testing::WithParamInterface<LoopbackServer::Mode> {};

// Only the status matters: a 1 MB body, or one that would take hours to
// arrive, still means the server answered.
TEST_P(ConnectivityProbeReplies, ASuccessfulReplyOfAnyLengthConnects) {
  LoopbackServer server(GetParam());
  // A probe that waited for the whole slow body would run into these 3 s and log "Error".
  Probe(server.Url(), 3.0);
  ASSERT_TRUE(RunUntilVerdict(std::chrono::seconds(10)));
  EXPECT_EQ(LastLine(), "Success");
  EXPECT_TRUE(controller().internetIsConnected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConnectivityProbeReplies,
                         ::testing::Values(LoopbackServer::Mode::Huge, LoopbackServer::Mode::SlowBody),
                         [](const auto& tested) {
                           // Test names within a suite must be unique, so a third mode would need
                           // a name of its own here.
                           return tested.param == LoopbackServer::Mode::Huge ? "Huge" : "SlowBody";
                         });

TEST_F(ConnectivityProbe, AnEndlessTimeOutSettingIsReplacedByTheDefault) {
  LoopbackServer silent(LoopbackServer::Mode::Silent);
  Probe(silent.Url(), "inf");
  // The silent server never ends the wait itself, so a verdict within 10 s can come only from a
  // finite time-out.
  ASSERT_TRUE(RunUntilVerdict(std::chrono::seconds(10))) << "the probe waited without a time-out";
  EXPECT_EQ(LastLine(), "Error");
  EXPECT_TRUE(game_.engine().log.Contains("\"probeTimeoutSeconds\" setting is not a time-out"));
}

TEST_F(ConnectivityProbe, WithoutAnAddressTheProbeFailsOnTheNextFrame) {
  panels().ChangePanel("OpenMinigamesPanel");
  // No probeUrl was set, so there is nothing to wait for and a single frame must deliver the
  // verdict.
  game_.engine().RunFrame(engine::Engine::kFrameSeconds);
  EXPECT_EQ(LastLine(), "Error");
  EXPECT_FALSE(controller().internetIsConnected);
  EXPECT_TRUE(NoConnectionMark(0)->activeSelf());
}

}  // namespace
}  // namespace zark
