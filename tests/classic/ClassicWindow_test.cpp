/*
 * Opens a classic session in an offscreen window, drives it with taps and key presses, and checks
 * which panels are active afterwards. SetUp starts the session and presents one frame, so a test
 * begins on the main panel. Input goes in through the window, results are read from the scene by
 * path, and the window presents again between one input and the next.
 */
#include <gtest/gtest.h>

#include "app/Session.h"
#include "classic/DropController.h"
#include "support/TempDir.h"
#include "window/WindowGame.h"

namespace zark::testing {
namespace {

// The classic screen in an offscreen window, played through the window's own input.
class ClassicWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    UseSoftwareVideo();
    engine::sdl::WindowOptions window;
    window.width = 1280;
    window.height = 720;
    window.vsync = false;
    window.offscreen = true;
    app::SessionOptions options{dir_.path(), ZARKBOX_TEST_CONTENT_DIR, 5, window};
    options.classic = true;
    session_ = app::Session::Open(options);
    ASSERT_TRUE(session_);
    session_->engine().log.SetEchoToStderr(false);
    session_->Start();
    session_->window()->Present();
  }
  // The path must name an existing object, because the pointer from Find is dereferenced directly.
  engine::SceneObject& Object(const std::string& path) { return *session_->engine().scene.Find(path); }
  engine::sdl::WindowBackend& window() { return *session_->window(); }

  // Declared before the session, so it is destroyed after it and outlives what was opened on its
  // path.
  TempDir dir_;
  std::unique_ptr<app::Session> session_;
};

TEST_F(ClassicWindow, ATapOnABoxOpensItAndEnterRevealsTheCoinsWithTheirSound) {
  ASSERT_TRUE(window().Tap(Object("Canvas/MainPanel/BigBoxButton")));
  EXPECT_TRUE(Object("Canvas/DropCaseMenu").activeSelf());
  EXPECT_FALSE(Object("Canvas/MainPanel").activeSelf());
  // Takes out the sounds of opening the box, so the exact comparison below covers only what
  // follows.
  session_->backend().TakeSounds();
  window().Present();
  window().PressKey(SDLK_RETURN);
  EXPECT_TRUE(Object("Canvas/DropCaseMenu/CoinsBackground").activeSelf());
  EXPECT_EQ(session_->backend().TakeSounds(), std::vector<std::string>{"sound/items/coins.wav"});
}

TEST_F(ClassicWindow, EscapeLeavesTheCharacterPanelThenTheCollection) {
  ASSERT_TRUE(window().Tap(Object("Canvas/MainPanel/ZarkersButton")));
  session_->engine().Advance(0.1);
  window().Present();
  ASSERT_TRUE(window().Tap(Object("Canvas/CollectionPanel/ChoosePanel/List/trophy_pebble")));
  EXPECT_TRUE(Object("Canvas/CollectionPanel/CharacterPanel").activeSelf());
  window().Present();
  window().PressKey(SDLK_ESCAPE);
  EXPECT_FALSE(Object("Canvas/CollectionPanel/CharacterPanel").activeSelf());
  EXPECT_TRUE(Object("Canvas/CollectionPanel").activeSelf());
  window().Present();
  window().PressKey(SDLK_ESCAPE);
  EXPECT_TRUE(Object("Canvas/MainPanel").activeSelf());
  EXPECT_FALSE(Object("Canvas/CollectionPanel").activeSelf());
}

}  // namespace
}  // namespace zark::testing
