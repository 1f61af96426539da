/*
 * Builds a rank's badge from a table of seven metals and shape functions. The rank divided by five
 * picks the entry, the remainder sets the number of pips, and the printed number counts from one.
 * Rank 17 thus gets the fourth entry, 3 pips and the number 18.
 */
#include "art/Glyphs.h"
#include "art/character/Painter.h"
#include "art/icons/Icons.h"

namespace zark::art {

namespace {

struct Tier {
  Rgba metal;
  Shape (*shape)();
};

Shape ShieldShape() { return Polygon({{14, 12}, {86, 12}, {84, 56}, {50, 92}, {16, 56}}); }
Shape RoundShape() { return Circle({50, 50}, 40); }
Shape HexShape() { return Grow(RegularPolygon({50, 50}, 38, 6, 0), 3); }
// Turning by half of the 45 degree step puts flat sides, not corners, at the top and at the left
// and right.
Shape OctShape() { return Grow(RegularPolygon({50, 50}, 39, 8, kPi / 8), 2); }
Shape StarShape() { return Grow(Star({50, 52}, 46, 30, 6), 2); }
Shape WingShape() {
  return Union({Circle({50, 50}, 32), Polygon({{18, 30}, {2, 20}, {8, 44}, {2, 60}, {20, 62}}),
                Polygon({{82, 30}, {98, 20}, {92, 44}, {98, 60}, {80, 62}})});
}
Shape CrownShape() {
  return Union(Circle({50, 56}, 34), Polygon({{18, 40}, {14, 6}, {34, 26}, {50, 2}, {66, 26}, {86, 6}, {82, 40}}));
}

const Tier kTiers[] = {
    {Hex("#C07A46"), ShieldShape}, {Hex("#B9C3CF"), RoundShape}, {Hex("#F2C240"), HexShape},
    {Hex("#3FBF7F"), OctShape},    {Hex("#3E8BE8"), StarShape},  {Hex("#9B5DE5"), WingShape},
    {Hex("#E8435A"), CrownShape},
};

}  // namespace

Canvas RankBadge(int rank, const TextPainter& text, int size) {
  Canvas canvas(size, size);
  const Frame f{{0, 0}, size / 100.0f};
  // The clamp keeps the index inside the seven entries, so the table's order is the order of the
  // tiers.
  const Tier& tier = kTiers[std::clamp(rank / 5, 0, 6)];
  const Shape badge = tier.shape();
  canvas.FillOutlined(f, badge, RadialGradient({40, 30}, 80, Lighter(tier.metal, 0.45f), Darker(tier.metal, 0.3f)),
                      kInk, 4);
  canvas.Fill(f, Outline(Grow(badge, -6), 2.5f), WithAlpha({1, 1, 1, 1}, 0.45f));
  const int pips = rank % 5 + 1;
  for (int i = 0; i < pips; ++i) {
    // Centres the row on 50: three pips land at 39, 50 and 61.
    float x = 50 + (i - (pips - 1) / 2.0f) * 11;
    canvas.FillOutlined(f, Star({x, 78}, 6, 2.6f, 4), Solid({1, 1, 1, 1}), kInk, 1.5f);
  }
  // Text is placed in pixels, not in the 100 units. Below 40 pixels size / 40 is 0, hence the
  // floor of 1.
  text.Centred(canvas, std::to_string(rank + 1), size * 0.5f, size * 0.44f, static_cast<int>(size * 0.34f),
               {1, 1, 1, 1}, kInk, std::max(1, size / 40));
  return canvas;
}

}  // namespace zark::art
