#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace zark::engine::sdl {

// One stretch of a label drawn in one colour and size.
struct TextRun {
  std::string text;
  Color color;
  float size = 0.0f;  // font size in reference units
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits a label's text at its markup: <color=#RRGGBB>, <color=#RRGGBBAA>,
// <color=name> (the usual colour names), <size=N>, <b> and <i> (kept as
// plain text weight), each closed by its </tag>; tags nest. Text that only
// looks like a tag stays as written. A tagged colour keeps the base
// colour's alpha, so a fading label fades all of its runs. Control
// characters other than the line break are left out.
std::vector<TextRun> ParseRichText(const std::string& text, Color baseColor, float baseSize);

// A markup colour value ("#71C4EC", "#71C4EC80", "yellow"); false when it
// is not one.
bool ParseMarkupColor(const std::string& value, Color& out);

}  // namespace zark::engine::sdl
