/*
 * Paints the eyes, mouths, extra features and ears, and offers them as four tables of named
 * styles. Positions start from the `face` anchor, or from `top` and `headHalf` for parts at the
 * edge of the head, so one style fits different bodies. Eye, Mouth and EarBase hold the shared
 * placement rules, and `eyeScale` fits eyes and the mouth drop to smaller faces. Later shapes
 * cover earlier ones, so each function works from back to front.
 */
#include "art/character/Parts.h"

namespace zark::art {

namespace {

const Rgba kWhite = {1, 1, 1, 1};

// Offsets the face centre by the eye gap: face (128, 140) with gap 26 gives eyes at x 102 and 154.
Vec2 Eye(const PartContext& c, int side) { return c.at.face + Vec2{side * c.at.eyeGap, 0}; }
float S(const PartContext& c) { return c.at.eyeScale; }

// Uses a solid fill instead of Inked, whose gradient would tint the white according to its height
// in the picture.
void WhiteEye(const PartContext& c, Vec2 e, float rx, float ry) {
  c.canvas.FillOutlined(c.frame, Ellipse(e, rx, ry), Solid(kWhite), c.ink, 3);
}

// The pupil sits 1.5 right of and below `e`, while the glint is measured from `e` itself, up and
// to the left. With r 7 the glint is at (-1.75, -2.45) with radius 2.66, so it scales with the
// pupil.
void Pupil(const PartContext& c, Vec2 e, float r) {
  c.Flat(Circle(e + Vec2{1.5f, 1.5f}, r), c.palette.detail);
  c.Flat(Circle(e + Vec2{-r * 0.25f, -r * 0.35f}, r * 0.38f), kWhite);
}

void RoundEyes(const PartContext& c) {
  for (int side : {-1, 1}) {
    Vec2 e = Eye(c, side);
    WhiteEye(c, e, 12 * S(c), 14 * S(c));
    Pupil(c, e, 7 * S(c));
  }
}

void BigEyes(const PartContext& c) {
  for (int side : {-1, 1}) {
    Vec2 e = Eye(c, side) + Vec2{0, -2};
    WhiteEye(c, e, 15 * S(c), 18 * S(c));
    // The iris shares its centre offset with the pupil below, so both move together inside the
    // white.
    c.Flat(Circle(e + Vec2{1, 3}, 10 * S(c)), c.palette.accent);
    Pupil(c, e + Vec2{1, 3}, 6 * S(c));
    c.Flat(Circle(e + Vec2{5, 9}, 2 * S(c)), WithAlpha(kWhite, 0.8f));
  }
}

void SleepyEyes(const PartContext& c) {
  for (int side : {-1, 1}) {
    Vec2 e = Eye(c, side);
    WhiteEye(c, e, 12 * S(c), 12 * S(c));
    Pupil(c, e + Vec2{0, 3}, 6 * S(c));
    // The lid ellipse is 13.5 against 12 for the white, so it also hides the upper outline. At
    // scale 1 the box keeps y -17 to -1, and the ink line below is drawn along that lower edge.
    Shape lid = Intersect(Ellipse(e, 13.5f * S(c), 13.5f * S(c)), Box(e + Vec2{0, -9 * S(c)}, {16, 8 * S(c)}));
    c.Flat(lid, Darker(c.palette.body, 0.08f));
    c.Flat(Capsule(e + Vec2{-12 * S(c), -1}, e + Vec2{12 * S(c), -1}, 2), c.ink);
  }
}

// Adds brows to the round eyes, which must be painted first. The brow offsets are not scaled, so
// brows keep their size when the eyes shrink.
void AngryEyes(const PartContext& c) {
  RoundEyes(c);
  for (int side : {-1, 1}) {
    Vec2 e = Eye(c, side);
    // The inner end of each brow sits low: a frown, not a worry.
    c.Flat(Capsule(e + Vec2{-side * 11.0f, -13}, e + Vec2{side * 11.0f, -21}, 3.5f), c.ink);
  }
}

// Sits on the face centre and ignores the eye gap, so it needs no pair of sides.
void SingleEye(const PartContext& c) {
  Vec2 e = c.at.face;
  WhiteEye(c, e, 20 * S(c), 20 * S(c));
  c.Flat(Circle(e + Vec2{1, 1}, 12 * S(c)), c.palette.accent);
  Pupil(c, e + Vec2{1, 1}, 7 * S(c));
}

void VisorEyes(const PartContext& c) {
  Vec2 f = c.at.face;
  // The band reaches 18 past each eye centre, so it always holds both eyes: a gap of 26 gives a
  // half width of 44.
  float half = c.at.eyeGap + 18;
  Shape band = Box(f, {half, 11}, 10);
  c.canvas.FillOutlined(
      c.frame, band,
      LinearGradient(f + Vec2{0, -11}, Lighter(c.palette.accent, 0.4f), f + Vec2{0, 11}, c.palette.accent), c.ink, 3);
  c.Flat(Capsule(f + Vec2{-half + 8, -4}, f + Vec2{-half + 26, -4}, 2.5f), WithAlpha(kWhite, 0.8f));
  for (int side : {-1, 1}) c.Flat(Box(Eye(c, side), {6, 4}, 3), Lighter(c.palette.accent, 0.8f));
}

void GlowEyes(const PartContext& c) {
  for (int side : {-1, 1}) {
    Vec2 e = Eye(c, side);
    // The halo fades to zero alpha at its own radius, so it blends into the face; the eye is
    // painted over its middle.
    c.Painted(Circle(e, 18 * S(c)),
              RadialGradient(e, 18 * S(c), WithAlpha(c.palette.accent, 0.7f), WithAlpha(c.palette.accent, 0)));
    c.canvas.FillOutlined(c.frame, Ellipse(e, 8 * S(c), 11 * S(c)), Solid(Lighter(c.palette.accent, 0.6f)), c.ink,
                          2.5f);
  }
}

void GoggleEyes(const PartContext& c) {
  Vec2 f = c.at.face;
  // The strap runs 8 past the head on both sides and goes on first, so the goggle rims cover its
  // middle.
  c.Flat(Box(f, {c.at.headHalf + 8, 5}, 3), Darker(c.palette.detail, 0.2f));
  for (int side : {-1, 1}) {
    Vec2 e = Eye(c, side);
    c.canvas.FillOutlined(c.frame, Circle(e, 16 * S(c)), Solid(Lighter(c.palette.detail, 0.3f)), c.ink, 3);
    c.Painted(Circle(e, 11 * S(c)),
              LinearGradient(e + Vec2{0, -11}, Lighter(c.palette.accent, 0.6f), e + Vec2{0, 11}, c.palette.accent));
    c.Flat(Circle(e + Vec2{1, 1}, 5 * S(c)), c.ink);
    c.Flat(Circle(e + Vec2{-4, -4}, 2.5f * S(c)), kWhite);
  }
}

void MaskEyes(const PartContext& c) {
  Vec2 f = c.at.face;
  // The box is far wider than the bodies, so the body shape decides where the mask ends. Shrinking
  // it by 1 keeps the flat colour off the body's outline.
  Shape band = Intersect(Grow(c.at.body, -1), Box(f, {200, 13}, 0));
  c.Flat(band, c.palette.detail);
  for (int side : {-1, 1}) {
    Vec2 e = Eye(c, side);
    c.Flat(Ellipse(e, 10 * S(c), 7 * S(c)), kWhite);
    // The pupils shift outwards by 2, away from the nose, because the offset is multiplied by
    // `side`.
    c.Flat(Circle(e + Vec2{side * 2.0f, 0}, 4 * S(c)), c.ink);
  }
}

void DotEyes(const PartContext& c) {
  for (int side : {-1, 1}) {
    Vec2 e = Eye(c, side);
    c.Flat(Ellipse(e, 6 * S(c), 8 * S(c)), c.ink);
    c.Flat(Circle(e + Vec2{-2, -3}, 2 * S(c)), kWhite);
  }
}

// The drop below the eyes scales with them: 26 at scale 1, but 19.5 at 0.75, which keeps the mouth
// on a small head.
Vec2 Mouth(const PartContext& c) { return c.at.face + Vec2{0, 26 * c.at.eyeScale}; }

void Smile(const PartContext& c) {
  Vec2 m = Mouth(c);
  // The middle point has the larger y, which is lower in the picture, so the corners turn up.
  c.Flat(Curve(m + Vec2{-12, -3}, m + Vec2{0, 9}, m + Vec2{12, -3}, 2.5f), c.ink);
}

void Grin(const PartContext& c) {
  Vec2 m = Mouth(c) + Vec2{0, -2};
  // The box keeps y -1 to 15 around `m`, which cuts the ellipse to its lower half and leaves a
  // flat upper lip.
  Shape mouth = Intersect(Ellipse(m, 16, 12), Box(m + Vec2{0, 7}, {20, 8}));
  c.canvas.FillOutlined(c.frame, mouth, Solid(Darker(c.palette.detail, 0.3f)), c.ink, 2.5f);
  // Teeth and tongue are clipped to `mouth`. The teeth fill y -1 to 5 and so start right at the
  // lip; the tongue is centred below the mouth's lower edge, and just its upper part shows.
  c.Flat(Intersect(mouth, Box(m + Vec2{0, 2}, {20, 3})), kWhite);
  c.Flat(Intersect(mouth, Ellipse(m + Vec2{0, 13}, 8, 4)), Hex("#E8707A"));
}

void OpenMouth(const PartContext& c) {
  Vec2 m = Mouth(c);
  c.canvas.FillOutlined(c.frame, Ellipse(m, 7, 8), Solid(Darker(c.palette.detail, 0.3f)), c.ink, 2.5f);
  c.Flat(Intersect(Ellipse(m, 7, 8), Ellipse(m + Vec2{0, 6}, 5, 3)), Hex("#E8707A"));
}

void FlatMouth(const PartContext& c) {
  Vec2 m = Mouth(c);
  c.Flat(Capsule(m + Vec2{-9, 0}, m + Vec2{9, 1}, 2.5f), c.ink);
}

void Fangs(const PartContext& c) {
  // The smile goes first so that the teeth lie over its line.
  Smile(c);
  Vec2 m = Mouth(c);
  for (int side : {-1, 1}) {
    Vec2 t = m + Vec2{side * 6.0f, 1};
    c.canvas.FillOutlined(c.frame, Polygon({t + Vec2{-3, 0}, t + Vec2{3, 0}, t + Vec2{0, 7}}), Solid(kWhite), c.ink,
                          1.5f);
  }
}

void Smirk(const PartContext& c) {
  Vec2 m = Mouth(c);
  c.Flat(Curve(m + Vec2{-10, 1}, m + Vec2{2, 5}, m + Vec2{12, -5}, 2.5f), c.ink);
}

void NoMouth(const PartContext&) {}

void Snout(const PartContext& c) {
  // The drop scales like that of Mouth but is shorter, so a snout at scale 1 covers y 6 to 34
  // below the face, including the usual mouth spot at 26.
  Vec2 s = c.at.face + Vec2{0, 20 * c.at.eyeScale};
  c.Inked(Ellipse(s, 20, 14), c.palette.belly, 3);
  c.Flat(Ellipse(s + Vec2{0, -6}, 7, 5), c.ink);
  c.Flat(Circle(s + Vec2{-2, -8}, 2), WithAlpha({1, 1, 1, 1}, 0.7f));
}

void Beak(const PartContext& c) {
  Vec2 b = c.at.face + Vec2{0, 14};
  c.Inked(Polygon({b + Vec2{-10, -4}, b + Vec2{10, -4}, b + Vec2{0, 14}}), c.palette.accent, 3);
  c.Flat(Capsule(b + Vec2{-7, 1}, b + Vec2{7, 1}, 1.2f), Darker(c.palette.accent, 0.35f));
}

void Horn(const PartContext& c) {
  Vec2 s = c.at.face + Vec2{0, 22};
  c.Inked(Ellipse(s, 24, 15), c.palette.belly, 3);
  // The tip is 46 above `s`, that is 24 above the eye line, so the horn rises between the eyes. It
  // is painted after the muzzle to stand in front of it.
  c.Inked(Polygon({s + Vec2{-12, -10}, s + Vec2{12, -10}, s + Vec2{6, -46}}), c.palette.detail, 3);
  for (int side : {-1, 1}) c.Flat(Ellipse(s + Vec2{side * 8.0f, 2}, 3, 4), c.ink);
}

void Antennae(const PartContext& c) {
  for (int side : {-1, 1}) {
    // The base lies 8 below the top of the head so that the stalk starts within the head; the ball
    // is painted last and covers the stalk's end.
    Vec2 base = {c.at.face.x + side * 16.0f, c.at.top + 8};
    Vec2 tip = base + Vec2{side * 22.0f, -44};
    c.Flat(Curve(base, base + Vec2{side * 2.0f, -30}, tip, 3.5f), c.ink);
    c.Inked(Circle(tip, 8), c.palette.accent, 3);
  }
}

void Whiskers(const PartContext& c) {
  Vec2 m = c.at.face + Vec2{0, 18};
  c.Flat(Polygon({m + Vec2{-5, -4}, m + Vec2{5, -4}, m + Vec2{0, 2}}), Hex("#E8707A"));
  for (int side : {-1, 1}) {
    for (int k = -1; k <= 1; ++k) {
      // The three whiskers fan out: they start at y -5, 0 and 5 and end at -11, -2 and 7.
      c.Flat(Capsule(m + Vec2{side * 16.0f, k * 5.0f}, m + Vec2{side * 40.0f, k * 9.0f - 2}, 1.5f), c.ink);
    }
  }
}

void Cheeks(const PartContext& c) {
  for (int side : {-1, 1}) {
    // Placing the blush 14 beyond the eye centres makes it follow the eye gap instead of the body
    // width.
    c.Flat(Ellipse(c.at.face + Vec2{side * (c.at.eyeGap + 14), 18}, 9, 5), WithAlpha(Hex("#FF7F9A"), 0.55f));
  }
}

void Beard(const PartContext& c) {
  Vec2 m = c.at.face + Vec2{0, 30};
  c.Inked(SmoothUnion(Ellipse(m + Vec2{0, 6}, 28, 20), Ellipse(m + Vec2{0, 22}, 14, 16), 8), c.palette.belly, 3);
  c.Flat(Curve(m + Vec2{-18, -12}, m + Vec2{0, -4}, m + Vec2{18, -12}, 5), c.palette.belly);
  // The beard begins 16 below the face and covers the usual mouth spot, so it brings a mouth line
  // of its own.
  c.Flat(Curve(m + Vec2{-9, 0}, m + Vec2{0, 4}, m + Vec2{9, 0}, 2.2f), c.ink);
}

void Bill(const PartContext& c) {
  Vec2 b = c.at.face + Vec2{0, 22};
  // There is no loop over `side`: the bill points to the right, out to x 40, like a head half
  // turned.
  c.Inked(Polygon({b + Vec2{-8, -6}, b + Vec2{8, -6}, b + Vec2{40, 10}, b + Vec2{36, 16}}), c.palette.accent, 3);
}

void Freckles(const PartContext& c) {
  for (int side : {-1, 1}) {
    Vec2 f = c.at.face + Vec2{side * (c.at.eyeGap + 10), 16};
    // The three offsets are not multiplied by `side`, so both cheeks show the same pattern rather
    // than a mirrored one.
    for (Vec2 d : {Vec2{-4, 0}, Vec2{3, -2}, Vec2{1, 4}}) c.Flat(Circle(f + d, 1.8f), Darker(c.palette.body, 0.35f));
  }
}

// Ears sit behind the body, at the top of the head.
Vec2 EarBase(const PartContext& c, int side) { return {c.at.face.x + side * c.at.headHalf * 0.72f, c.at.top + 18}; }

void PointyEars(const PartContext& c) {
  for (int side : {-1, 1}) {
    // With headHalf 58 and top 78 the right ear starts near (170, 96), inside the round body, so
    // the body hides its lower edge.
    Vec2 b = EarBase(c, side);
    c.Inked(Polygon({b + Vec2{-side * 18.0f, 8}, b + Vec2{side * 14.0f, 10}, b + Vec2{side * 10.0f, -44}}),
            c.palette.body);
    c.Flat(Polygon({b + Vec2{-side * 8.0f, 4}, b + Vec2{side * 8.0f, 6}, b + Vec2{side * 8.0f, -30}}), c.palette.belly);
  }
}

void RoundEars(const PartContext& c) {
  for (int side : {-1, 1}) {
    Vec2 b = EarBase(c, side) + Vec2{side * 6.0f, -4};
    c.Inked(Circle(b, 20), c.palette.body);
    c.Flat(Circle(b + Vec2{0, 2}, 11), c.palette.belly);
  }
}

void LongEars(const PartContext& c) {
  for (int side : {-1, 1}) {
    Vec2 b = EarBase(c, side);
    // The outer and inner ellipses turn about the same root by the same angle; change both or the
    // lining slips out of the ear.
    c.Inked(Turn(Ellipse(b + Vec2{0, -36}, 13, 40), b, side * 0.25f), c.palette.body);
    c.Flat(Turn(Ellipse(b + Vec2{0, -34}, 6, 30), b, side * 0.25f), c.palette.belly);
  }
}

void Tufts(const PartContext& c) {
  for (int side : {-1, 1}) {
    Vec2 b = EarBase(c, side) + Vec2{side * 6.0f, 6};
    // The last point, at y -14, is a notch on the inner side that gives the tuft its hooked
    // outline.
    c.Inked(Polygon({b + Vec2{-side * 16.0f, 6}, b + Vec2{side * 10.0f, 8}, b + Vec2{side * 22.0f, -34},
                     b + Vec2{side * 2.0f, -14}}),
            c.palette.body);
  }
}

void Fins(const PartContext& c) {
  for (int side : {-1, 1}) {
    // Fins grow from the side of the head near eye height, so they use `headHalf` directly and not
    // EarBase.
    Vec2 b = {c.at.face.x + side * (c.at.headHalf + 8), c.at.face.y - 6};
    c.Inked(Polygon({b + Vec2{-side * 12.0f, -12}, b + Vec2{side * 26.0f, -26}, b + Vec2{side * 20.0f, 4},
                     b + Vec2{-side * 12.0f, 12}}),
            c.palette.accent);
  }
}

// Builds a fan over the upper half circle, from angle kPi to 2 kPi. Even steps lie at radius 80
// and odd ones at 104, giving 13 tips between 14 valleys.
void Spines(const PartContext& c) {
  std::vector<Vec2> points;
  const Vec2 centre = {128, c.at.face.y + 20};
  const int n = 13;
  // The inclusive bound gives 27 points. The first and last are both valleys at the height of
  // `centre`, so the polygon closes with a level base.
  for (int i = 0; i <= 2 * n; ++i) {
    float angle = kPi + kPi * static_cast<float>(i) / (2 * n);
    float r = (i % 2 == 0 ? 80.0f : 104.0f);
    points.push_back(centre + Polar(r, angle));
  }
  c.Inked(Polygon(points), c.palette.detail);
}

void NoPart(const PartContext&) {}

}  // namespace

// Unlike the other three tables here, this one has no "none" key.
const PartTable& EyeStyles() {
  static const PartTable t = {
      {"round", RoundEyes}, {"big", BigEyes},   {"sleepy", SleepyEyes},  {"angry", AngryEyes}, {"single", SingleEye},
      {"visor", VisorEyes}, {"glow", GlowEyes}, {"goggles", GoggleEyes}, {"mask", MaskEyes},   {"dots", DotEyes}};
  return t;
}

const PartTable& MouthStyles() {
  static const PartTable t = {{"smile", Smile}, {"grin", Grin},   {"open", OpenMouth}, {"flat", FlatMouth},
                              {"fangs", Fangs}, {"smirk", Smirk}, {"none", NoMouth}};
  return t;
}

// "none" maps to a function that draws nothing, so a character without a feature needs no special
// case.
const PartTable& Features() {
  static const PartTable t = {{"none", NoPart},       {"snout", Snout},       {"beak", Beak},     {"horn", Horn},
                              {"antennae", Antennae}, {"whiskers", Whiskers}, {"cheeks", Cheeks}, {"beard", Beard},
                              {"bill", Bill},         {"freckles", Freckles}};
  return t;
}

const PartTable& EarStyles() {
  static const PartTable t = {{"none", NoPart}, {"pointy", PointyEars}, {"round", RoundEars}, {"long", LongEars},
                              {"tufts", Tufts}, {"fins", Fins},         {"spines", Spines}};
  return t;
}

}  // namespace zark::art
