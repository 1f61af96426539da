/*
 * Reads hex text into straight-alpha colours and derives new colours from old ones. Lightening and
 * darkening are blends towards white or black that carry the alpha through. Blend amounts are not
 * clamped, so one outside 0..1 overshoots.
 */
#include "art/Colour.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace zark::art {

namespace {
bool HexByte(const std::string& s, size_t at, float& out) {
  auto digit = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  int hi = digit(s[at]), lo = digit(s[at + 1]);
  if (hi < 0 || lo < 0) return false;
  out = static_cast<float>(hi * 16 + lo) / 255.0f;
  return true;
}
}  // namespace

bool ParseHex(const std::string& s, Rgba& out) {
  if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return false;
  Rgba c;
  if (!HexByte(s, 1, c.r) || !HexByte(s, 3, c.g) || !HexByte(s, 5, c.b)) return false;
  if (s.size() == 9 && !HexByte(s, 7, c.a)) return false;
  // Written only once every pair has parsed, so bad text leaves the caller's colour as it was.
  out = c;
  return true;
}

Rgba Hex(const char* text) {
  Rgba c;
  if (!ParseHex(text, c)) throw std::invalid_argument(std::string("bad colour ") + text);
  return c;
}

Rgba Mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba Lighter(Rgba c, float t) { return Mix(c, {1, 1, 1, c.a}, t); }
Rgba Darker(Rgba c, float t) { return Mix(c, {0, 0, 0, c.a}, t); }
Rgba WithAlpha(Rgba c, float alpha) { return {c.r, c.g, c.b, alpha}; }

Rgba Hsv(float h, float s, float v, float alpha) {
  // Wraps the hue into one turn: -0.25 becomes 0.75, which gives i = 4 and f = 0.5 below.
  h = h - std::floor(h);
  float i = std::floor(h * 6), f = h * 6 - i;
  float p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
  // The remainder matters because a tiny negative hue can wrap to exactly 1, which makes i equal
  // 6.
  switch (static_cast<int>(i) % 6) {
    case 0:
      return {v, t, p, alpha};
    case 1:
      return {q, v, p, alpha};
    case 2:
      return {p, v, t, alpha};
    case 3:
      return {p, q, v, alpha};
    case 4:
      return {t, p, v, alpha};
    default:
      return {v, p, q, alpha};
  }
}

}  // namespace zark::art
