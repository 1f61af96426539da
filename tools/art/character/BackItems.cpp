/*
 * Paints wings, tails, capes and other items worn on a character's back, one function per item,
 * and maps string keys to them in the table at the end. The functions take colours from the
 * palette in PartContext, and many take their position from its anchors, while others use fixed
 * picture coordinates. Within a function later shapes cover earlier ones, so the order of calls
 * matters. Paired parts loop over `side` -1 and 1, which mirrors the x offsets and the turn
 * angles.
 */
#include "art/character/Parts.h"

namespace zark::art {

namespace {

const Rgba kWhite = {1, 1, 1, 1};

void None(const PartContext&) {}

void WindUpKey(const PartContext& c) {
  // The key stands 24 clear of the left edge of the head: with face (128, 140) and headHalf 58 it
  // lands at (46, 180).
  Vec2 s = {c.at.face.x - c.at.headHalf - 24, c.at.face.y + 40};
  c.Inked(Box(s + Vec2{14, 0}, {16, 5}, 2), c.palette.detail, 3);
  // Here `side` means up and down. The loops are 16 from `s` with a half height of 16, so they
  // meet at the shaft before the tilt.
  for (int side : {-1, 1})
    c.Inked(Turn(Ellipse(s + Vec2{-6, side * 16.0f}, 10, 16), s, side * 0.3f), c.palette.accent, 3);
}

void BirdWings(const PartContext& c) {
  for (int side : {-1, 1}) {
    Vec2 b = {128 + side * 40.0f, c.at.face.y + 40};
    // After the wing tip the points step in and out (84, 74, 80, 60), which cuts the notches
    // between the feathers.
    std::vector<Vec2> p = {b,
                           b + Vec2{side * 70.0f, -56},
                           b + Vec2{side * 84.0f, -20},
                           b + Vec2{side * 74.0f, -4},
                           b + Vec2{side * 80.0f, 14},
                           b + Vec2{side * 60.0f, 18},
                           b + Vec2{side * 58.0f, 36},
                           b + Vec2{side * 20.0f, 40}};
    c.Inked(Polygon(p), c.palette.accent);
    c.Flat(Polyline({b + Vec2{side * 20.0f, 6}, b + Vec2{side * 64.0f, -2}}, 2), Darker(c.palette.accent, 0.3f));
    c.Flat(Polyline({b + Vec2{side * 20.0f, 20}, b + Vec2{side * 56.0f, 24}}, 2), Darker(c.palette.accent, 0.3f));
  }
}

void MothWings(const PartContext& c) {
  for (int side : {-1, 1}) {
    Vec2 b = {128 + side * 24.0f, c.at.face.y + 36};
    Shape upper = Turn(Ellipse(b + Vec2{side * 58.0f, -34}, 56, 38), b, side * -0.35f);
    Shape lower = Turn(Ellipse(b + Vec2{side * 42.0f, 34}, 38, 30), b, side * 0.45f);
    // The union is inked as one shape, so no outline crosses the place where the two lobes meet.
    // The spots below have offsets of their own and do not follow a change to the turn angles.
    c.Inked(SmoothUnion(upper, lower, 12), c.palette.accent);
    c.Flat(Circle(b + Vec2{side * 64.0f, -38}, 16), c.palette.pattern);
    c.Flat(Circle(b + Vec2{side * 64.0f, -38}, 7), c.palette.detail);
    c.Flat(Circle(b + Vec2{side * 46.0f, 38}, 9), c.palette.pattern);
  }
}

void Cape(const PartContext& c) {
  Vec2 n = {128, c.at.face.y + 40};
  Shape cape = Polygon({n + Vec2{-44, -8}, n + Vec2{44, -8}, n + Vec2{78, 110}, n + Vec2{26, 98}, n + Vec2{0, 112},
                        n + Vec2{-26, 98}, n + Vec2{-78, 110}});
  // The gradient runs from the collar to the hem instead of over the whole picture as Inked does,
  // so the cape shows its full fade wherever the face sits.
  c.canvas.FillOutlined(
      c.frame, cape, LinearGradient(n, c.palette.accent, n + Vec2{0, 110}, Darker(c.palette.accent, 0.35f)), c.ink, 4);
}

void Balloon(const PartContext& c) {
  Vec2 b = {c.at.face.x - 58, c.at.top - 28};
  // The string starts at the lower tip of the knot, 50 below the centre, and ends in the left
  // hand. It is painted first so that the knot covers its upper end.
  c.Flat(Curve(b + Vec2{0, 50}, b + Vec2{-10, 90}, c.at.leftHand, 1.8f), c.ink);
  c.Inked(Ellipse(b, 34, 42), c.palette.accent);
  c.Flat(Intersect(Ellipse(b, 34, 42), Box(b, {8, 50})), Lighter(c.palette.accent, 0.35f));
  c.Inked(Polygon({b + Vec2{-6, 40}, b + Vec2{6, 40}, b + Vec2{0, 50}}), Darker(c.palette.accent, 0.2f), 2);
  c.Flat(Ellipse(b + Vec2{-14, -18}, 6, 10), WithAlpha(kWhite, 0.6f));
}

void FoxTail(const PartContext& c) {
  Vec2 b = {170, 214};
  Shape tail = Turn(Ellipse(b + Vec2{0, -46}, 22, 48), b, 0.55f);
  c.Inked(tail, c.palette.body);
  // The tail ends 46 + 48 = 94 from `b` along its axis. A circle centred at 84 on that axis,
  // clipped to the tail, colours about the last 40; its angle must match the 0.55 turn.
  c.Flat(Intersect(tail, Circle(b + Polar(84, -kPi / 2 + 0.55f), 30)), c.palette.belly);
}

void CatTail(const PartContext& c) {
  c.Inked(Curve({168, 206}, {236, 210}, {214, 120}, 9), c.palette.body);
  c.Inked(Circle({214, 120}, 10), c.palette.belly, 3);
}

void Quiver(const PartContext& c) {
  Vec2 q = {c.at.face.x - 52, c.at.face.y + 40};
  for (int k = 0; k < 3; ++k) {
    Vec2 a = q + Vec2{-6.0f + k * 8, -40};
    c.Inked(Capsule(q, a, 2), Hex("#9A6A3C"), 2);
    c.Inked(Polygon({a + Vec2{-6, 0}, a + Vec2{6, 0}, a + Vec2{0, -12}}), c.palette.accent, 2);
  }
  // The shafts all start at `q`, so the case goes on last to hide their lower ends.
  c.Inked(Turn(Box(q + Vec2{0, 14}, {12, 30}, 5), q, -0.3f), Hex("#7A4E2A"));
}

void Bees(const PartContext& c) {
  for (Vec2 b : {Vec2{44, 90}, Vec2{214, 70}, Vec2{222, 132}}) {
    c.Flat(Ellipse(b + Vec2{-4, -9}, 7, 5), WithAlpha(kWhite, 0.8f));
    c.Flat(Ellipse(b + Vec2{5, -9}, 7, 5), WithAlpha(kWhite, 0.8f));
    c.Inked(Ellipse(b, 10, 7), Hex("#F5C431"), 2.5f);
    c.Flat(Box(b, {2, 7}), c.ink);
  }
}

void Jetpack(const PartContext& c) {
  for (int side : {-1, 1}) {
    Vec2 j = {128 + side * 64.0f, c.at.face.y + 50};
    c.Inked(Capsule(j + Vec2{0, -24}, j + Vec2{0, 20}, 14), c.palette.detail);
    // The flame fades to zero alpha at 66 below `j`, exactly where its ellipse ends (46 + 20), so
    // it has no hard lower edge.
    c.Painted(Ellipse(j + Vec2{0, 46}, 10, 20),
              LinearGradient(j + Vec2{0, 28}, Hex("#FFF1A8"), j + Vec2{0, 66}, WithAlpha(Hex("#FF7A2B"), 0)));
  }
}

void Rays(const PartContext& c) {
  Vec2 centre = {128, c.at.face.y + 10};
  for (int k = 0; k < 12; ++k) {
    float a = k * kPi / 6;
    // Twelve steps of kPi / 6 make a full turn. The gradient reaches zero alpha at radius 120,
    // where the points of the rays lie.
    c.Painted(Polygon({centre + Polar(40, a - 0.12f), centre + Polar(120, a), centre + Polar(40, a + 0.12f)}),
              RadialGradient(centre, 120, WithAlpha(c.palette.accent, 0.8f), WithAlpha(c.palette.accent, 0)));
  }
}

void Gears(const PartContext& c) {
  // The first element has to name std::pair so that the list type can be deduced; the others can
  // then use plain braces.
  for (auto [p, r] : {std::pair{Vec2{52, 92}, 26.0f}, {Vec2{206, 104}, 20.0f}}) {
    // The hole is cut after the union so that it goes through both disc and teeth: radius 26 gives
    // teeth out to 34 and a hole of 10.4.
    c.Inked(Subtract(Union(Circle(p, r), Star(p, r + 8, r, 8, 0)), Circle(p, r * 0.4f)), c.palette.detail, 3);
  }
}

void Shell(const PartContext& c) {
  // The position is fixed, not anchored. The shading range 120 to 232 below is 176 minus and plus
  // the half height 56, so move them together.
  Vec2 s = {128, 176};
  Shape shell = Ellipse(s, 92, 56);
  c.Inked(shell, c.palette.outfit, 5);
  Shape inner = Grow(shell, -9);
  c.Painted(inner, Shaded(Lighter(c.palette.outfit, 0.08f), 120, 232));
  for (Vec2 d : {Vec2{0, -12}, Vec2{-44, 4}, Vec2{44, 4}, Vec2{-22, 30}, Vec2{22, 30}}) {
    // Clipping to `inner` keeps the outer plates off the 9 wide rim, and the glints are clipped to
    // their plate in turn.
    Shape plate = Intersect(inner, RegularPolygon(s + d, 20, 6, 0));
    c.canvas.FillOutlined(c.frame, plate, Solid(c.palette.pattern), Darker(c.palette.outfit, 0.35f), 2.5f);
    c.Flat(Intersect(plate, Polygon({s + d + Vec2{-10, -14}, s + d + Vec2{2, -14}, s + d + Vec2{-6, 2}})),
           WithAlpha(kWhite, 0.45f));
  }
}

}  // namespace

const PartTable& BackItems() {
  static const PartTable t = {{"none", None},     {"key", WindUpKey},   {"wings", BirdWings}, {"mothwings", MothWings},
                              {"cape", Cape},     {"balloon", Balloon}, {"foxtail", FoxTail}, {"cattail", CatTail},
                              {"quiver", Quiver}, {"bees", Bees},       {"jetpack", Jetpack}, {"rays", Rays},
                              {"gears", Gears},   {"shell", Shell}};
  return t;
}

}  // namespace zark::art
