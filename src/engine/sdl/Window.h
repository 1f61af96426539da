#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdl/Viewport.h"
#include "engine/sdl/WindowPlace.h"

namespace zark::engine::sdl {

struct WindowOptions {
  std::string title = "Zark Box";
  int width = 1600;  // window units (points on a high-DPI screen), at most: a smaller screen gets less
  int height = 900;
  bool exactSize = false;          // the player asked for this size: used as it is, only kept on screen
  std::optional<bool> fullscreen;  // the player's choice for this run, over the remembered one
  // Where the window's place is remembered between runs; empty: not remembered.
  std::string placeFile;
  bool vsync = true;
  bool offscreen = false;  // drawn in memory only: no display is needed
};

// The game's window and its renderer: resizable, high-DPI aware, switching
// between a window and the desktop's full screen (asked of the window
// manager, or, where there is none, by covering the display).
class Window {
 public:
  // Opens the window, or gives the reason it cannot be opened.
  static std::optional<std::string> Open(const WindowOptions& options, std::unique_ptr<Window>& out);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // The layout's place in the window as it is now.
  Viewport viewport() const;
  void ToggleFullscreen();
  bool fullscreen() const;
  // Where the window is now (in full screen: where it returns to).
  WindowPlace place() const;
  // The renderer drawing the window, and why when it is not the first made.
  const std::string& rendererNote() const { return rendererNote_; }
  // The video driver in use; "offscreen" when there is no display.
  static std::string DriverName();
  // Whether that driver shows windows on a display (not "offscreen" or "dummy").
  static bool OnADisplay();

 private:
  Window() = default;
  // The usable area of every display.
  static std::vector<ScreenArea> UsableAreas();
  SDL_Window* window_ = nullptr;
  std::string placeFile_;
  WindowPlace windowed_;   // the place before going full screen
  bool covering_ = false;  // full screen made by covering the display: no window manager to ask
  SDL_Renderer* renderer_ = nullptr;
  std::string rendererNote_;
};

}  // namespace zark::engine::sdl
