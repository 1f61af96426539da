#pragma once

#include <SDL2/SDL_render.h>
#include <cstdlib>
#include <string>

#include "engine/sdl/Window.h"

namespace zark::bench {

// A 1920x1080 window drawn in memory, silent and without vsync, so frames are
// timed as fast as they can be drawn.
inline engine::sdl::WindowOptions OffscreenFullHd() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::sdl::WindowOptions window;
  window.width = 1920;
  window.height = 1080;
  window.vsync = false;
  window.offscreen = true;
  return window;
}

// The name of the renderer SDL picked ("software", "opengl", ...), which the
// frame and memory figures depend on.
inline std::string RendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return "unknown";
  return info.name;
}

}  // namespace zark::bench
