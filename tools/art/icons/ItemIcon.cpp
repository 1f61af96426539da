/*
 * Builds an item's icon in a 100-unit space from three layers: an outlined plate whose shape and
 * colour depend on the kind, a darker inner face, and the glyph.
 */
#include "art/icons/ItemIcon.h"

#include "art/Glyphs.h"
#include "art/character/Painter.h"

namespace zark::art {

Canvas ItemIcon(ItemKind kind, const std::string& glyph, Rgba glyphColour, int size) {
  Canvas canvas(size, size);
  const Frame frame{{0, 0}, size / 100.0f};
  const bool gadget = kind == ItemKind::Gadget;
  const Rgba base = gadget ? Hex("#3FB27F") : Hex("#F2B632");
  Shape plate = gadget ? Grow(RegularPolygon({50, 50}, 40, 6, 0), 4) : Grow(Star({50, 50}, 46, 38, 8, 0), 2);
  canvas.FillOutlined(frame, plate, RadialGradient({50, 36}, 60, Lighter(base, 0.35f), Darker(base, 0.25f)), kInk, 4);
  // Shrinking the plate by 8 leaves its bright edge showing as a rim.
  canvas.Fill(frame, Grow(plate, -8), Solid(WithAlpha(Darker(base, 0.35f), 0.35f)));
  DrawGlyph(canvas, frame.Inset({18, 18}, 0.64f), glyph, glyphColour, kInk);
  return canvas;
}

}  // namespace zark::art
