#pragma once

#include <memory>
#include <optional>
#include <string>

#include "classic/ClassicScreen.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/sdl/WindowBackend.h"
#include "game/Game.h"
#include "platform/Platform.h"

namespace zark::app {

struct SessionOptions {
  std::string dataDir;
  std::string contentDir;
  std::optional<uint64_t> seed;
  // Set: the game in a window (offscreen when there is no display).
  std::optional<engine::sdl::WindowOptions> window;
  // Set: the classic box screen instead of the game.
  bool classic = false;
  // Echo the whole log to stderr, not only what stops the start.
  bool verbose = false;
};

// A game set up for one run of the program, on the headless backend or in
// a window; either way `backend()` keeps the sounds played.
class Session {
 public:
  // Builds the engine and the game; on failure prints the problems to
  // stderr and returns nullptr.
  static std::unique_ptr<Session> Open(const SessionOptions& options);

  engine::Engine& engine() { return *engine_; }
  engine::HeadlessBackend& backend() { return backend_; }
  // The window, or nullptr when the game runs headless.
  engine::sdl::WindowBackend* window() { return window_.get(); }
  Game& game() { return *game_; }
  // The classic box screen, or nullptr when the session runs the game.
  classic::ClassicScreen* classicScreen() { return classic_.get(); }
  // The created and started calls of the game or the classic screen.
  void Start();
  void Pause(bool paused);
  platform::Platform& platform() { return platform_; }

 private:
  Session() = default;
  engine::HeadlessBackend backend_;
  std::unique_ptr<engine::sdl::WindowBackend> window_;  // outlives the engine drawn in it
  platform::Platform platform_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<classic::ClassicScreen> classic_;
};

}  // namespace zark::app
