#pragma once

#include <string>

namespace zark::art {

// A colour with straight (not premultiplied) alpha, each part in 0..1.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

// "#RRGGBB" or "#RRGGBBAA"; anything else is an error the caller reports.
bool ParseHex(const std::string& text, Rgba& out);
Rgba Hex(const char* text);  // for colours written in the code; must be valid
Rgba Mix(Rgba a, Rgba b, float t);
Rgba Lighter(Rgba c, float amount);  // towards white
Rgba Darker(Rgba c, float amount);   // towards black
Rgba WithAlpha(Rgba c, float alpha);
// Hue in turns (0..1), saturation and value in 0..1.
Rgba Hsv(float hue, float saturation, float value, float alpha = 1);

}  // namespace zark::art
