#pragma once

namespace zark::engine {

// A colour as four floats in 0..1. The zero value is transparent black.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  friend bool operator==(const Color&, const Color&) = default;
};

// How far apart two colours' lightness is as a reader sees it: the ratio
// of their relative luminances (sRGB, alpha ignored), plus 0.05 each, from
// 1 (the same) to 21 (black on white). Body text wants 4.5 at least.
double ContrastRatio(const Color& a, const Color& b);
inline constexpr double kReadableContrast = 4.5;

}  // namespace zark::engine
