/*
 * Draws named icons in a design space of roughly 0 to 100 on both axes. Each icon is a small
 * function in a static table that paints its layers through a pen from back to front, so the order
 * of its lines decides what covers what. A second static table, filled from the first on first
 * use, wraps each function so that a caller needs only a canvas, a frame and two colours. Drawing
 * by name looks up the wrapper, which makes a pen and runs the icon's function.
 */
#include "art/Glyphs.h"

namespace zark::art {

namespace {

const Rgba kWhite = {1, 1, 1, 1};

// Carries what one drawing needs. It refers to the canvas and frame rather than owning them, so it
// must not outlive the call it was made for.
struct Pen {
  Canvas& canvas;
  const Frame& f;
  Rgba colour, ink;
  // The gradient runs between fixed heights of the design space, y 10 to y 90, not over the
  // shape's own extent. Parts of an icon inked in the same colour therefore shade as one lit
  // object.
  void Ink(const Shape& s, Rgba c, float w = 4) const {
    canvas.FillOutlined(f, s, LinearGradient({0, 10}, Lighter(c, 0.25f), {0, 90}, Darker(c, 0.12f)), ink, w);
  }
  void Ink(const Shape& s) const { Ink(s, colour); }
  void Flat(const Shape& s, Rgba c) const { canvas.Fill(f, s, c); }
};

using Draw = std::function<void(const Pen&)>;

Shape Heart(Vec2 c, float r) {
  return Union({Circle(c + Vec2{-r * 0.5f, -r * 0.2f}, r * 0.58f), Circle(c + Vec2{r * 0.5f, -r * 0.2f}, r * 0.58f),
                Polygon({c + Vec2{-r * 1.04f, 0}, c + Vec2{r * 1.04f, 0}, c + Vec2{0, r * 1.1f}})});
}

// The round part sits 0.3 r below c, so c is not its centre. With r = 26 at (50, 56) the disc ends
// at y 89.8 and the triangle's tip is at y 17.
Shape Drop(Vec2 c, float r) {
  return SmoothUnion(Circle(c + Vec2{0, r * 0.3f}, r),
                     Polygon({c + Vec2{-r * 0.7f, -r * 0.2f}, c + Vec2{r * 0.7f, -r * 0.2f}, c + Vec2{0, -r * 1.5f}}),
                     r * 0.3f);
}

// Built like the drop, with a smaller disc and a tip 0.1 r to the right, which makes the flame
// lean. For r = 36 at (50, 58) the tip is at (53.6, 11.2).
Shape FlameShape(Vec2 c, float r) {
  return SmoothUnion(Circle(c + Vec2{0, r * 0.35f}, r * 0.75f),
                     Polygon({c + Vec2{-r * 0.6f, 0}, c + Vec2{r * 0.6f, 0}, c + Vec2{r * 0.1f, -r * 1.3f}}), r * 0.3f);
}

// The outer puffs and the box all end 0.6 r below c (0.1 + 0.5, 0.12 + 0.48, 0.3 + 0.3), which
// gives a level base. Change one of these pairs and the others must follow.
Shape Cloud(Vec2 c, float r) {
  return Union({Circle(c + Vec2{-r * 0.55f, r * 0.1f}, r * 0.5f), Circle(c + Vec2{0, -r * 0.2f}, r * 0.62f),
                Circle(c + Vec2{r * 0.55f, r * 0.12f}, r * 0.48f),
                Box(c + Vec2{0, r * 0.3f}, {r * 0.9f, r * 0.3f}, r * 0.28f)});
}

// The points follow the outline in order, as the polygon needs. The two level edges, at 0.1 r and
// -0.15 r, make the notches of the zigzag.
Shape Bolt(Vec2 c, float r) {
  return Polygon({c + Vec2{r * 0.15f, -r}, c + Vec2{-r * 0.55f, r * 0.1f}, c + Vec2{-r * 0.05f, r * 0.1f},
                  c + Vec2{-r * 0.2f, r}, c + Vec2{r * 0.55f, -r * 0.15f}, c + Vec2{r * 0.05f, -r * 0.15f}});
}

// The overlap of two circles is a lens, upright before the turn, r wide and about 1.73 r tall. For
// r = 46 that is 46 by 80.
Shape Leaf(Vec2 c, float r, float angle) {
  return Turn(Intersect(Circle(c + Vec2{-r * 0.5f, 0}, r), Circle(c + Vec2{r * 0.5f, 0}, r)), c, angle);
}

// The disc has the star's inner radius, so it fills the valleys and only the eight tips stand out
// as teeth. Rotation 0 points one tooth to the right.
Shape GearShape(Vec2 c, float r) {
  return Subtract(Union(Circle(c, r * 0.78f), Star(c, r, r * 0.78f, 8, 0)), Circle(c, r * 0.32f));
}

// Built once, on the first call, and kept for the rest of the program, so the returned reference
// stays valid. The functions capture nothing and take everything from the pen, and keys must be
// unique, as a repeated name adds no second entry. Hex texts inside a function are parsed when
// that icon is drawn, so a malformed one throws then and not while the table is built.
const std::map<std::string, Draw>& Drawings() {
  static const std::map<std::string, Draw> d = {
      {"boulder",
       [](const Pen& p) {
         p.Ink(RegularPolygon({50, 54}, 32, 7, 0.3f));
         p.Flat(Circle({40, 44}, 7), WithAlpha(kWhite, 0.4f));
         p.Flat(Capsule({20, 86}, {36, 86}, 3), p.ink);
         p.Flat(Capsule({64, 88}, {80, 88}, 3), p.ink);
       }},
      {"shield",
       [](const Pen& p) {
         p.Ink(Polygon({{20, 20}, {80, 20}, {78, 54}, {50, 86}, {22, 54}}));
         // Lightens only the right half, from x 50 on, and stays inside the outline.
         p.Flat(Polygon({{50, 28}, {70, 28}, {68, 52}, {50, 74}}), WithAlpha(kWhite, 0.35f));
       }},
      {"bolt",
       [](const Pen& p) {
         p.Ink(Bolt({50, 50}, 38));
       }},
      {"gear",
       [](const Pen& p) {
         p.Ink(GearShape({50, 50}, 38));
       }},
      {"cloud",
       [](const Pen& p) {
         p.Ink(Cloud({50, 52}, 38));
       }},
      {"leaf",
       [](const Pen& p) {
         p.Ink(Leaf({50, 50}, 46, -0.8f));
         p.Flat(Capsule({26, 74}, {72, 28}, 2.5f), Darker(p.colour, 0.35f));
       }},
      {"cup",
       [](const Pen& p) {
         // The handle goes first: its ring spans x 59 to 85, and the body drawn next hides the
         // inner part.
         p.Ink(Outline(Circle({72, 52}, 10), 6));
         // The box starts at y 40, the height of the circle's centre, so the lower half of the
         // disc remains with a flat rim on top.
         p.Ink(Intersect(Circle({46, 40}, 32), Box({46, 60}, {34, 20})));
         for (int k = 0; k < 3; ++k)
           p.Flat(Curve({34.0f + k * 12, 30}, {28.0f + k * 12, 20}, {36.0f + k * 12, 10}, 2.5f),
                  WithAlpha(p.ink, 0.7f));
       }},
      {"drill",
       [](const Pen& p) {
         p.Ink(Polygon({{26, 30}, {26, 70}, {88, 50}}));
         // Each groove starts 3 units lower and ends 3 higher than the one before, shrinking from
         // 28 to 16 tall to follow the cone's taper.
         for (int k = 0; k < 3; ++k)
           p.Flat(Capsule({38.0f + k * 14, 36.0f + k * 3}, {44.0f + k * 14, 64.0f - k * 3}, 2), p.ink);
         p.Ink(Box({18, 50}, {8, 16}, 3), Darker(p.colour, 0.3f));
       }},
      {"flame",
       [](const Pen& p) {
         p.Ink(FlameShape({50, 58}, 36));
         p.Flat(FlameShape({50, 66}, 18), Lighter(p.colour, 0.6f));
       }},
      {"drop",
       [](const Pen& p) {
         p.Ink(Drop({50, 56}, 26));
         p.Flat(Circle({42, 60}, 6), WithAlpha(kWhite, 0.5f));
       }},
      {"spring",
       [](const Pen& p) {
         std::vector<Vec2> zig;
         // Nine points swing between x 30 and 70 while y climbs from 80 to 20.
         for (int k = 0; k <= 8; ++k) zig.push_back({k % 2 ? 70.0f : 30.0f, 80.0f - k * 7.5f});
         p.Ink(Polyline(zig, 5));
         // Drawn last so that the foot, y 79 to 89, covers the coil's lower end at y 80.
         p.Ink(Box({50, 84}, {28, 5}, 3), Darker(p.colour, 0.3f));
       }},
      {"heart",
       [](const Pen& p) {
         p.Ink(Heart({50, 48}, 34));
       }},
      {"net",
       [](const Pen& p) {
         Shape c = Circle({50, 50}, 34);
         p.Ink(Outline(c, 6));
         // Gives strands at 30, 50 and 70 in both directions. Steps of 20 are exact in float, so
         // the last pass at k = 20 is not lost to rounding. Each strand is clipped to the circle
         // because its capsule runs past the rim.
         for (float k = -20; k <= 20; k += 20) {
           p.Flat(Intersect(c, Capsule({50 + k, 10}, {50 + k, 90}, 2.5f)), p.colour);
           p.Flat(Intersect(c, Capsule({10, 50 + k}, {90, 50 + k}, 2.5f)), p.colour);
         }
       }},
      {"wave",
       [](const Pen& p) {
         // The two curves share the point (58, 40), and joining them before inking gives one
         // outline with no line across the joint.
         p.Ink(Union(Curve({14, 62}, {34, 20}, {58, 40}, 9), Curve({58, 40}, {70, 52}, {86, 44}, 9)));
         p.Ink(Curve({14, 82}, {50, 64}, {86, 80}, 6), Lighter(p.colour, 0.3f));
       }},
      {"pinecone",
       [](const Pen& p) {
         p.Ink(Ellipse({50, 56}, 24, 32));
         for (int row = 0; row < 4; ++row)
           p.Flat(Capsule({34, 38.0f + row * 12}, {66, 38.0f + row * 12}, 2), Darker(p.colour, 0.35f));
         p.Ink(Leaf({50, 20}, 12, 0), Hex("#5FAF4E"), 3);
       }},
      {"eye",
       [](const Pen& p) {
         // Two circles of radius 48 with centres 60 apart overlap in an opening 36 tall and about
         // 75 wide. The white is fixed; the pen's colour goes to the iris.
         p.Ink(Intersect(Circle({50, 80}, 48), Circle({50, 20}, 48)), kWhite);
         p.Flat(Circle({50, 50}, 15), p.colour);
         p.Flat(Circle({50, 50}, 7), p.ink);
         p.Flat(Circle({45, 45}, 3), kWhite);
       }},
      {"spark",
       [](const Pen& p) {
         p.Ink(Star({50, 50}, 40, 12, 4));
       }},
      {"star",
       [](const Pen& p) {
         // A five-pointed star reaches 40 above its centre but only about 32 below, so the centre
         // sits at y 52 to bring the star, y 12 to 84, nearer the middle.
         p.Ink(Star({50, 52}, 40, 17, 5));
       }},
      {"ring",
       [](const Pen& p) {
         // The band lies half on each side of the circle, so it covers radius 24 to 36.
         p.Ink(Outline(Circle({50, 50}, 30), 12));
       }},
      {"wrench",
       [](const Pen& p) {
         // The box reaches up past the head's rim and so opens the round hole at the top right
         // into a jaw.
         Shape head = Subtract(Circle({66, 32}, 20), Union(Circle({72, 26}, 9), Box({78, 18}, {8, 10})));
         // Head and handle are joined before inking, or the outline of one would cut across the
         // other.
         p.Ink(Union(head, Capsule({58, 42}, {24, 78}, 8)));
       }},
      {"bee",
       [](const Pen& p) {
         // The wings go first, so the body, which starts at y 34, covers their lower edges at y
         // 40.
         p.Flat(Ellipse({40, 30}, 14, 10), WithAlpha(kWhite, 0.85f));
         p.Flat(Ellipse({60, 30}, 14, 10), WithAlpha(kWhite, 0.85f));
         p.Ink(Ellipse({50, 56}, 30, 22), Hex("#F5C431"));
         // The stripes are clipped to the body's ellipse, so its numbers must match those in the
         // line above.
         for (float x : {42.0f, 58.0f}) p.Flat(Intersect(Ellipse({50, 56}, 30, 22), Box({x, 56}, {4, 30})), p.ink);
       }},
      {"smoke",
       [](const Pen& p) {
         p.Ink(Cloud({44, 62}, 26), Lighter(p.colour, 0.4f));
         p.Ink(Cloud({62, 36}, 20), Lighter(p.colour, 0.6f));
       }},
      {"pepper",
       [](const Pen& p) {
         // Red and green are fixed here; of the pen's two colours only the ink is used.
         p.Ink(Curve({38, 30}, {30, 70}, {70, 84}, 12), Hex("#D9343E"));
         p.Ink(Capsule({38, 26}, {46, 14}, 5), Hex("#5FAF4E"), 3);
       }},
      {"pot",
       [](const Pen& p) {
         p.Ink(Intersect(Circle({50, 40}, 38), Box({50, 62}, {40, 22})));
         // This rim spans y 34 to 46 and hides the flat cut of the bowl at y 40.
         p.Ink(Box({50, 40}, {40, 6}, 3), Darker(p.colour, 0.2f));
         for (int k = 0; k < 3; ++k)
           p.Flat(Curve({34.0f + k * 16, 30}, {28.0f + k * 16, 20}, {36.0f + k * 16, 8}, 3), WithAlpha(p.ink, 0.6f));
       }},
      {"note",
       [](const Pen& p) {
         // All five parts form one union, so heads, stems and beam get a single outline around the
         // whole note.
         p.Ink(Union({Ellipse({34, 74}, 14, 10), Ellipse({70, 66}, 14, 10), Capsule({46, 74}, {46, 24}, 4),
                      Capsule({82, 66}, {82, 16}, 4), Polygon({{42, 20}, {86, 10}, {86, 24}, {42, 34}})}));
       }},
      {"bubble",
       [](const Pen& p) {
         p.Ink(Circle({50, 50}, 34), WithAlpha(Lighter(p.colour, 0.5f), 0.8f));
         p.Flat(Turn(Ellipse({38, 36}, 10, 6), {38, 36}, -0.7f), WithAlpha(kWhite, 0.8f));
       }},
      {"wall",
       [](const Pen& p) {
         for (int row = 0; row < 3; ++row) {
           for (int k = 0; k < 3; ++k) {
             // Rows 0 and 2 place bricks at x 22, 50 and 78. Row 1 is shifted by 14 to 36 and 64;
             // its third brick would land at 92 and reach 104, so it is moved back by 56 onto the
             // first one at 36.
             float x = 22.0f + k * 28 + (row % 2) * 14 - (row % 2 && k == 2 ? 56 : 0);
             p.Ink(Box({x, 30.0f + row * 20}, {12, 8}, 2));
           }
         }
       }},
      {"prism",
       [](const Pen& p) {
         p.Ink(Polygon({{50, 14}, {84, 80}, {16, 80}}), Lighter(p.colour, 0.3f));
         p.Flat(Polygon({{50, 14}, {56, 80}, {16, 80}}), WithAlpha(kWhite, 0.35f));
       }},
      {"claw",
       [](const Pen& p) {
         for (int k = 0; k < 3; ++k) p.Ink(Curve({30.0f + k * 18, 84}, {24.0f + k * 18, 44}, {44.0f + k * 18, 16}, 6));
       }},
      {"paw",
       [](const Pen& p) {
         p.Ink(Ellipse({50, 64}, 22, 18));
         for (auto c : {Vec2{26, 40}, Vec2{42, 26}, Vec2{60, 26}, Vec2{76, 40}}) p.Ink(Ellipse(c, 9, 11));
       }},
      {"seed",
       [](const Pen& p) {
         p.Ink(Ellipse({50, 60}, 18, 24), Hex("#9A6A3C"));
         p.Ink(Leaf({62, 26}, 14, -0.6f), p.colour, 3);
       }},
      {"flower",
       [](const Pen& p) {
         // Five petals 72 degrees apart; taking off a quarter turn puts the first straight up, as
         // y grows downwards. The centre must follow the loop to cover the place where they meet.
         for (int k = 0; k < 5; ++k) p.Ink(Circle(Vec2{50, 50} + Polar(20, k * 2 * kPi / 5 - kPi / 2), 16));
         p.Ink(Circle({50, 50}, 12), Hex("#F2C240"));
       }},
      {"roots",
       [](const Pen& p) {
         p.Ink(Capsule({50, 14}, {50, 50}, 6));
         // The roots start at y 48, just inside the trunk's end at y 50, so no gap shows. The
         // middle one has dx = 0 and runs straight down.
         for (float dx : {-30.0f, 0.0f, 30.0f}) p.Ink(Curve({50, 48}, {50 + dx * 0.5f, 66}, {50 + dx, 86}, 5));
       }},
      {"wind",
       [](const Pen& p) {
         p.Ink(Curve({14, 36}, {60, 36}, {70, 24}, 5));
         p.Ink(Curve({14, 56}, {76, 56}, {84, 44}, 5));
         p.Ink(Curve({24, 76}, {58, 76}, {66, 88}, 5));
       }},
      {"vial",
       [](const Pen& p) {
         p.Ink(SmoothUnion(Circle({50, 64}, 22), Box({50, 30}, {9, 16}, 2), 6), WithAlpha(Hex("#E6F4FF"), 0.9f));
         // Radius 18 inside the glass's 22 leaves a wall of 4, and the box, which starts at y 62,
         // cuts the level surface of the liquid.
         p.Flat(Intersect(Circle({50, 64}, 18), Box({50, 76}, {30, 14})), p.colour);
         p.Ink(Box({50, 12}, {11, 5}, 2), Hex("#9A6A3C"), 3);
       }},
      {"orbit",
       [](const Pen& p) {
         // The ellipse is turned before it is outlined. Its right end comes to about (85, 31),
         // next to where the small disc is placed last.
         p.Ink(Outline(Turn(Ellipse({50, 50}, 40, 16), {50, 50}, -0.5f), 5));
         p.Ink(Circle({50, 50}, 16));
         p.Ink(Circle({82, 32}, 7), Lighter(p.colour, 0.4f), 3);
       }},
      {"meteor",
       [](const Pen& p) {
         // The tail comes first, so the rock covers its wide end.
         p.Flat(Polygon({{50, 44}, {10, 10}, {38, 60}}), WithAlpha(p.colour, 0.6f));
         p.Ink(RegularPolygon({60, 60}, 24, 7, 0.4f));
       }},
      {"moon",
       [](const Pen& p) {
         // The cut circle is offset to the right and up, which leaves a crescent that is thickest
         // at the lower left.
         p.Ink(Subtract(Circle({50, 50}, 34), Circle({68, 38}, 28)));
       }},
      {"feather",
       [](const Pen& p) {
         p.Ink(Turn(Ellipse({54, 44}, 16, 36), {54, 44}, 0.6f));
         p.Flat(Capsule({26, 84}, {70, 22}, 2.5f), Darker(p.colour, 0.4f));
       }},
      {"mirror",
       [](const Pen& p) {
         p.Ink(Capsule({50, 70}, {50, 90}, 6), Hex("#9A6A3C"));
         p.Ink(Ellipse({50, 42}, 26, 32), Hex("#CFE6F5"));
         p.Flat(Turn(Box({40, 34}, {4, 16}, 3), {40, 34}, 0.5f), WithAlpha(kWhite, 0.8f));
       }},
      {"card",
       [](const Pen& p) {
         // The cards lean opposite ways to form a fan. The second covers part of the first, and
         // the heart belongs to the second, so it is drawn after both.
         p.Ink(Turn(Box({42, 50}, {20, 28}, 5), {42, 50}, -0.25f), kWhite);
         p.Ink(Turn(Box({60, 50}, {20, 28}, 5), {60, 50}, 0.2f), kWhite);
         p.Flat(Heart({60, 48}, 10), p.colour);
       }},
      {"hourglass",
       [](const Pen& p) {
         // The triangles touch only at (50, 50); as one union they share an outline through the
         // neck.
         p.Ink(Union(Polygon({{24, 14}, {76, 14}, {50, 50}}), Polygon({{50, 50}, {76, 86}, {24, 86}})),
               Lighter(p.colour, 0.3f));
         p.Ink(Box({50, 12}, {30, 4}, 2), Hex("#9A6A3C"), 3);
         p.Ink(Box({50, 88}, {30, 4}, 2), Hex("#9A6A3C"), 3);
       }},
      {"crown",
       [](const Pen& p) {
         p.Ink(Polygon({{16, 74}, {84, 74}, {88, 26}, {68, 48}, {50, 18}, {32, 48}, {12, 26}}), Hex("#F2C240"));
         p.Ink(Circle({50, 58}, 7), p.colour, 3);
       }},
      {"box",
       [](const Pen& p) {
         p.Ink(Box({50, 60}, {32, 24}, 5));
         p.Ink(Box({50, 34}, {36, 9}, 4), Lighter(p.colour, 0.2f));
         p.Flat(Box({50, 56}, {7, 30}, 0), Hex("#F2C240"));
       }},
      {"arrows",
       [](const Pen& p) {
         for (float x : {34.0f, 66.0f})
           p.Ink(Polygon({{x, 14}, {x + 16, 36}, {x + 6, 36}, {x + 6, 86}, {x - 6, 86}, {x - 6, 36}, {x - 16, 36}}));
       }},
      {"snowflake",
       [](const Pen& p) {
         // Each bar passes through the centre, so three of them at 60 degree steps make six arms.
         for (int k = 0; k < 3; ++k) p.Ink(Turn(Capsule({50, 14}, {50, 86}, 4), {50, 50}, k * kPi / 3), p.colour, 3);
       }},
      {"magnet",
       [](const Pen& p) {
         Shape u = Subtract(Intersect(Circle({50, 44}, 34), Box({50, 30}, {40, 30})), Circle({50, 44}, 16));
         // The legs run from x 16 to 34 and from 66 to 84, the same as the arch's band between
         // radius 34 and 16 around x 50, so the sides line up. The white tips below reuse these
         // widths.
         p.Ink(Union({u, Box({25, 66}, {9, 18}), Box({75, 66}, {9, 18})}), Hex("#D9343E"));
         p.Flat(Box({25, 78}, {9, 6}), kWhite);
         p.Flat(Box({75, 78}, {9, 6}), kWhite);
       }},
      {"sword",
       [](const Pen& p) {
         p.Ink(Polygon({{46, 66}, {54, 66}, {56, 14}, {50, 6}, {44, 14}}), Lighter(p.colour, 0.4f));
         p.Ink(Box({50, 68}, {18, 4}, 2), Hex("#F2C240"), 3);
         p.Ink(Capsule({50, 74}, {50, 90}, 4), Hex("#7A4E2A"), 3);
       }},
      {"target",
       [](const Pen& p) {
         p.Ink(Circle({50, 50}, 36), kWhite);
         // Covers radius 20 to 28, which leaves white between the ring and the inner dot and again
         // out to the rim.
         p.Flat(Outline(Circle({50, 50}, 24), 8), p.colour);
         p.Flat(Circle({50, 50}, 8), p.colour);
       }},
      {"dash",
       [](const Pen& p) {
         p.Ink(Polygon({{40, 20}, {84, 50}, {40, 80}, {52, 50}}));
         for (float y : {36.0f, 50.0f, 64.0f}) p.Flat(Capsule({10, y}, {34, y}, 3), p.colour);
       }},
      {"plus",
       [](const Pen& p) {
         // The bars are joined before inking, so no outline crosses the middle.
         p.Ink(Union(Box({50, 50}, {12, 36}, 4), Box({50, 50}, {36, 12}, 4)));
       }},
      {"skullcap",
       [](const Pen& p) {
         p.Ink(Intersect(Circle({50, 60}, 38), Box({50, 40}, {50, 30})));
       }},
      {"paint",
       [](const Pen& p) {
         p.Ink(Turn(Box({40, 62}, {10, 26}, 4), {40, 62}, -0.6f), Hex("#9A6A3C"));
         p.Ink(Turn(Box({62, 32}, {14, 12}, 5), {62, 32}, -0.6f));
         p.Flat(Circle({80, 70}, 8), p.colour);
       }},
      {"totem",
       [](const Pen& p) {
         p.Ink(Box({50, 56}, {18, 34}, 4));
         p.Ink(Polygon({{22, 30}, {78, 30}, {50, 10}}), Lighter(p.colour, 0.2f));
         for (float y : {46.0f, 70.0f}) {
           p.Flat(Circle({43, y}, 4), p.ink);
           p.Flat(Circle({57, y}, 4), p.ink);
         }
       }},
      {"bridge",
       [](const Pen& p) {
         p.Ink(Box({50, 60}, {40, 6}, 2), Hex("#9A6A3C"));
         p.Ink(Curve({10, 30}, {50, 56}, {90, 30}, 3), p.colour, 2.5f);
         // The hangers follow the cable's sag: its middle is at y 43 and at x 26 it is near 38, so
         // they start at y 46 and 40. Comparing x with 50 is exact, since x comes straight from
         // the list.
         for (float x : {26.0f, 50.0f, 74.0f}) p.Flat(Capsule({x, 40.0f + (x == 50 ? 6 : 0)}, {x, 56}, 2), p.ink);
       }},
      {"people1",
       [](const Pen& p) {
         p.Ink(Circle({50, 34}, 16));
         // The shoulders are a disc whose top is at y 58, cut flat at y 90 by the box. The other
         // figures in this table use the same construction.
         p.Ink(Intersect(Circle({50, 92}, 34), Box({50, 70}, {40, 20})));
       }},
      {"people2",
       [](const Pen& p) {
         for (float x : {32.0f, 68.0f}) {
           p.Ink(Circle({x, 36}, 13));
           p.Ink(Intersect(Circle({x, 88}, 26), Box({x, 72}, {30, 16})));
         }
       }},
      {"crates",
       [](const Pen& p) {
         p.Ink(Box({32, 66}, {20, 20}, 3), Hex("#B07A43"));
         p.Ink(Box({68, 66}, {20, 20}, 3), Hex("#B07A43"));
         p.Ink(Box({50, 30}, {20, 16}, 3), Hex("#C98E52"));
         for (Vec2 c : {Vec2{32, 66}, Vec2{68, 66}})
           p.Flat(Capsule(c + Vec2{-14, -14}, c + Vec2{14, 14}, 2.5f), Darker(Hex("#B07A43"), 0.4f));
       }},
      {"beacon",
       [](const Pen& p) {
         // The beams are painted first, half clear, so the tower and lamp cover the point where
         // they meet.
         p.Flat(Polygon({{50, 30}, {4, 6}, {4, 54}}), WithAlpha(p.colour, 0.5f));
         p.Flat(Polygon({{50, 30}, {96, 6}, {96, 54}}), WithAlpha(p.colour, 0.5f));
         p.Ink(Polygon({{38, 90}, {62, 90}, {56, 40}, {44, 40}}), kWhite);
         p.Ink(Circle({50, 32}, 10));
       }},
      {"comet",
       [](const Pen& p) {
         p.Flat(Polygon({{56, 44}, {6, 6}, {44, 62}}), WithAlpha(p.colour, 0.55f));
         p.Ink(Star({62, 58}, 26, 12, 5));
       }},
      {"lantern",
       [](const Pen& p) {
         // The handle goes first, so the cap, y 19 to 29, covers its two ends at y 22.
         p.Flat(Curve({38, 22}, {50, 4}, {62, 22}, 3), p.ink);
         p.Ink(Box({50, 56}, {22, 30}, 8), Lighter(p.colour, 0.4f));
         p.Ink(Box({50, 24}, {18, 5}, 2), Darker(p.colour, 0.3f), 3);
         p.Ink(Box({50, 88}, {18, 5}, 2), Darker(p.colour, 0.3f), 3);
       }},
      {"person",
       [](const Pen& p) {
         p.Ink(Circle({50, 32}, 18));
         p.Ink(Intersect(Circle({50, 96}, 38), Box({50, 74}, {44, 22})));
       }},
      {"group",
       [](const Pen& p) {
         // The side figures come first and a little darker, so the middle one stands in front of
         // them.
         for (float x : {26.0f, 74.0f}) {
           p.Ink(Circle({x, 40}, 12), Darker(p.colour, 0.15f));
           p.Ink(Intersect(Circle({x, 92}, 26), Box({x, 76}, {30, 18})), Darker(p.colour, 0.15f));
         }
         p.Ink(Circle({50, 32}, 15));
         p.Ink(Intersect(Circle({50, 96}, 32), Box({50, 76}, {36, 22})));
       }},
      {"cart",
       [](const Pen& p) {
         p.Ink(Polygon({{16, 24}, {86, 30}, {78, 62}, {28, 62}}));
         p.Ink(Circle({34, 80}, 8), Darker(p.colour, 0.3f), 3);
         p.Ink(Circle({72, 80}, 8), Darker(p.colour, 0.3f), 3);
         p.Flat(Capsule({6, 18}, {18, 22}, 3), p.ink);
       }},
      {"flag",
       [](const Pen& p) {
         p.Ink(Capsule({26, 12}, {26, 90}, 4), Hex("#9A6A3C"), 3);
         p.Ink(Polygon({{30, 14}, {84, 26}, {30, 50}}));
       }},
      {"swords",
       [](const Pen& p) {
         for (int side : {-1, 1}) {
           Shape blade = Turn(Polygon({{46, 70}, {54, 70}, {55, 16}, {50, 8}, {45, 16}}), {50, 52}, side * 0.7f);
           p.Ink(blade, Lighter(p.colour, 0.5f), 3);
           // The guard uses the same pivot and angle as the blade, which keeps the two together;
           // change both or neither.
           p.Ink(Turn(Box({50, 72}, {14, 4}, 2), {50, 52}, side * 0.7f), Hex("#F2C240"), 3);
         }
       }},
      {"gamepad",
       [](const Pen& p) {
         // The wide blend of 8 melts the round grips into the body.
         p.Ink(SmoothUnion(Box({50, 50}, {34, 18}, 16), Union(Circle({24, 60}, 16), Circle({76, 60}, 16)), 8));
         p.Flat(Union(Box({28, 50}, {10, 3.5f}), Box({28, 50}, {3.5f, 10})), p.ink);
         p.Flat(Circle({70, 44}, 5), p.ink);
         p.Flat(Circle({80, 54}, 5), p.ink);
       }},
      {"gift",
       [](const Pen& p) {
         p.Ink(Box({50, 62}, {32, 24}, 4));
         p.Ink(Box({50, 36}, {36, 8}, 3), Lighter(p.colour, 0.2f));
         p.Flat(Box({50, 56}, {6, 30}), Hex("#F2C240"));
         // Both loops turn about the knot at (50, 28) by opposite angles, so they mirror each
         // other.
         p.Ink(Turn(Ellipse({38, 22}, 12, 7), {50, 28}, 0.4f), Hex("#F2C240"), 3);
         p.Ink(Turn(Ellipse({62, 22}, 12, 7), {50, 28}, -0.4f), Hex("#F2C240"), 3);
       }},
      {"screen",
       [](const Pen& p) {
         p.Ink(Box({50, 46}, {38, 28}, 6), Hex("#2E3450"));
         p.Ink(Polygon({{42, 32}, {66, 46}, {42, 60}}), p.colour, 3);
         p.Flat(Box({50, 84}, {16, 4}, 2), p.ink);
       }},
      {"globe",
       [](const Pen& p) {
         Shape g = Circle({50, 50}, 36);
         p.Ink(g);
         p.Flat(Intersect(g, Outline(Ellipse({50, 50}, 16, 36), 4)), Darker(p.colour, 0.35f));
         p.Flat(Intersect(g, Box({50, 50}, {40, 2})), Darker(p.colour, 0.35f));
         // This ellipse is centred at the globe's top, y 14, so only its lower arc, down to y 36,
         // shows inside as a curved line of latitude.
         p.Flat(Intersect(g, Outline(Ellipse({50, 14}, 40, 22), 4)), Darker(p.colour, 0.35f));
       }},
      {"bell",
       [](const Pen& p) {
         p.Ink(SmoothUnion(Intersect(Circle({50, 44}, 28), Box({50, 40}, {30, 30})), Box({50, 66}, {36, 8}, 6), 8));
         p.Ink(Circle({50, 82}, 8), Darker(p.colour, 0.2f), 3);
         p.Ink(Circle({50, 14}, 5), Darker(p.colour, 0.2f), 3);
       }},
      {"safe",
       [](const Pen& p) {
         p.Ink(Box({50, 50}, {36, 34}, 6), Hex("#8C97A6"));
         p.Ink(Circle({46, 50}, 16), Hex("#C9D1DC"), 3);
         // Four marks a quarter turn apart; the pivot (46, 50) must stay the dial's centre.
         for (int k = 0; k < 4; ++k) p.Flat(Turn(Capsule({46, 36}, {46, 42}, 2), {46, 50}, k * kPi / 2), p.ink);
         p.Flat(Box({76, 50}, {3, 12}, 1), p.ink);
       }},
      {"play",
       [](const Pen& p) {
         // Growing the triangle by 3 also rounds its corners, as the edge becomes the points 3
         // units away from it.
         p.Ink(Grow(Polygon({{34, 22}, {78, 50}, {34, 78}}), 3));
       }},
      {"exchange",
       [](const Pen& p) {
         p.Ink(Polygon({{12, 34}, {60, 34}, {60, 22}, {86, 40}, {60, 58}, {60, 46}, {12, 46}}));
         p.Ink(Polygon({{88, 66}, {40, 66}, {40, 54}, {14, 72}, {40, 90}, {40, 78}, {88, 78}}),
               Lighter(p.colour, 0.3f));
       }},
      {"info",
       [](const Pen& p) {
         p.Ink(Circle({50, 50}, 38));
         p.Flat(Circle({50, 30}, 6), {1, 1, 1, 1});
         p.Flat(Box({50, 60}, {6, 18}, 3), {1, 1, 1, 1});
       }},
      {"lock",
       [](const Pen& p) {
         // The outline also runs along the flat cut at y 54. The body, drawn last from y 44 down,
         // hides that bar and leaves only the arch in view.
         p.Ink(Outline(Intersect(Circle({50, 44}, 20), Box({50, 30}, {30, 24})), 8), Hex("#B9C3CF"));
         p.Ink(Capsule({30, 44}, {30, 52}, 4), Hex("#B9C3CF"), 3);
         p.Ink(Capsule({70, 44}, {70, 52}, 4), Hex("#B9C3CF"), 3);
         p.Ink(Box({50, 66}, {28, 22}, 5));
         p.Flat(Circle({50, 62}, 5), p.ink);
         p.Flat(Box({50, 72}, {2.5f, 7}), p.ink);
       }},
      {"check",
       [](const Pen& p) {
         p.Ink(Polyline({{20, 52}, {42, 74}, {82, 28}}, 8));
       }},
      {"cross",
       [](const Pen& p) {
         p.Ink(Union(Capsule({26, 26}, {74, 74}, 9), Capsule({74, 26}, {26, 74}, 9)));
       }},
      {"back",
       [](const Pen& p) {
         p.Ink(Polygon({{14, 50}, {50, 18}, {50, 38}, {86, 38}, {86, 62}, {50, 62}, {50, 82}}));
       }},
      {"arrow",
       [](const Pen& p) {
         // The points of "back" mirrored about x = 50, so 14 and 86 change places; keep the two in
         // step.
         p.Ink(Polygon({{86, 50}, {50, 18}, {50, 38}, {14, 38}, {14, 62}, {50, 62}, {50, 82}}));
       }},
      {"minus",
       [](const Pen& p) {
         // The same bar as the level one in "plus", so the two icons match as a pair.
         p.Ink(Box({50, 50}, {36, 12}, 4));
       }},
      {"coin",
       [](const Pen& p) {
         // The gold is fixed, so the pen's colour has no effect on this icon.
         p.Ink(Circle({50, 50}, 40), Hex("#F2C240"));
         p.Flat(Outline(Circle({50, 50}, 30), 4), Darker(Hex("#F2C240"), 0.25f));
         p.Ink(Star({50, 51}, 20, 9, 5), Lighter(Hex("#F2C240"), 0.35f), 3);
       }},
      {"gem",
       [](const Pen& p) {
         Rgba g = Hex("#3FD08F");
         p.Ink(Polygon({{28, 18}, {72, 18}, {92, 40}, {50, 90}, {8, 40}}), g);
         // The facets reuse corners of the outline and meet at y 40, the height of its widest
         // points, so moving one corner means moving it in each polygon.
         p.Flat(Polygon({{28, 18}, {72, 18}, {62, 40}, {38, 40}}), Lighter(g, 0.45f));
         p.Flat(Polygon({{38, 40}, {62, 40}, {50, 90}}), Lighter(g, 0.2f));
       }},
      {"powerpoint",
       [](const Pen& p) {
         Rgba v = Hex("#9B5DE5");
         p.Ink(Grow(RegularPolygon({50, 50}, 38, 6, 0), 2), v);
         p.Ink(Bolt({50, 50}, 26), Hex("#FFE45E"), 3);
       }},
      {"starpoint",
       [](const Pen& p) {
         p.Ink(Circle({50, 50}, 40), Hex("#3E6FD6"));
         p.Ink(Star({50, 52}, 28, 12, 5), Hex("#FFD84A"), 3);
       }},
      {"joystick",
       [](const Pen& p) {
         p.Ink(Ellipse({50, 78}, 34, 12), Darker(p.colour, 0.3f));
         p.Ink(Capsule({50, 76}, {50, 40}, 6), Hex("#B9C3CF"), 3);
         p.Ink(Circle({50, 30}, 18));
       }},
      {"trophy",
       [](const Pen& p) {
         // The handles are drawn before the cup, which covers their inner sides and leaves the
         // outer loops showing.
         p.Ink(Outline(Circle({24, 34}, 12), 6), Hex("#F2C240"));
         p.Ink(Outline(Circle({76, 34}, 12), 6), Hex("#F2C240"));
         p.Ink(Intersect(Circle({50, 22}, 32), Box({50, 38}, {34, 24})), Hex("#F2C240"));
         p.Ink(Box({50, 70}, {6, 10}, 1), Hex("#F2C240"));
         p.Ink(Box({50, 86}, {22, 7}, 3), Hex("#9A6A3C"));
       }},
  };
  return d;
}

}  // namespace

// Filled once, on the first call, from the drawings above. The wrappers hide the pen type, so code
// outside this namespace block can call an icon without knowing of it.
const std::map<std::string, Glyph>& GlyphTable() {
  static const std::map<std::string, Glyph> table = [] {
    std::map<std::string, Glyph> t;
    for (const auto& entry : Drawings()) {
      const auto& draw = entry.second;
      // The capture copies the drawing function, although draw is a reference, so a wrapper does
      // not depend on the other map's entry.
      t[entry.first] = [draw](Canvas& canvas, const Frame& frame, Rgba colour, Rgba ink) {
        draw(Pen{canvas, frame, colour, ink});
      };
    }
    return t;
  }();
  return table;
}

bool DrawGlyph(Canvas& canvas, const Frame& frame, const std::string& name, Rgba colour, Rgba ink) {
  auto it = GlyphTable().find(name);
  // An unknown name returns before the canvas is touched, so a caller can fall back to something
  // else.
  if (it == GlyphTable().end()) return false;
  it->second(canvas, frame, colour, ink);
  return true;
}

}  // namespace zark::art
