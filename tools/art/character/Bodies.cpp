/*
 * Defines the body shapes and the anchor points that other parts hang on, and the shading they
 * share. BodyTypes maps a name to a function that builds the Anchors on request. The eyes, hats
 * and back items then read positions such as `face`, `top` and `headHalf` from it, so a changed
 * shape needs its anchors changed as well. Y grows downwards.
 */
#include "art/character/Parts.h"

namespace zark::art {

Paint Shaded(Rgba colour, float y0, float y1) {
  return LinearGradient({0, y0}, Lighter(colour, 0.22f), {0, y1}, Darker(colour, 0.16f));
}

// Since the gradient spans a fixed 40 to 240, the shade depends on where a part sits: a hat near y
// 50 comes out light and feet near 226 dark, whatever their size.
void PartContext::Inked(const Shape& shape, Rgba colour, float outline) const {
  // Every part is lit from above; the bounds of the gradient follow the picture.
  canvas.FillOutlined(frame, shape, Shaded(colour, 40, 240), ink, outline);
}

const std::map<std::string, std::function<Anchors()>>& BodyTypes() {
  static const std::map<std::string, std::function<Anchors()>> types = {
      {"round",
       [] {
         // The values after the shape are the face centre, eye gap, eye scale, top of the head,
         // half width of the head and the two hands, then two more numbers. The top follows from
         // the circle: 152 - 74 = 78.
         return Anchors{Circle({128, 152}, 74), {128, 140}, 26, 1.0f, 78, 58, {58, 172}, {198, 172}, 226, 28};
       }},
      {"bean",
       [] {
         return Anchors{Ellipse({128, 146}, 60, 82), {128, 118}, 22, 0.95f, 64, 44, {66, 168}, {190, 168}, 228, 24};
       }},
      {"square",
       [] {
         return Anchors{Box({128, 150}, {72, 70}, 28), {128, 134}, 28, 1.0f, 80, 60, {54, 170}, {202, 170}, 222, 32};
       }},
      {"pear",
       [] {
         return Anchors{SmoothUnion(Circle({128, 176}, 66), Circle({128, 108}, 44), 24),
                        {128, 106},
                        20,
                        0.9f,
                        64,
                        38,
                        {62, 182},
                        {194, 182},
                        238,
                        26};
       }},
      {"capsule",
       [] {
         return Anchors{
             Capsule({128, 112}, {128, 176}, 54), {128, 106}, 22, 0.95f, 58, 46, {72, 172}, {184, 172}, 230, 22};
       }},
      {"tall",
       [] {
         return Anchors{Box({128, 140}, {58, 92}, 18), {128, 100}, 24, 1.0f, 48, 52, {62, 160}, {194, 160}, 232, 30};
       }},
      {"dome",
       [] {
         Shape dome = Grow(Intersect(Circle({128, 206}, 92), Box({128, 160}, {120, 58})), 6);
         return Anchors{dome, {128, 164}, 30, 1.05f, 110, 70, {40, 204}, {216, 204}, 0, 0};
       }},
      {"lantern",
       [] {
         Shape glass = Box({128, 150}, {50, 60}, 20);
         // The top is 74 although the glass starts at 150 - 60 = 90, which leaves room for the
         // metal cap that LanternOver paints up to y 81.
         return Anchors{glass, {128, 148}, 18, 0.85f, 74, 40, {70, 176}, {186, 176}, 226, 22};
       }},
      {"kettle",
       [] {
         return Anchors{Ellipse({128, 166}, 82, 60), {128, 160}, 28, 1.0f, 96, 60, {48, 184}, {208, 184}, 230, 34};
       }},
      {"turtle",
       [] {
         // The shape is just the head, y 62 to 146; the hands lie far outside it.
         return Anchors{Circle({128, 104}, 42), {128, 102}, 18, 0.85f, 62, 36, {50, 200}, {206, 200}, 232, 44};
       }},
      {"crystal",
       [] {
         Shape gem = Grow(Polygon({{128, 44}, {190, 118}, {166, 212}, {90, 212}, {66, 118}}), 8);
         return Anchors{gem, {128, 124}, 24, 1.0f, 44, 30, {62, 156}, {194, 156}, 226, 26};
       }},
      {"mech",
       [] {
         Shape hull = Box({128, 164}, {80, 54}, 22);
         // The hull starts at y 110, yet the face is at 80: it belongs to the head that MechOver
         // paints, and `body` covers the hull alone.
         return Anchors{hull, {128, 80}, 16, 0.75f, 44, 34, {34, 168}, {222, 168}, 236, 46};
       }},
  };
  return types;
}

}  // namespace zark::art
