/*
 * Runs the translation that the game can start by itself: Start on the manager begins it if the
 * settings ask for it, and engine frames, run by hand here, carry it on. A server on this machine
 * answers, and the tests follow progress through its request count, the log, the manager's fields
 * and the target file. SwitchOn must come before Start, and the server must outlive the run.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/http/LoopbackServer.h"
#include "game/localisation/LanguagesManager1.h"
#include "support/FakeTranslationService.h"
#include "support/TempDir.h"

namespace zark {
namespace {

using testing::LoopbackServer;

// The run as the game starts it: a LanguagesManager1 on its own, a content
// folder with the source, and frames run by hand.
class TextToTranslateRun : public ::testing::Test {
 protected:
  // The engine gets its folder paths before the folders exist; they are created here, before any
  // test calls Start. The members are declared in the order folder, backend, engine, because the
  // engine is built from the other two.
  TextToTranslateRun() : engine_(engine::DataFolder{dir_.File("data/"), dir_.File("content/")}, backend_) {
    std::filesystem::create_directories(dir_.File("content/Languages"));
    std::filesystem::create_directories(dir_.File("data"));
    testing::WriteText(dir_.File("content/Languages/ru.txt"), "# ru\nONE=один\nTWO=два\n");
    engine_.log.SetEchoToStderr(false);
    // The scene owns the manager, so the plain pointer is good for as long as the engine lives.
    manager_ = &static_cast<LanguagesManager1&>(
        engine_.scene.AddComponent(engine_.scene.root(), "LanguagesManager1", std::make_unique<LanguagesManager1>()));
    manager_->toLanguage = "de";
  }
  void SwitchOn(const LoopbackServer& server) {
    engine_.settings.Set("translateOnStart", "true");
    engine_.settings.Set("translateEndpoint", server.Url("/translate"));
    engine_.settings.Set("translateKey1", "runkey");
  }
  // Runs frames until `done` or a real-time bound; false when the bound passed.
  template <class Done>
  bool RunFramesUntil(Done done) {
    // Real time rather than a number of frames, because the reply comes from another thread at its
    // own pace. The short sleep below gives that thread room to work.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine_.RunFrame(engine::Engine::kFrameSeconds);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  std::string Target() const { return dir_.File("content/Languages/de.txt"); }

  testing::TempDir dir_;
  engine::HeadlessBackend backend_;
  engine::Engine engine_;
  LanguagesManager1* manager_ = nullptr;
};

// `release` is atomic because the server's handler reads it on another thread, and it is declared
// before the server so that it outlives the handler.
TEST_F(TextToTranslateRun, FramesGoOnWhileAReplyIsAwaited) {
  std::atomic<bool> release{false};
  LoopbackServer server([&release](const std::string& target) {
    // Held until the test lets go (or a bound passes, so that nothing hangs).
    auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!release && std::chrono::steady_clock::now() < bound)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return testing::EchoingTranslator()(target);
  });
  SwitchOn(server);
  manager_->Start();
  // Counting begins only once the request has arrived, so the thirty frames below really run while
  // a reply is outstanding.
  ASSERT_TRUE(RunFramesUntil([&] { return server.requests() == 1; }));
  long long before = engine_.frame();
  for (int i = 0; i < 30; ++i) engine_.RunFrame(engine::Engine::kFrameSeconds);
  EXPECT_EQ(engine_.frame(), before + 30);
  EXPECT_EQ(manager_->keyToWriteNewFile, "ONE=");
  EXPECT_EQ(manager_->value, "один");
  // Nothing appears under the target's name until the run is complete.
  EXPECT_FALSE(std::filesystem::exists(Target()));
  // Stays true, so the request for TWO is answered without a wait.
  release = true;
  ASSERT_TRUE(RunFramesUntil([&] { return engine_.log.Contains("Translation written: "); }));
  EXPECT_EQ(testing::ReadText(Target()), "ONE=[de] один\nTWO=[de] два\n");
  EXPECT_EQ(manager_->TextsToGet, (std::vector<std::string>{"один", "два"}));
}

TEST_F(TextToTranslateRun, AFailedRequestStopsTheRunWithOneLineAndKeepsTheOldFile) {
  LoopbackServer server([](const std::string&) { return LoopbackServer::Reply{403, "{}"}; });
  testing::WriteText(Target(), "ONE=alt\n");
  SwitchOn(server);
  manager_->Start();
  ASSERT_TRUE(RunFramesUntil([&] { return engine_.log.Contains("Translation stopped: "); }));
  // Gives a retry or a request for TWO the chance to show up before the count is checked.
  for (int i = 0; i < 30; ++i) engine_.RunFrame(engine::Engine::kFrameSeconds);
  EXPECT_EQ(server.requests(), 1);
  EXPECT_TRUE(engine_.log.Contains("[ONE]"));
  EXPECT_FALSE(engine_.log.Contains("runkey"));
  EXPECT_EQ(testing::ReadText(Target()), "ONE=alt\n");
}

// Endpoint and key are both set, so the switch alone, turned off after SwitchOn had turned it on,
// keeps the run from starting.
TEST_F(TextToTranslateRun, WithoutTheSettingNothingIsSent) {
  LoopbackServer server(testing::EchoingTranslator());
  SwitchOn(server);
  engine_.settings.Set("translateOnStart", "false");
  manager_->Start();
  for (int i = 0; i < 30; ++i) engine_.RunFrame(engine::Engine::kFrameSeconds);
  EXPECT_EQ(server.requests(), 0);
  EXPECT_FALSE(std::filesystem::exists(Target()));
}

}  // namespace
}  // namespace zark
