#include "engine/sdl/Window.h"

#include <memory>
#include <string_view>

namespace zark::engine::sdl {

std::optional<std::string> Window::Open(const WindowOptions& options, std::unique_ptr<Window>& out) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  // Touches arrive as touches; a mouse stays a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return std::string("no video: ") + SDL_GetError();
  // Nothing shows a window drawn in memory, so the software renderer's
  // frame stays a plain surface instead of going through OpenGL, which
  // would load a whole GL driver for it.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && std::string_view(driver) == "offscreen") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  std::unique_ptr<Window> window(new Window());
  // A window drawn in memory has no desktop to fit: it takes the size asked for.
  const std::vector<ScreenArea> usable = OnADisplay() ? UsableAreas() : std::vector<ScreenArea>{};
  std::optional<WindowPlace> remembered =
      options.placeFile.empty() ? std::nullopt : ReadWindowPlace(options.placeFile);
  WindowPlace place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height, false};
  if (options.exactSize) {
    place.fullscreen = remembered && remembered->fullscreen;
    if (!usable.empty()) {
      const ScreenArea& area = usable.front();
      place = OnScreen({area.x + (area.w - place.w) / 2, area.y + (area.h - place.h) / 2, place.w, place.h,
                        place.fullscreen},
                       usable);
    }
  } else if (remembered) {
    place = OnScreen(*remembered, usable);
  } else if (!usable.empty()) {
    place = FirstPlace(usable.front(), options.width, options.height);
  }
  if (options.fullscreen) place.fullscreen = *options.fullscreen;
  window->placeFile_ = options.placeFile;
  window->window_ = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
  if (!window->window_) return std::string("cannot open the window: ") + SDL_GetError();
  if (place.fullscreen) window->ToggleFullscreen();
  SDL_SetWindowMinimumSize(window->window_, 480, 270);
  Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  window->renderer_ = SDL_CreateRenderer(window->window_, -1, flags);
  if (!window->renderer_) window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!window->renderer_) return std::string("cannot draw in the window: ") + SDL_GetError();
  out = std::move(window);
  return std::nullopt;
}

Window::~Window() {
  if (window_ && !placeFile_.empty()) WriteWindowPlace(placeFile_, place());
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Viewport Window::viewport() const {
  int pw = 0;
  int ph = 0;
  int ww = 0;
  int wh = 0;
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  SDL_GetWindowSize(window_, &ww, &wh);
  return Viewport(pw, ph, ww, wh);
}

bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void Window::ToggleFullscreen() {
  if (!fullscreen()) windowed_ = place();
  SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

WindowPlace Window::place() const {
  if (fullscreen()) {
    WindowPlace back = windowed_;
    back.fullscreen = true;
    return back;
  }
  WindowPlace now;
  SDL_GetWindowPosition(window_, &now.x, &now.y);
  SDL_GetWindowSize(window_, &now.w, &now.h);
  return now;
}

std::vector<ScreenArea> Window::UsableAreas() {
  std::vector<ScreenArea> areas;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) areas.push_back({r.x, r.y, r.w, r.h});
  }
  return areas;
}

bool Window::OnADisplay() {
  const std::string driver = DriverName();
  return driver != "offscreen" && driver != "dummy";
}

std::string Window::DriverName() {
  const char* name = SDL_GetCurrentVideoDriver();
  return name ? name : "";
}

}  // namespace zark::engine::sdl
