/*
 * Works out where the window may stand and keeps that place between runs in a small JSON file.
 * FirstPlace and OnScreen are plain arithmetic over the usable screen areas and leave a strip
 * above the window for its title bar. ReadWindowPlace refuses a file with missing or unlikely
 * values instead of mending it; whether the place still suits the present screens is for OnScreen
 * to settle.
 */
#include "engine/sdl/WindowPlace.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace zark::engine::sdl {

namespace {

// Room left for the window manager's title bar above the window and for its
// borders around it; the title bar is what the player drags the window by.
constexpr int kTitleBar = 48;
constexpr int kBorder = 16;
constexpr int kSmallest = 320;  // a place narrower than this was never the player's choice

int Overlap(const WindowPlace& p, const ScreenArea& a) {
  int w = std::min(p.x + p.w, a.x + a.w) - std::max(p.x, a.x);
  int h = std::min(p.y + p.h, a.y + a.h) - std::max(p.y - kTitleBar, a.y);
  // Clamped one by one: a window off both to the side and below gives two negatives, whose product
  // would pass for an overlap.
  return std::max(0, w) * std::max(0, h);
}

bool TitleBarOn(const WindowPlace& p, const ScreenArea& a) {
  // The full width and the title bar's top must be inside, but the window's bottom may hang off
  // the screen.
  return p.x >= a.x && p.x + p.w <= a.x + a.w && p.y - kTitleBar >= a.y && p.y < a.y + a.h;
}

}  // namespace

WindowPlace FirstPlace(const ScreenArea& usable, int preferredWidth, int preferredHeight) {
  // One factor for both sides keeps the proportions, and 1.0 stops any enlarging. For 1600x900 on
  // an area of 832x600 at 0, 0, the width decides: 800 / 1600 = 0.5, giving 800x450 at 16, 99.
  const double room = std::min({1.0, static_cast<double>(usable.w - 2 * kBorder) / preferredWidth,
                                static_cast<double>(usable.h - kTitleBar - kBorder) / preferredHeight});
  WindowPlace place;
  place.w = std::max(1, static_cast<int>(preferredWidth * room));
  place.h = std::max(1, static_cast<int>(preferredHeight * room));
  place.x = usable.x + (usable.w - place.w) / 2;
  place.y = usable.y + kTitleBar + (usable.h - kTitleBar - place.h) / 2;
  return place;
}

WindowPlace OnScreen(WindowPlace place, const std::vector<ScreenArea>& usable) {
  if (usable.empty()) return place;
  for (const ScreenArea& area : usable) {
    if (TitleBarOn(place, area)) return place;
  }
  const ScreenArea* best = &usable.front();
  for (const ScreenArea& area : usable) {
    // Strictly greater, so a tie, or a window that touches no area, stays with the earlier one.
    if (Overlap(place, area) > Overlap(place, *best)) best = &area;
  }
  const ScreenArea& a = *best;
  place.w = std::clamp(place.w, 1, std::max(1, a.w));
  place.h = std::clamp(place.h, 1, std::max(1, a.h - kTitleBar));
  // A 1600x900 window at 3000, 200 on a single 1920x1080 area at 0, 0 moves to 320, 180. The size
  // was cut first, so the upper limit here is not below the lower one, as std::clamp requires.
  place.x = std::clamp(place.x, a.x, a.x + a.w - place.w);
  place.y = std::clamp(place.y, a.y + kTitleBar, std::max(a.y + kTitleBar, a.y + a.h - place.h));
  return place;
}

std::optional<WindowPlace> ReadWindowPlace(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  auto json = nlohmann::json::parse(in, nullptr, false);
  // With exceptions off, broken JSON comes back as a discarded value, which is no object and ends
  // here.
  if (!json.is_object()) return std::nullopt;
  WindowPlace place;
  for (auto [key, field] : {std::pair{"x", &place.x}, {"y", &place.y}, {"width", &place.w}, {"height", &place.h}}) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_number_integer()) return std::nullopt;
    const auto value = it->get<int64_t>();
    // Checked while still 64 bits wide, so that the narrowing below keeps the value and sums such
    // as x + w fit an int.
    if (value < -100000 || value > 100000) return std::nullopt;
    *field = static_cast<int>(value);
  }
  // The least height follows from the width at 16:9: 320 * 9 / 16 = 180.
  if (place.w < kSmallest || place.h < kSmallest * 9 / 16) return std::nullopt;
  if (auto it = json.find("fullscreen"); it != json.end() && it->is_boolean()) place.fullscreen = it->get<bool>();
  return place;
}

bool WriteWindowPlace(const std::string& path, const WindowPlace& place) {
  const nlohmann::json json = {
      {"x", place.x}, {"y", place.y}, {"width", place.w}, {"height", place.h}, {"fullscreen", place.fullscreen}};
  const std::string temporary = path + ".new";
  {
    // Written beside the real file and then renamed over it, so a failed write leaves the earlier
    // place readable. The inner block closes the stream before the rename.
    std::ofstream out(temporary, std::ios::trunc);
    out << json.dump() << "\n";
    if (!out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  return !error;
}

}  // namespace zark::engine::sdl
