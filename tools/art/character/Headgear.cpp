/*
 * Paints the hats and other headwear and maps their names to functions in the table at the end.
 * Most start from Top, the highest point of the head, and move down a little so that the lower
 * edge overlaps the head. Brims, bands and domes that must fit take their width from `headHalf`,
 * while small pieces keep a fixed size. Shapes are painted from back to front, so trimmings follow
 * the part they decorate.
 */
#include "art/character/Parts.h"

namespace zark::art {

namespace {

const Rgba kGold = Hex("#F2C240");

Vec2 Top(const PartContext& c) { return {c.at.face.x, c.at.top}; }

void NoHat(const PartContext&) {}

void WitchHat(const PartContext& c) {
  Vec2 t = Top(c) + Vec2{0, 10};
  // The brim reaches 22 past the head on both sides, so headHalf 58 gives a half width of 80.
  c.Inked(Ellipse(t, c.at.headHalf + 22, 11), c.palette.accent);
  // The points at (40, -78) and (4, -52) lie right and left of the cone's axis, which bends the
  // tip over to the right.
  c.Inked(Polygon({t + Vec2{-34, -2}, t + Vec2{34, -2}, t + Vec2{26, -40}, t + Vec2{40, -78}, t + Vec2{4, -52}}),
          c.palette.accent);
  c.Flat(Box(t + Vec2{0, -9}, {32, 6}, 2), c.palette.detail);
  c.Flat(Box(t + Vec2{0, -9}, {6, 6}, 1), kGold);
}

void Crown(const PartContext& c) {
  Vec2 t = Top(c) + Vec2{0, 6};
  // The points follow the outline: along the base, then back over three spikes at x 34, 0 and -34.
  // Another order would make the edges cross.
  std::vector<Vec2> p = {t + Vec2{-30, 8}, t + Vec2{30, 8},    t + Vec2{34, -30}, t + Vec2{18, -14},
                         t + Vec2{0, -38}, t + Vec2{-18, -14}, t + Vec2{-34, -30}};
  c.Inked(Polygon(p), kGold);
  // The exact test against 0 works because `x` takes the listed values unchanged; the middle jewel
  // gets the accent colour.
  for (float x : {-18.0f, 0.0f, 18.0f})
    c.Inked(Circle(t + Vec2{x, -2}, 4.5f), x == 0 ? c.palette.accent : c.palette.detail, 2);
}

void Tiara(const PartContext& c) {
  Vec2 t = Top(c) + Vec2{0, 10};
  c.Inked(Curve(t + Vec2{-30, 6}, t + Vec2{0, -10}, t + Vec2{30, 6}, 4), kGold, 2.5f);
  c.Inked(RegularPolygon(t + Vec2{0, -12}, 10, 4), c.palette.accent, 3);
}

void Crest(const PartContext& c) {
  Vec2 t = Top(c);
  // The box cuts the circle to y -22 to 30. With headHalf 58 the circle would rise to -34, so the
  // cap gets a flattened top.
  c.Inked(Intersect(Circle(t + Vec2{0, 34}, c.at.headHalf + 10), Box(t + Vec2{0, 4}, {90, 26})), c.palette.detail);
  c.Inked(SmoothUnion(Ellipse(t + Vec2{8, -26}, 14, 30), Ellipse(t + Vec2{-14, -6}, 22, 12), 10), c.palette.accent);
}

void Sprout(const PartContext& c) {
  Vec2 t = Top(c) + Vec2{0, 4};
  c.Flat(Curve(t, t + Vec2{-2, -14}, t + Vec2{2, -26}, 3), Darker(c.palette.accent, 0.3f));
  // Both leaves turn about (2, -26), the end of the stem, so they stay attached when an angle
  // changes.
  c.Inked(Turn(Ellipse(t + Vec2{16, -30}, 16, 8), t + Vec2{2, -26}, -0.4f), c.palette.accent, 3);
  c.Inked(Turn(Ellipse(t + Vec2{-12, -28}, 13, 7), t + Vec2{2, -26}, 0.5f), Lighter(c.palette.accent, 0.15f), 3);
}

void Moss(const PartContext& c) {
  Vec2 t = Top(c) + Vec2{0, 12};
  Shape moss = Union({Circle(t + Vec2{-26, 2}, 16), Circle(t + Vec2{-6, -6}, 20), Circle(t + Vec2{18, -2}, 17),
                      Circle(t + Vec2{34, 8}, 11)});
  // Clipping to the body grown by 14 stops the clumps from hanging in the air beside a narrow
  // head.
  c.Inked(Intersect(moss, Grow(c.at.body, 14)), c.palette.accent);
  for (Vec2 d : {Vec2{-20, -2}, Vec2{4, -12}, Vec2{24, -4}})
    c.Flat(Circle(t + d, 3.5f), Lighter(c.palette.accent, 0.35f));
}

void MinerHelmet(const PartContext& c) {
  Vec2 t = Top(c) + Vec2{0, 20};
  // The box ends at the circle's centre line, 8 below `t`, which leaves a half dome as wide as the
  // head plus 8 on each side.
  Shape dome = Intersect(Circle(t + Vec2{0, 8}, c.at.headHalf + 8), Box(t + Vec2{0, -20}, {100, 28}));
  c.Inked(Union(dome, Box(t + Vec2{0, 6}, {c.at.headHalf + 16, 5}, 4)), c.palette.accent);
  c.Inked(Polygon({t + Vec2{-10, -22}, t + Vec2{10, -22}, t + Vec2{0, -58}}), c.palette.detail, 3);
  // The stripes climb by 9 and lose 1.5 at each end, with half widths of 8, 6.5 and 5, because the
  // spike narrows towards its tip.
  for (int k = 0; k < 3; ++k)
    c.Flat(Capsule(t + Vec2{-8 + k * 1.5f, -28 - k * 9.0f}, t + Vec2{8 - k * 1.5f, -34 - k * 9.0f}, 1.5f), c.ink);
}

void ChefHat(const PartContext& c) {
  Vec2 t = Top(c) + Vec2{0, 6};
  Shape puff = Union({Circle(t + Vec2{-20, -30}, 20), Circle(t + Vec2{0, -40}, 24), Circle(t + Vec2{20, -30}, 20)});
  // Joining the puffs and the band before inking gives one outline around the hat, with no lines
  // between the circles.
  c.Inked(Union(puff, Box(t + Vec2{0, -10}, {30, 14}, 4)), {1, 1, 1, 1});
  c.Flat(Box(t + Vec2{0, -2}, {30, 5}, 2), c.palette.accent);
}

void TopHat(const PartContext& c) {
  Vec2 t = Top(c) + Vec2{0, 8};
  c.Inked(Ellipse(t, 40, 9), c.palette.accent);
  c.Inked(Box(t + Vec2{0, -30}, {25, 30}, 4), c.palette.accent);
  c.Flat(Box(t + Vec2{0, -8}, {25, 6}, 1), c.palette.detail);
}

void Halo(const PartContext& c) {
  Vec2 t = Top(c) + Vec2{0, -20};
  c.Painted(Ellipse(t, 48, 18),
            RadialGradient(t, 48, WithAlpha(c.palette.accent, 0.5f), WithAlpha(c.palette.accent, 0)));
  // Outline turns the ellipse into a ring, so the space inside it stays open. The soft glow has to
  // go on before it.
  c.canvas.FillOutlined(c.frame, Outline(Ellipse(t, 32, 9), 6), Solid(Lighter(c.palette.accent, 0.4f)), c.ink, 2.5f);
}

void Flame(const PartContext& c) {
  Vec2 t = Top(c) + Vec2{0, 14};
  // A circle and a triangle melt into a drop. The inner flame repeats this at a smaller size, and
  // the glow behind both is painted first.
  Shape outer =
      SmoothUnion(Circle(t + Vec2{0, -8}, 22), Polygon({t + Vec2{-16, -18}, t + Vec2{16, -18}, t + Vec2{4, -70}}), 10);
  Shape inner =
      SmoothUnion(Circle(t + Vec2{0, -6}, 12), Polygon({t + Vec2{-9, -12}, t + Vec2{9, -12}, t + Vec2{2, -44}}), 6);
  c.Painted(Circle(t + Vec2{0, -20}, 50),
            RadialGradient(t + Vec2{0, -20}, 50, WithAlpha(c.palette.accent, 0.35f), WithAlpha(c.palette.accent, 0)));
  c.canvas.FillOutlined(
      c.frame, outer, LinearGradient(t + Vec2{0, -70}, Lighter(c.palette.accent, 0.3f), t, c.palette.accent), c.ink, 3);
  c.Flat(inner, Lighter(c.palette.accent, 0.7f));
}

void Bandana(const PartContext& c) {
  Vec2 t = Top(c) + Vec2{0, 22};
  // Cutting the strip from the body grown by 3 makes the band follow the body's sides and stand
  // out slightly from them.
  Shape band = Intersect(Grow(c.at.body, 3), Box(t, {120, 9}));
  c.Inked(band, c.palette.accent, 3);
  // The knot takes its x from `headHalf` and its y from the band, so the two tails start at the
  // band's right end.
  Vec2 knot = {c.at.face.x + c.at.headHalf + 4, t.y};
  c.Inked(Polygon({knot, knot + Vec2{26, -12}, knot + Vec2{22, 2}}), c.palette.accent, 3);
  c.Inked(Polygon({knot, knot + Vec2{24, 16}, knot + Vec2{14, 20}}), c.palette.accent, 3);
}

void Beret(const PartContext& c) {
  Vec2 t = Top(c) + Vec2{-6, 10};
  c.Inked(Turn(Ellipse(t, 40, 14), t, -0.18f), c.palette.accent);
  c.Inked(Circle(t + Vec2{-6, -14}, 4), c.palette.accent, 2.5f);
  c.Inked(Curve(t + Vec2{14, -6}, t + Vec2{36, -34}, t + Vec2{30, -60}, 4), c.palette.detail, 2.5f);
}

void Tricorn(const PartContext& c) {
  Vec2 t = Top(c) + Vec2{0, 8};
  c.Inked(Polygon({t + Vec2{-50, 4}, t + Vec2{50, 4}, t + Vec2{28, -34}, t + Vec2{0, -26}, t + Vec2{-28, -34}}),
          c.palette.accent);
  c.Flat(Curve(t + Vec2{-44, 0}, t + Vec2{0, -8}, t + Vec2{44, 0}, 2.5f), kGold);
  c.Flat(Circle(t + Vec2{0, -14}, 6), {1, 1, 1, 1});
}

void Beanie(const PartContext& c) {
  Vec2 t = Top(c) + Vec2{0, 16};
  c.Inked(Intersect(Circle(t + Vec2{0, 14}, c.at.headHalf + 6), Box(t + Vec2{0, -20}, {100, 30})), c.palette.accent);
  // The dome is cut off at y 10, and this cuff, from 0 to 16, hides the cut. It must come after
  // the dome.
  c.Inked(Box(t + Vec2{0, 8}, {c.at.headHalf + 8, 8}, 6), Lighter(c.palette.accent, 0.25f), 3);
  c.Inked(Circle(t + Vec2{0, -38}, 11), {1, 1, 1, 1}, 3);
}

void Flower(const PartContext& c) {
  Vec2 f = Top(c) + Vec2{26, 8};
  // Five petals in steps of 72 degrees, the first pointing straight up because of the -kPi / 2.
  // The centre follows and covers their inner edges.
  for (int k = 0; k < 5; ++k) c.Inked(Circle(f + Polar(12, k * 2 * kPi / 5 - kPi / 2), 10), c.palette.accent, 2.5f);
  c.Inked(Circle(f, 7), kGold, 2.5f);
}

void Wreath(const PartContext& c) {
  Vec2 t = Top(c) + Vec2{0, 16};
  for (int k = -3; k <= 3; ++k) {
    // The height runs from -6 in the middle to 6 at both ends, so the leaves form an arch over the
    // head.
    Vec2 p = t + Vec2{k * 12.0f, std::abs(k) * 4.0f - 6};
    // For negative odd `k` the remainder is -1, which still counts as true, so the two shades
    // alternate on both sides.
    c.Inked(Turn(Ellipse(p, 9, 5), p, k * 0.35f), k % 2 ? c.palette.accent : Lighter(c.palette.accent, 0.2f), 2.5f);
  }
  c.Inked(Circle(t + Vec2{0, -12}, 6), c.palette.detail, 2.5f);
}

void Mohawk(const PartContext& c) {
  Vec2 t = Top(c) + Vec2{0, 10};
  std::vector<Vec2> p = {t + Vec2{-24, 6}};
  // Each pass adds a peak and the valley to its right. Peaks switch between y -34 and -40, and x
  // grows steadily from -20 to 25, so the outline never crosses itself.
  for (int k = 0; k < 5; ++k) {
    p.push_back(t + Vec2{-20 + k * 10.0f, -34 - (k % 2) * 6.0f});
    p.push_back(t + Vec2{-15 + k * 10.0f, -8});
  }
  p.push_back(t + Vec2{26, 6});
  c.Inked(Polygon(p), c.palette.accent, 3);
}

void Hood(const PartContext& c) {
  Vec2 f = c.at.face;
  // The opening is cut out of the hood so that the face stays visible: headHalf 58 gives an outer
  // half width of 76 and an opening of 54.
  Shape hood = Subtract(Grow(Ellipse(f + Vec2{0, -4}, c.at.headHalf + 18, 54), 0),
                        Ellipse(f + Vec2{0, 10}, c.at.headHalf - 4, 38));
  c.Inked(Intersect(hood, Box(f + Vec2{0, -10}, {120, 60})), c.palette.outfit);
}

void Headphones(const PartContext& c) {
  Vec2 f = c.at.face + Vec2{0, -6};
  // The band's middle point is raised by 2.2 times the distance from face to top, so it suits tall
  // heads too: 140 - 78 = 62 gives 136.4. The ear cups follow and cover its ends.
  c.Flat(Curve(f + Vec2{-c.at.headHalf - 8, 0}, f + Vec2{0, -(c.at.face.y - c.at.top) * 2.2f},
               f + Vec2{c.at.headHalf + 8, 0}, 5),
         c.ink);
  for (int side : {-1, 1}) c.Inked(Box(f + Vec2{side * (c.at.headHalf + 8), 4}, {9, 16}, 7), c.palette.accent, 3);
}

void Lid(const PartContext& c) {
  Vec2 t = Top(c) + Vec2{0, 4};
  // The box keeps the half of the ellipse above its centre line, and the body colour makes the lid
  // look like part of the body.
  c.Inked(Intersect(Ellipse(t + Vec2{0, 14}, 52, 30), Box(t + Vec2{0, -4}, {60, 18})), c.palette.body);
  c.Inked(Circle(t + Vec2{0, -22}, 9), c.palette.accent, 3);
}

}  // namespace

const PartTable& Headgear() {
  static const PartTable t = {
      {"none", NoHat},      {"witch", WitchHat},    {"crown", Crown},
      {"tiara", Tiara},     {"crest", Crest},       {"sprout", Sprout},
      {"moss", Moss},       {"miner", MinerHelmet}, {"chef", ChefHat},
      {"tophat", TopHat},   {"halo", Halo},         {"flame", Flame},
      {"bandana", Bandana}, {"beret", Beret},       {"tricorn", Tricorn},
      {"beanie", Beanie},   {"flower", Flower},     {"wreath", Wreath},
      {"mohawk", Mohawk},   {"hood", Hood},         {"headphones", Headphones},
      {"lid", Lid},
  };
  return t;
}

}  // namespace zark::art
