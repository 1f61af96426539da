#pragma once

namespace zark::engine::sdl {

// The reference layout every scene is authored in.
inline constexpr float kReferenceWidth = 1920.0f;
inline constexpr float kReferenceHeight = 1080.0f;

// An axis-aligned rectangle, top-left origin, y down.
struct FRect {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;

  bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  float CenterX() const { return x + w * 0.5f; }
  float CenterY() const { return y + h * 0.5f; }
};

}  // namespace zark::engine::sdl
