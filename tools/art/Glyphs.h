#pragma once

#include <functional>
#include <map>
#include <string>

#include "art/Canvas.h"

namespace zark::art {

// A small symbol drawn in a 100 x 100 design box (centre 50, 50), in
// `colour` with `ink` outlines: the pictures on item, battle-type, profile
// and interface icons.
using Glyph = std::function<void(Canvas&, const Frame&, Rgba colour, Rgba ink)>;
const std::map<std::string, Glyph>& GlyphTable();

// Draws a glyph by name; an unknown name draws nothing and returns false.
bool DrawGlyph(Canvas& canvas, const Frame& frame, const std::string& name, Rgba colour, Rgba ink);

}  // namespace zark::art
