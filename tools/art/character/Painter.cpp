#include "art/character/Painter.h"

#include <set>
#include <tuple>

namespace zark::art {

namespace {

const std::set<std::string> kBellied = {"round", "bean", "pear", "capsule", "square", "dome"};
// Props are drawn a little smaller than the body, scaled about the hand that holds them.
constexpr float kPropScale = 0.8f;

// An unknown name draws nothing.
void Run(const PartTable& table, const std::string& name, const PartContext& c) {
  auto it = table.find(name);
  if (it != table.end()) it->second(c);
}

Anchors AnchorsOf(const Look& look) {
  auto it = BodyTypes().find(look.body);
  return it != BodyTypes().end() ? it->second() : BodyTypes().at("round")();
}

}  // namespace

void PaintCharacter(Canvas& canvas, const Frame& frame, const Look& look) {
  const Anchors at = AnchorsOf(look);
  const Palette& pal = look.palette;
  PartContext c{canvas, frame, pal, at, kInk};

  if (look.shine) {
    c.Painted(Circle({128, 140}, 124),
              RadialGradient({128, 140}, 124, WithAlpha(Lighter(pal.accent, 0.5f), 0.75f), WithAlpha(pal.accent, 0)));
    for (Vec2 s : {Vec2{34, 60}, Vec2{222, 84}, Vec2{212, 206}, Vec2{46, 196}})
      c.Flat(Star(s, 11, 3.5f, 4), Lighter(pal.accent, 0.7f));
  }
  c.Flat(Ellipse({128, 240}, 78, 11), {0, 0, 0, 0.22f});
  Run(BackItems(), look.back, c);
  Run(BodyBackdrops(), look.body, c);
  Run(EarStyles(), look.ears, c);
  if (at.feetY > 0) {
    for (int side : {-1, 1}) c.Inked(Ellipse({128 + side * at.feetGap, at.feetY - 9}, 21, 12), Darker(pal.body, 0.18f));
  }
  c.canvas.FillOutlined(frame, at.body, Shaded(pal.body, at.top, at.feetY > 0 ? at.feetY : 230), kInk, 5);
  if (kBellied.count(look.body)) {
    c.Painted(Intersect(Grow(at.body, -7), Ellipse({128, at.face.y + 66}, 44, 38)), Solid(pal.belly));
  }
  Run(Patterns(), look.pattern, c);
  Run(Outfits(), look.outfit, c);
  Run(BodyOverlays(), look.body, c);
  Run(EyeStyles(), look.eyes, c);
  Run(Features(), look.feature, c);
  Run(MouthStyles(), look.mouth, c);
  Run(Headgear(), look.headgear, c);
  for (auto [table, name, hand] :
       {std::tuple{&Props(), &look.prop, at.rightHand}, {&OffhandProps(), &look.offhand, at.leftHand}}) {
    PartContext held{canvas, Frame{frame.origin + hand * ((1 - kPropScale) * frame.scale), frame.scale * kPropScale},
                     pal, at, kInk};
    Run(*table, *name, held);
  }
  for (Vec2 hand : {at.leftHand, at.rightHand}) c.Inked(Circle(hand, 12), pal.body);
}

Canvas CharacterPicture(const Look& look, int size) {
  Canvas canvas(size, size);
  PaintCharacter(canvas, Frame{{0, 0}, size / 256.0f}, look);
  return canvas;
}

namespace {

// The character seen through a round window of `radius` design units
// around `centre`, on a badge of its accent colour.
Canvas Badge(const Look& look, int size, Vec2 centre, float radius) {
  const float scale = size / (2.0f * radius);
  const Frame frame{{size / 2.0f - centre.x * scale, size / 2.0f - centre.y * scale}, scale};
  const Frame unit{{0, 0}, static_cast<float>(size)};
  const Shape window = Circle({0.5f, 0.5f}, 0.5f - 3.0f / size);
  Canvas badge(size, size);
  badge.Fill(
      unit, window,
      RadialGradient({0.5f, 0.35f}, 0.6f, Lighter(look.palette.accent, 0.55f), Darker(look.palette.accent, 0.1f)));
  Canvas figure(size, size);
  PaintCharacter(figure, frame, look);
  figure.Mask(unit, Grow(window, -1.5f / size));
  badge.Draw(figure, 0, 0);
  badge.Fill(unit, Outline(window, 4.0f / size), kInk);
  return badge;
}

}  // namespace

Canvas FacePicture(const Look& look, int size) {
  const Anchors at = AnchorsOf(look);
  return Badge(look, size, at.face + Vec2{0, -4}, 70);
}

Canvas SmallPicture(const Look& look, int size) {
  const Anchors at = AnchorsOf(look);
  return Badge(look, size, {128, at.face.y + 26}, 104);
}

}  // namespace zark::art
