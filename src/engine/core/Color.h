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

}  // namespace zark::engine
