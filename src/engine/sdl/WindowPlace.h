#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zark::engine::sdl {

// Where the window is on the desktop, in screen units, and whether it fills
// the screen (then x, y, w and h are where it returns to).
struct WindowPlace {
  int x = 0;
  int y = 0;
  int w = 1600;
  int h = 900;
  bool fullscreen = false;
  bool operator==(const WindowPlace&) const = default;
};

// A display's usable area (without panels and docks), in screen units.
struct ScreenArea {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

// The first window on a display: 16:9, as large as `preferred` at most,
// small enough that it and its title bar fit the usable area, centred there.
WindowPlace FirstPlace(const ScreenArea& usable, int preferredWidth, int preferredHeight);

// A remembered place as it can be used now: kept when its title bar lies on
// a usable area; otherwise shrunk to fit and moved onto the area it overlapped
// most (the first area when it overlaps none), as little as that needs.
WindowPlace OnScreen(WindowPlace place, const std::vector<ScreenArea>& usable);

// The remembered place in `path` (a small JSON file); none when the file is
// missing or does not hold a sensible place.
std::optional<WindowPlace> ReadWindowPlace(const std::string& path);
// Replaces the file whole, so a stop halfway leaves the old place; false
// when it cannot be written.
bool WriteWindowPlace(const std::string& path, const WindowPlace& place);

}  // namespace zark::engine::sdl
