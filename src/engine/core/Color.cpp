/*
 * Undoes the sRGB curve on each clamped channel, weights the results into a luminance and divides
 * the lighter by the darker.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>

namespace zark::engine {

namespace {

double Linear(float channel) {
  double c = std::clamp(static_cast<double>(channel), 0.0, 1.0);
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const Color& c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

}  // namespace

double ContrastRatio(const Color& a, const Color& b) {
  double la = Luminance(a) + 0.05;
  double lb = Luminance(b) + 0.05;
  // Larger over smaller makes the argument order irrelevant; white on black is 1.05 / 0.05 = 21.
  return std::max(la, lb) / std::min(la, lb);
}

}  // namespace zark::engine
