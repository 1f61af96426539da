#include "app/WindowRunner.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace zark::app {

namespace {

// A long stall (a dragged window, a debugger) moves the game on by at most this.
constexpr double kLongestFrameSeconds = 0.1;

}  // namespace

bool DisplayAvailable() {
  if (const char* asked = std::getenv("SDL_VIDEODRIVER"); asked && *asked) {
    return std::string(asked) != "offscreen" && std::string(asked) != "dummy";
  }
#ifdef __linux__
  // Without an X or Wayland display there is nothing to probe (and the
  // probe would only print the display libraries' complaints).
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
#endif
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return driver != "offscreen" && driver != "dummy";
}

int PlayInWindow(SessionOptions options) {
  if (!options.window) options.window = engine::sdl::WindowOptions{};
  auto session = Session::Open(options);
  if (!session) return 1;
  session->Start();
  engine::sdl::WindowBackend& window = *session->window();
  Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  while (true) {
    window.PumpEvents();
    if (window.quitRequested()) break;
    Uint64 now = SDL_GetPerformanceCounter();
    double seconds = std::min(static_cast<double>(now - last) / frequency, kLongestFrameSeconds);
    last = now;
    if (window.minimised()) {
      // Nothing to show and the game is paused: wait for the player.
      SDL_WaitEventTimeout(nullptr, 100);
      continue;
    }
    session->engine().RunFrame(seconds);
    window.Present();
    window.WaitForNextFrame();
  }
  return 0;
}

}  // namespace zark::app
