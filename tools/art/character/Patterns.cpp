#include "art/character/Parts.h"

namespace zark::art {

namespace {

const Rgba kWhite = {1, 1, 1, 1};

// Patterns keep inside the body, a little in from its outline.
Shape Inside(const PartContext& c, Shape s) { return Intersect(Grow(c.at.body, -2), s); }

// Draws nothing; both tables list it as "none", so that name can be called like any other.
void None(const PartContext&) {}

void Spots(const PartContext& c) {
  for (auto [p, r] : {std::pair{Vec2{84, 176}, 11.0f},
                      {Vec2{176, 188}, 9.0f},
                      {Vec2{164, 96}, 8.0f},
                      {Vec2{96, 110}, 7.0f},
                      {Vec2{190, 150}, 6.0f}}) {
    c.Flat(Inside(c, Circle(p, r)), c.palette.pattern);
  }
}

void Stripes(const PartContext& c) {
  // Box takes half-sizes, so each stripe is 12 high with a gap of 12 to the next: 164 to 176, then
  // 188 to 200.
  for (float y : {170.0f, 194.0f, 218.0f}) c.Flat(Inside(c, Box({128, y}, {120, 6})), c.palette.pattern);
}

void Rivets(const PartContext& c) {
  for (float y : {110.0f, 196.0f}) {
    // Six rivets a row, at x 70, 93, 116, 139, 162 and 185. Their colours come from the body, not
    // from the pattern colour.
    for (float x = 70; x <= 186; x += 23) {
      Shape r = Inside(c, Circle({x, y}, 4));
      c.Flat(r, Darker(c.palette.body, 0.35f));
      c.Flat(Inside(c, Circle({x - 1, y - 1}, 2)), Lighter(c.palette.body, 0.5f));
    }
  }
}

void Patches(const PartContext& c) {
  c.Flat(Inside(c, Turn(Ellipse({90, 190}, 24, 16), {90, 190}, 0.4f)), c.palette.pattern);
  c.Flat(Inside(c, Turn(Ellipse({180, 104}, 16, 12), {180, 104}, -0.5f)), c.palette.pattern);
}

void Facets(const PartContext& c) {
  for (auto line : {std::pair{Vec2{128, 44}, Vec2{110, 212}},
                    {Vec2{66, 118}, Vec2{190, 118}},
                    {Vec2{128, 44}, Vec2{166, 212}},
                    {Vec2{66, 118}, Vec2{110, 212}},
                    {Vec2{190, 118}, Vec2{166, 212}}}) {
    c.Flat(Inside(c, Capsule(line.first, line.second, 1.6f)), WithAlpha(c.palette.pattern, 0.8f));
  }
  c.Flat(Inside(c, Polygon({{128, 50}, {150, 78}, {116, 96}})), WithAlpha(kWhite, 0.5f));
}

void Cracks(const PartContext& c) {
  for (const auto& line : std::vector<std::vector<Vec2>>{{{80, 130}, {96, 150}, {90, 172}, {104, 190}},
                                                         {{176, 120}, {164, 140}, {178, 160}},
                                                         {{132, 196}, {146, 210}, {140, 222}}}) {
    // The wide faint stroke goes down first; painted second, it would tint the sharp line.
    c.Painted(Inside(c, Polyline(line, 5)), Solid(WithAlpha(c.palette.pattern, 0.35f)));
    c.Flat(Inside(c, Polyline(line, 2)), c.palette.pattern);
  }
}

void Veins(const PartContext& c) {
  for (const auto& line : std::vector<std::vector<Vec2>>{{{70, 120}, {100, 134}, {118, 170}, {150, 186}, {190, 180}},
                                                         {{150, 90}, {170, 116}, {200, 126}}}) {
    c.Flat(Inside(c, Polyline(line, 1.8f)), c.palette.pattern);
  }
}

void Scales(const PartContext& c) {
  for (int row = 0; row < 4; ++row) {
    for (int k = -3; k <= 3; ++k) {
      // Odd rows shift by 11, half the column step, so scales interlock: k = -3 gives x 62 in row
      // 0 and x 73 in row 1.
      Vec2 p = {128 + k * 22.0f + (row % 2) * 11.0f, 150.0f + row * 18};
      // The box keeps the lower half of the circle. Clipping comes after Outline, so the body's
      // edge does not gain a scale line of its own.
      c.Flat(Inside(c, Outline(Intersect(Circle(p, 12), Box(p + Vec2{0, 6}, {14, 7})), 2.5f)), c.palette.pattern);
    }
  }
}

void Sparkles(const PartContext& c) {
  for (auto [p, r] :
       {std::pair{Vec2{86, 170}, 7.0f}, {Vec2{172, 186}, 5.0f}, {Vec2{160, 92}, 6.0f}, {Vec2{100, 206}, 4.0f}}) {
    c.Flat(Inside(c, Star(p, r, r * 0.35f, 4)), c.palette.pattern);
  }
}

void Runes(const PartContext& c) {
  for (const auto& line : std::vector<std::vector<Vec2>>{{{100, 160}, {100, 190}, {112, 178}},
                                                         {{128, 156}, {140, 170}, {128, 184}, {140, 198}},
                                                         {{160, 160}, {156, 194}}}) {
    c.Painted(Inside(c, Polyline(line, 6)), Solid(WithAlpha(c.palette.pattern, 0.35f)));
    c.Flat(Inside(c, Polyline(line, 2.5f)), Lighter(c.palette.pattern, 0.4f));
  }
}

void Stars(const PartContext& c) {
  for (auto [p, r] :
       {std::pair{Vec2{90, 180}, 6.0f}, {Vec2{176, 170}, 8.0f}, {Vec2{150, 204}, 5.0f}, {Vec2{108, 210}, 4.0f}}) {
    c.Flat(Inside(c, Star(p, r, r * 0.45f, 5)), c.palette.pattern);
  }
}

void Hearts(const PartContext& c) {
  for (auto [p, r] : {std::pair{Vec2{92, 182}, 7.0f}, {Vec2{170, 196}, 6.0f}, {Vec2{172, 100}, 5.0f}}) {
    Shape heart =
        Union({Circle(p + Vec2{-r * 0.5f, 0}, r * 0.6f), Circle(p + Vec2{r * 0.5f, 0}, r * 0.6f),
               Polygon({p + Vec2{-r * 1.05f, r * 0.2f}, p + Vec2{r * 1.05f, r * 0.2f}, p + Vec2{0, r * 1.3f}})});
    c.Flat(Inside(c, heart), c.palette.pattern);
  }
}

void Tunic(const PartContext& c) {
  Vec2 f = c.at.face;
  // The cloth runs from 40 to 208 below the eyes; with the face at y 100 that is 140 to 308, so
  // the body's lower edge ends it.
  Shape cloth = Inside(c, Box({128, f.y + 124}, {140, 84}));
  c.Painted(cloth, Shaded(c.palette.outfit, f.y + 40, 240));
  c.Flat(Inside(c, Box({128, f.y + 44}, {140, 4})), Darker(c.palette.outfit, 0.3f));
}

void Robe(const PartContext& c) {
  Vec2 f = c.at.face;
  Shape cloth = Inside(c, Union(Box({128, f.y + 134}, {140, 92}),
                                Polygon({{128 - 30, f.y + 32}, {128 + 30, f.y + 32}, {128, f.y + 62}})));
  c.Painted(cloth, Shaded(c.palette.outfit, f.y + 30, 240));
  c.Flat(Inside(c, Polyline({{128 - 30, f.y + 32}, {128, f.y + 62}, {128 + 30, f.y + 32}}, 3)), c.palette.detail);
  c.Flat(Inside(c, Capsule({128, f.y + 62}, {128, 240}, 2)), Darker(c.palette.outfit, 0.25f));
}

void Apron(const PartContext& c) {
  Vec2 f = c.at.face;
  c.Painted(Inside(c, Box({128, f.y + 116}, {38, 70}, 10)), Solid(c.palette.outfit));
  // Wider than the bib, 60 against 38 to each side, so it shows as ties around the body.
  c.Flat(Inside(c, Box({128, f.y + 62}, {60, 4})), Darker(c.palette.outfit, 0.25f));
  c.Flat(Inside(c, Box({128, f.y + 100}, {16, 12}, 3)), Darker(c.palette.outfit, 0.15f));
}

void Armour(const PartContext& c) {
  Vec2 f = c.at.face;
  Shape plate = Inside(c, Box({128, f.y + 120}, {140, 78}));
  // The gradient's ends differ in x alone, so the metal is lit from the left instead of from the
  // top.
  c.Painted(plate, LinearGradient({60, 0}, Lighter(c.palette.outfit, 0.3f), {200, 0}, Darker(c.palette.outfit, 0.2f)));
  c.Flat(Inside(c, Box({128, f.y + 42}, {140, 3})), Darker(c.palette.outfit, 0.4f));
  c.Flat(Inside(c, Capsule({128, f.y + 50}, {128, 240}, 2)), Darker(c.palette.outfit, 0.3f));
  c.Inked(Circle({128, f.y + 80}, 9), c.palette.accent, 3);
}

void Suit(const PartContext& c) {
  Vec2 f = c.at.face;
  c.Painted(Inside(c, Box({128, f.y + 124}, {140, 84})), Shaded(c.palette.outfit, f.y + 40, 240));
  c.Flat(Inside(c, Polygon({{128 - 20, f.y + 40}, {128 + 20, f.y + 40}, {128, f.y + 96}})), {1, 1, 1, 1});
  c.Inked(Union(Polygon({{128, f.y + 48}, {112, f.y + 40}, {112, f.y + 56}}),
                Polygon({{128, f.y + 48}, {144, f.y + 40}, {144, f.y + 56}})),
          c.palette.accent, 2);
}

void Jumpsuit(const PartContext& c) {
  Vec2 f = c.at.face;
  c.Painted(Inside(c, Box({128, f.y + 124}, {140, 84})), Shaded(c.palette.outfit, f.y + 40, 240));
  c.Flat(Inside(c, Box({128, f.y + 82}, {140, 5})), c.palette.detail);
  c.Inked(Box({128, f.y + 82}, {9, 7}, 2), Hex("#F2C240"), 2);
  c.Flat(Inside(c, Capsule({150, f.y + 52}, {150, f.y + 70}, 2)), Darker(c.palette.outfit, 0.3f));
}

void Scarf(const PartContext& c) {
  Vec2 f = c.at.face;
  // Grows the body by 4 where Inside shrinks it by 2, so the scarf stands out past the silhouette.
  // The hanging end below is not clipped at all.
  c.Inked(Intersect(Grow(c.at.body, 4), Box({128, f.y + 44}, {140, 9})), c.palette.outfit, 3);
  c.Inked(Polygon({{150, f.y + 48}, {166, f.y + 50}, {170, f.y + 92}, {152, f.y + 88}}), c.palette.outfit, 3);
}

}  // namespace

const PartTable& Patterns() {
  static const PartTable t = {{"none", None},       {"spots", Spots},       {"stripes", Stripes}, {"rivets", Rivets},
                              {"patches", Patches}, {"facets", Facets},     {"cracks", Cracks},   {"veins", Veins},
                              {"scales", Scales},   {"sparkles", Sparkles}, {"runes", Runes},     {"stars", Stars},
                              {"hearts", Hearts}};
  return t;
}

const PartTable& Outfits() {
  static const PartTable t = {{"none", None},     {"tunic", Tunic}, {"robe", Robe},         {"apron", Apron},
                              {"armour", Armour}, {"suit", Suit},   {"jumpsuit", Jumpsuit}, {"scarf", Scarf}};
  return t;
}

}  // namespace zark::art
