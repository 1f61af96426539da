#include "art/character/Parts.h"

namespace zark::art {

namespace {

const Rgba kWood = Hex("#9A6A3C");
const Rgba kSteel = Hex("#B9C3CF");
const Rgba kWhite = {1, 1, 1, 1};

// The starting point of the painters in Props; Shield reads leftHand itself, because it belongs to
// the other table.
Vec2 Hand(const PartContext& c) { return c.at.rightHand; }

void NoProp(const PartContext&) {}

void Harpoon(const PartContext& c) {
  Vec2 h = Hand(c);
  c.Inked(Capsule(h + Vec2{-10, 46}, h + Vec2{18, -96}, 4), kWood, 3);
  // Equals the shaft's upper end, so the head and the barb stay attached; change the two together.
  Vec2 tip = h + Vec2{18, -96};
  c.Inked(Polygon({tip + Vec2{-9, 4}, tip + Vec2{9, 6}, tip + Vec2{3, -26}}), kSteel, 3);
  c.Inked(Polygon({tip + Vec2{-9, 4}, tip + Vec2{-16, 14}, tip + Vec2{-4, 8}}), kSteel, 2.5f);
}

void Bow(const PartContext& c) {
  Vec2 h = Hand(c) + Vec2{10, -10};
  // The string shares both end points with the limb below, which is painted later and covers the
  // string's ends.
  c.Flat(Capsule(h + Vec2{-4, -64}, h + Vec2{-4, 64}, 1.5f), Hex("#EDE6D6"));
  c.Inked(Curve(h + Vec2{-4, -64}, h + Vec2{44, 0}, h + Vec2{-4, 64}, 5), c.palette.accent, 3);
  c.Inked(Capsule(h + Vec2{-30, 0}, h + Vec2{40, 0}, 2.5f), kWood, 2);
  c.Inked(Polygon({h + Vec2{40, -7}, h + Vec2{56, 0}, h + Vec2{40, 7}}), kSteel, 2);
}

void Wrench(const PartContext& c) {
  Vec2 h = Hand(c);
  c.Inked(Capsule(h + Vec2{0, 20}, h + Vec2{14, -50}, 6), kSteel, 3);
  Vec2 j = h + Vec2{16, -60};
  // The off-centre disc and the box cut the open jaw before inking, so the outline follows the
  // notch too. The disc's radius of 16 still covers the shaft's end, about 10 from j.
  c.Inked(Subtract(Circle(j, 16), Union(Circle(j + Vec2{4, -6}, 8), Box(j + Vec2{8, -14}, {6, 10}))), kSteel, 3);
}

void Torch(const PartContext& c) {
  Vec2 h = Hand(c);
  c.Inked(Box(h + Vec2{6, -6}, {8, 22}, 4), c.palette.detail, 3);
  c.Inked(Capsule(h + Vec2{6, -28}, h + Vec2{26, -48}, 4), kSteel, 3);
  Vec2 f = h + Vec2{34, -58};
  // The gradient reaches zero opacity at the circle's own radius, so the glow has no visible rim.
  // Both stops use the same colour, so just its strength changes.
  c.Painted(Circle(f, 30), RadialGradient(f, 30, WithAlpha(Hex("#9BE7FF"), 0.8f), WithAlpha(Hex("#9BE7FF"), 0)));
  c.Flat(Turn(Ellipse(f, 14, 6), f, -0.8f), Hex("#E8FBFF"));
}

void Ladle(const PartContext& c) {
  Vec2 h = Hand(c);
  c.Inked(Capsule(h + Vec2{-2, 22}, h + Vec2{16, -54}, 4), kWood, 3);
  Vec2 bowl = h + Vec2{20, -68};
  c.Inked(Ellipse(bowl, 18, 13), kSteel, 3);
  // Smaller than the bowl and set 2 lower, which leaves a steel rim around the soup.
  c.Flat(Ellipse(bowl + Vec2{0, 2}, 12, 7), Hex("#E0452B"));
  for (Vec2 d : {Vec2{-6, -20}, Vec2{4, -28}, Vec2{10, -18}}) c.Inked(Circle(bowl + d, 3.5f), Hex("#FF9A3D"), 1.5f);
}

void Umbrella(const PartContext& c) {
  Vec2 h = Hand(c);
  c.Inked(Capsule(h + Vec2{0, 20}, h + Vec2{8, -92}, 3.5f), c.palette.detail, 2.5f);
  c.Inked(Curve(h + Vec2{0, 20}, h + Vec2{-2, 34}, h + Vec2{-14, 30}, 4), c.palette.detail, 2.5f);
  Vec2 top = h + Vec2{8, -92};
  // The box ends 18 below top, level with the circle's centre, so what remains is the upper half
  // of the disc.
  Shape canopy = Intersect(Circle(top + Vec2{0, 18}, 54), Box(top + Vec2{0, -10}, {60, 28}));
  // Three bites at x -36, 0 and 36 scallop the rim. The middle one begins 6 below top, which is
  // where the rib painted last ends.
  for (int k = 0; k < 3; ++k) canopy = Subtract(canopy, Circle(top + Vec2{-36.0f + k * 36, 22}, 16));
  c.Inked(canopy, c.palette.accent, 3);
  c.Flat(Capsule(top + Vec2{0, -36}, top + Vec2{0, 6}, 1.5f), Darker(c.palette.accent, 0.3f));
}

void Sword(const PartContext& c) {
  Vec2 h = Hand(c);
  c.Inked(Capsule(h + Vec2{0, 4}, h + Vec2{2, 22}, 4), c.palette.detail, 3);
  c.Inked(Box(h + Vec2{1, -2}, {18, 4}, 3), Hex("#F2C240"), 3);
  c.canvas.FillOutlined(
      c.frame, Polygon({h + Vec2{-6, -6}, h + Vec2{8, -6}, h + Vec2{6, -88}, h + Vec2{0, -104}, h + Vec2{-5, -88}}),
      LinearGradient(h + Vec2{-6, 0}, kWhite, h + Vec2{8, 0}, Mix(kSteel, c.palette.accent, 0.35f)), c.ink, 3);
}

void Lute(const PartContext& c) {
  Vec2 h = Hand(c) + Vec2{6, -4};
  c.Inked(Capsule(h + Vec2{4, -8}, h + Vec2{30, -74}, 6), kWood, 3);
  c.Inked(SmoothUnion(Circle(h + Vec2{-6, 14}, 24), Circle(h + Vec2{4, -6}, 16), 8), c.palette.accent, 3);
  c.Flat(Circle(h + Vec2{-2, 6}, 7), Darker(c.palette.accent, 0.5f));
  for (int k = -1; k <= 1; ++k)
    c.Flat(Capsule(h + Vec2{-6 + k * 3.0f, 24}, h + Vec2{28 + k * 2.0f, -72}, 0.8f), kWhite);
}

void Staff(const PartContext& c) {
  Vec2 h = Hand(c);
  c.Inked(Capsule(h + Vec2{-4, 50}, h + Vec2{10, -84}, 4.5f), kWood, 3);
  Vec2 orb = h + Vec2{12, -98};
  c.Painted(Circle(orb, 30),
            RadialGradient(orb, 30, WithAlpha(c.palette.accent, 0.6f), WithAlpha(c.palette.accent, 0)));
  c.Inked(Circle(orb, 14), Lighter(c.palette.accent, 0.3f), 3);
  c.Flat(Circle(orb + Vec2{-5, -5}, 4), kWhite);
}

void Teapot(const PartContext& c) {
  Vec2 h = Hand(c) + Vec2{14, -8};
  c.Inked(Curve(h + Vec2{20, -6}, h + Vec2{40, -8}, h + Vec2{44, -26}, 4.5f), c.palette.accent, 3);
  c.Inked(Ellipse(h, 24, 18), c.palette.accent, 3);
  c.Inked(Ellipse(h + Vec2{0, -18}, 12, 5), Lighter(c.palette.accent, 0.2f), 2.5f);
  c.Flat(Box(h + Vec2{0, 2}, {22, 3}, 1), Lighter(c.palette.accent, 0.5f));
  for (int k = 0; k < 3; ++k)
    c.Flat(Circle(h + Vec2{46.0f + k * 4, -34.0f - k * 10}, 4.0f - k), WithAlpha(kWhite, 0.7f));
}

// Held in the other hand (the left one), with or without a prop in the right.
void Shield(const PartContext& c) {
  Vec2 h = c.at.leftHand + Vec2{-4, 0};
  Shape shield = Polygon({h + Vec2{-26, -34}, h + Vec2{26, -34}, h + Vec2{24, 8}, h + Vec2{0, 38}, h + Vec2{-24, 8}});
  c.Inked(shield, c.palette.accent, 3.5f);
  // The bar and the crosspiece share one flat colour without outlines, so they merge into a single
  // cross.
  c.Flat(Grow(Polygon({h + Vec2{-6, -22}, h + Vec2{6, -22}, h + Vec2{6, 20}, h + Vec2{-6, 20}}), 1), c.palette.detail);
  c.Flat(Box(h + Vec2{0, -8}, {18, 5}, 1), c.palette.detail);
}

void Lance(const PartContext& c) {
  Vec2 h = Hand(c);
  c.Inked(Polygon({h + Vec2{-8, 0}, h + Vec2{8, 0}, h + Vec2{26, -112}}), kSteel, 3);
  c.Inked(Ellipse(h + Vec2{0, 4}, 14, 7), c.palette.accent, 3);
}

void Wand(const PartContext& c) {
  Vec2 h = Hand(c);
  c.Inked(Capsule(h + Vec2{0, 10}, h + Vec2{22, -50}, 3.5f), Hex("#2A2238"), 2);
  // Slightly thicker than the stick, 3.6 against 3.5, so the white tip covers the dark fill
  // beneath it.
  c.Flat(Capsule(h + Vec2{18, -40}, h + Vec2{22, -50}, 3.6f), kWhite);
  Vec2 s = h + Vec2{28, -66};
  c.Painted(Circle(s, 26), RadialGradient(s, 26, WithAlpha(c.palette.accent, 0.55f), WithAlpha(c.palette.accent, 0)));
  c.Inked(Star(s, 16, 7, 5), Lighter(c.palette.accent, 0.4f), 2.5f);
}

void Flask(const PartContext& c) {
  Vec2 h = Hand(c) + Vec2{8, -22};
  Shape flask = SmoothUnion(Circle(h + Vec2{0, 10}, 20), Box(h + Vec2{0, -18}, {7, 14}, 2), 6);
  c.Inked(flask, WithAlpha(Hex("#E6F4FF"), 0.9f), 3);
  c.Painted(Intersect(flask, Box(h + Vec2{0, 18}, {30, 16})), Solid(c.palette.accent));
  c.Inked(Box(h + Vec2{0, -34}, {9, 5}, 2), kWood, 2);
  for (int k = 0; k < 3; ++k)
    c.Flat(Circle(h + Vec2{-6.0f + k * 6, -44.0f - k * 9}, 3.5f - k * 0.7f), WithAlpha(c.palette.accent, 0.8f));
}

void Blaster(const PartContext& c) {
  Vec2 h = Hand(c);
  c.Inked(Box(h + Vec2{4, 6}, {7, 14}, 3), c.palette.detail, 3);
  c.Inked(Box(h + Vec2{18, -10}, {26, 11}, 5), c.palette.accent, 3);
  c.Inked(Box(h + Vec2{48, -10}, {6, 7}, 2), kSteel, 2.5f);
  for (int k = 0; k < 3; ++k) c.Flat(Circle(h + Vec2{8.0f + k * 10, -10}, 2.5f), Darker(c.palette.accent, 0.4f));
}

void Comet(const PartContext& c) {
  Vec2 r = Hand(c) + Vec2{12, -28};
  c.Painted(Polygon({r + Vec2{-10, -14}, r + Vec2{-60, -64}, r + Vec2{-14, 12}}),
            LinearGradient(r, WithAlpha(c.palette.accent, 0.7f), r + Vec2{-50, -50}, WithAlpha(c.palette.accent, 0)));
  c.Painted(Circle(r, 34), RadialGradient(r, 34, WithAlpha(c.palette.accent, 0.6f), WithAlpha(c.palette.accent, 0)));
  c.Inked(RegularPolygon(r, 17, 7, 0.3f), Hex("#8C7A9E"), 3);
  c.Flat(Circle(r + Vec2{-5, -4}, 4), Hex("#B7A6C9"));
  c.Flat(Circle(r + Vec2{6, 5}, 3), Hex("#6E5E80"));
}

void Lantern(const PartContext& c) {
  Vec2 h = Hand(c) + Vec2{10, 16};
  c.Flat(Curve(h + Vec2{-8, -28}, h + Vec2{0, -44}, h + Vec2{8, -28}, 2), c.ink);
  c.Painted(Circle(h, 36), RadialGradient(h, 36, WithAlpha(c.palette.accent, 0.6f), WithAlpha(c.palette.accent, 0)));
  c.Inked(Box(h, {13, 18}, 6), Lighter(c.palette.accent, 0.5f), 3);
  c.Inked(Box(h + Vec2{0, -20}, {10, 4}, 2), c.palette.detail, 2);
  c.Inked(Box(h + Vec2{0, 20}, {10, 4}, 2), c.palette.detail, 2);
}

void Cards(const PartContext& c) {
  Vec2 h = Hand(c) + Vec2{10, -18};
  for (int k = -2; k <= 2; ++k) {
    // Every card turns about h, 18 below its centre, so the cards fan out from the hand; later
    // ones overlap earlier ones.
    Shape card = Turn(Box(h + Vec2{0, -18}, {10, 15}, 3), h, k * 0.28f);
    c.Inked(card, kWhite, 2.5f);
    // Uses the same pivot and angle as the card, so the mark stays in place on it. For k = -1 the
    // remainder is -1, which still counts as true, so both odd cards get the first colour.
    c.Flat(Turn(Circle(h + Vec2{0, -22}, 3.5f), h, k * 0.28f), k % 2 ? Hex("#D9343E") : Hex("#2A2238"));
  }
}

void Drill(const PartContext& c) {
  Vec2 h = Hand(c);
  c.Inked(Box(h + Vec2{6, 0}, {14, 12}, 5), c.palette.accent, 3);
  c.Inked(Polygon({h + Vec2{20, -10}, h + Vec2{20, 10}, h + Vec2{62, 0}}), kSteel, 3);
  for (int k = 0; k < 3; ++k)
    c.Flat(Capsule(h + Vec2{26.0f + k * 10, -7.0f + k * 2}, h + Vec2{30.0f + k * 10, 6.0f - k * 2}, 1.2f), c.ink);
}

void Rock(const PartContext& c) {
  Vec2 r = Hand(c) + Vec2{6, -10};
  // Takes the body's colour, so the rock looks made of the same stuff as its holder.
  c.Inked(RegularPolygon(r, 15, 6, 0.2f), Lighter(c.palette.body, 0.1f), 3);
  c.Flat(Circle(r + Vec2{-4, -4}, 3), Lighter(c.palette.body, 0.35f));
}

void Hammer(const PartContext& c) {
  Vec2 h = Hand(c);
  c.Inked(Capsule(h + Vec2{0, 24}, h + Vec2{12, -60}, 5), kWood, 3);
  c.Inked(Box(h + Vec2{12, -72}, {26, 15}, 4), c.palette.detail, 3);
}

}  // namespace

const PartTable& Props() {
  static const PartTable t = {
      {"none", NoProp},   {"harpoon", Harpoon},   {"bow", Bow},     {"wrench", Wrench}, {"torch", Torch},
      {"ladle", Ladle},   {"umbrella", Umbrella}, {"sword", Sword}, {"lute", Lute},     {"staff", Staff},
      {"teapot", Teapot}, {"lance", Lance},       {"wand", Wand},   {"flask", Flask},   {"blaster", Blaster},
      {"comet", Comet},   {"lantern", Lantern},   {"cards", Cards}, {"drill", Drill},   {"rock", Rock},
      {"hammer", Hammer},
  };
  return t;
}

const PartTable& OffhandProps() {
  static const PartTable t = {{"none", NoProp}, {"shield", Shield}};
  return t;
}

}  // namespace zark::art
