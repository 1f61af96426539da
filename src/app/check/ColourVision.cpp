/*
 * Measures how different two colours look to a person with a given colour vision. Each colour is
 * turned from sRGB into linear light, passed through the matrix that simulates the vision, and
 * converted to CIELAB, where equal distances look roughly equal. The result is the straight-line
 * distance between the two points.
 */
#include "app/check/ColourVision.h"

#include <algorithm>
#include <cmath>

namespace zark::app {

namespace {

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

// The matrices expect linear RGB, one row per output channel. Each row sums to about 1, so greys
// stay grey.
const Mat3& Simulation(Vision vision) {
  static const Mat3 normal = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  static const Mat3 protan = {
      {{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}};
  static const Mat3 deutan = {
      {{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}};
  static const Mat3 tritan = {
      {{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}};
  switch (vision) {
    case Vision::Protanopia:
      return protan;
    case Vision::Deuteranopia:
      return deutan;
    case Vision::Tritanopia:
      return tritan;
    case Vision::Normal:
      break;
  }
  return normal;
}

// Undoes the sRGB curve for a channel from 0 to 1: 0.5 becomes about 0.214.
double ToLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// Linear RGB (D65) to CIELAB.
Vec3 Lab(const Vec3& rgb) {
  const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
  const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
  const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
  // The straight piece replaces the cube root near black, where the root grows too steeply. White
  // gives 1 on each axis, so its lightness is 116 - 16 = 100.
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
  return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

Vec3 Seen(const engine::Color& c, Vision vision) {
  const Vec3 linear = {ToLinear(c.r), ToLinear(c.g), ToLinear(c.b)};
  const Mat3& m = Simulation(vision);
  Vec3 out{};
  for (size_t i = 0; i < 3; ++i) {
    // A simulated channel can leave the range: pure green under protanopia gives a red of
    // 1.052583, held to 1 here.
    out[i] = std::clamp(m[i][0] * linear[0] + m[i][1] * linear[1] + m[i][2] * linear[2], 0.0, 1.0);
  }
  return Lab(out);
}

}  // namespace

const char* VisionName(Vision vision) {
  switch (vision) {
    case Vision::Protanopia:
      return "protanopia";
    case Vision::Deuteranopia:
      return "deuteranopia";
    case Vision::Tritanopia:
      return "tritanopia";
    case Vision::Normal:
      break;
  }
  return "normal vision";
}

double PerceivedDistance(const engine::Color& a, const engine::Color& b, Vision vision) {
  // Both colours are seen through the same vision. Black and white come out about 100 apart.
  const Vec3 la = Seen(a, vision), lb = Seen(b, vision);
  return std::sqrt((la[0] - lb[0]) * (la[0] - lb[0]) + (la[1] - lb[1]) * (la[1] - lb[1]) +
                   (la[2] - lb[2]) * (la[2] - lb[2]));
}

}  // namespace zark::app
