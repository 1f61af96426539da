#pragma once

#include <string>

#include "art/Canvas.h"

namespace zark::art {

enum class ItemKind { Gadget, StarPower };

// A gadget's icon sits on a rounded hexagon of green, a star power's on a
// golden eight-pointed seal, so the two read apart by shape as well as colour.
Canvas ItemIcon(ItemKind kind, const std::string& glyph, Rgba glyphColour, int size);

}  // namespace zark::art
