/*
 * Paints two kinds of small square picture, a glyph on a rounded tile and a glyph on a disc, both
 * laid out in a 100-unit square scaled to the asked size.
 */
#include "art/Glyphs.h"
#include "art/character/Painter.h"
#include "art/icons/Icons.h"

namespace zark::art {

Canvas BattleIcon(const std::string& glyph, Rgba tile, int size) {
  Canvas c(size, size);
  const Frame f{{0, 0}, size / 100.0f};
  const Shape t = Box({50, 50}, {44, 44}, 16);
  c.FillOutlined(f, t, RadialGradient({40, 30}, 80, Lighter(tile, 0.35f), Darker(tile, 0.25f)), kInk, 4);
  // 16 + 68 + 16 = 100 units, so the glyph sits centred on the tile.
  DrawGlyph(c, f.Inset({16, 16}, 0.68f), glyph, Lighter(tile, 0.8f), kInk);
  return c;
}

Canvas EmblemBadge(const std::string& glyph, Rgba colour, Rgba badge, int size) {
  Canvas c(size, size);
  const Frame f{{0, 0}, size / 100.0f};
  c.FillOutlined(f, Circle({50, 50}, 45), RadialGradient({50, 36}, 60, Lighter(badge, 0.45f), Darker(badge, 0.15f)),
                 kInk, 3);
  DrawGlyph(c, f.Inset({20, 20}, 0.6f), glyph, colour, kInk);
  return c;
}

}  // namespace zark::art
