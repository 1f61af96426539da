#include "app/WindowRunner.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/sdl/Window.h"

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
  const bool onADisplay = engine::sdl::Window::OnADisplay();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return onADisplay;
}

int PlayInWindow(SessionOptions options) {
  if (!options.window) options.window = engine::sdl::WindowOptions{};
  auto session = Session::Open(options);
  if (!session) return 1;
  // SDL falls back to drawing in memory when the display it found a moment
  // ago does not answer: a game nobody can see, spinning a core. It stops
  // before the record is touched.
  if (!options.window->offscreen && !engine::sdl::Window::OnADisplay()) {
    const std::string why = "no window could be opened on the display (SDL chose its \"" +
                            engine::sdl::Window::DriverName() + "\" video driver); the game stops";
    session->engine().log.Warn(why);
    return 1;
  }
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
