#pragma once

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/Session.h"
#include "game/Game.h"
#include "game/screens/PanelsController.h"
#include "support/TempDir.h"

namespace zark::testing {

// Offscreen windows drawn by SDL's software renderer, for this process and
// the programs it starts: no GL driver is loaded, so none of its memory is
// left for the sanitizers to report at exit. Set variables are kept.
inline void UseSoftwareVideo() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
}

// The real game with the project's content in an offscreen window of its
// own, with its own data folder, on a device set to English.
class WindowGame {
 public:
  explicit WindowGame(int width = 1280, int height = 720) {
    UseSoftwareVideo();
    engine::sdl::WindowOptions window;
    window.width = width;
    window.height = height;
    window.vsync = false;
    window.offscreen = true;
    session_ = app::Session::Open({dir_.path(), ZARKBOX_TEST_CONTENT_DIR, 1, window});
    if (!session_) throw std::runtime_error("the window game could not be opened");
    session_->engine().log.SetEchoToStderr(false);
    session_->platform().systemLanguage = [] { return std::string("English"); };
  }

  void Start() { session_->game().Start(); }
  app::Session& session() { return *session_; }
  engine::Engine& engine() { return session_->engine(); }
  engine::sdl::WindowBackend& window() { return *session_->window(); }
  PanelsController& panels() { return *engine().scene.Get<PanelsController>(); }
  const std::string& dataDir() const { return dir_.path(); }

  // The frame as drawn now.
  engine::sdl::WindowBackend::Frame Capture() {
    std::string error;
    auto frame = window().Capture(error);
    if (!frame) throw std::runtime_error(error);
    return frame;
  }
  // Where an object is drawn, in the frame's pixels.
  engine::sdl::FRect PixelRect(const engine::SceneObject& object) {
    const engine::sdl::DrawItem* item = window().layout().Find(&object);
    if (!item) return {};
    return window().viewport().ToPixels(item->rect);
  }

 private:
  TempDir dir_;
  std::unique_ptr<app::Session> session_;
};

inline uint32_t PixelAt(const SDL_Surface& frame, int x, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(frame.pixels) + y * frame.pitch)[x];
}

// Whether two pixels differ by more than a little in any channel.
inline bool Differs(uint32_t a, uint32_t b, int tolerance = 24) {
  for (int shift : {0, 8, 16}) {
    int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
    if (d > tolerance || d < -tolerance) return true;
  }
  return false;
}

}  // namespace zark::testing
