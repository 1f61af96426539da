/*
 * Holds the painters for the interface pictures and the table that binds each one to a name and a
 * pixel size. A caller walks the table, makes a canvas of the listed size and passes it to the
 * entry's draw function, which reads its measurements back from the canvas. Painters for square
 * pictures work in 100 units across the width; those for buttons, panels, cards and backdrops work
 * in pixels. Shapes are painted back to front, mostly ink first, then the body, then shine.
 * Scattered decorations come from fixed seeds, so repeated runs place them alike.
 */
#include "art/Glyphs.h"
#include "art/character/Painter.h"
#include "art/icons/Icons.h"

namespace zark::art {

namespace {

const Rgba kWhite = {1, 1, 1, 1};

// A small deterministic generator for scattered decorations.
struct Scatter {
  // The whole sequence follows from this starting value. The unnamed namespace keeps this type
  // apart from the one of the same name in Maps.cpp.
  uint32_t state;
  // Unsigned overflow wraps the state at 32 bits by design. Dropping the low 8 bits leaves 24, so
  // the result lies in 0 to 1 with 1 itself excluded.
  float Next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 16777216.0f;
  }
};

// The scale comes from the width alone, so 100 units also span the height just when the canvas is
// square. A 128 pixel canvas gets 1.28 pixels to the unit.
Frame Unit(const Canvas& c) { return Frame{{0, 0}, c.width() / 100.0f}; }

void GlyphIcon(Canvas& c, const std::string& glyph, Rgba colour) { DrawGlyph(c, Unit(c), glyph, colour, kInk); }

// A raised button: coloured face, a glossy upper half and a darker lip.
void Button(Canvas& c, Rgba colour) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  // Corner and ink follow the height: at 96 pixels the ink is 96 / 24 = 4, and low buttons still
  // keep 3.
  const float r = h * 0.32f, ink = std::max(3.0f, h / 24);
  const Frame f{};
  // The face is inset by exactly the ink width, so growing it by the same amount brings the ink to
  // the canvas edge without being cut.
  const Shape face = Box({w / 2, h / 2}, {w / 2 - ink, h / 2 - ink}, r);
  c.Fill(f, Grow(face, ink), kInk);
  c.Fill(f, face, Darker(colour, 0.3f));
  // Moving the centre up by 0.06h and taking 0.06h off the half height keeps the upper edge where
  // the face has it and lifts the lower edge by 0.12h. On a 96 pixel button that leaves about 11.5
  // pixels of the dark face showing as the lip.
  const Shape top = Box({w / 2, h / 2 - h * 0.06f}, {w / 2 - ink, h / 2 - ink - h * 0.06f}, r);
  c.Fill(f, top, LinearGradient({0, 0}, Lighter(colour, 0.25f), {0, h}, colour));
  // The shine spans 0.10h to 0.46h; the intersection keeps it inside the rounded top.
  c.Fill(f, Intersect(top, Box({w / 2, h * 0.28f}, {w, h * 0.18f})), WithAlpha(kWhite, 0.22f));
}

// Three stacked discs make the button: ink, a dark lip, and a lighter face raised by 4 units. The
// face ends at 87 and the dark disc at 93, which leaves 6 units of lip at the bottom.
void RoundButton(Canvas& c, Rgba colour, const std::string& glyph) {
  const Frame f = Unit(c);
  c.Fill(f, Circle({50, 50}, 47), kInk);
  c.Fill(f, Circle({50, 50}, 43), Darker(colour, 0.3f));
  c.Fill(f, Circle({50, 46}, 41), LinearGradient({0, 6}, Lighter(colour, 0.3f), {0, 90}, colour));
  c.Fill(f, Intersect(Circle({50, 46}, 41), Box({50, 24}, {50, 18})), WithAlpha(kWhite, 0.2f));
  // An empty name gives a blank button, as "button_round" asks for. The glyph's box runs from 18
  // to 74 down the button, so its middle is at 46, the centre of the raised face, not at 50.
  if (!glyph.empty()) DrawGlyph(c, f.Inset({22, 18}, 0.56f), glyph, kWhite, kInk);
}

// Corner, inset and line widths are fixed in pixels, so a panel of another size keeps the same
// border thickness. The body is inset by 6 and the ink grows by 5, which leaves a pixel free at
// the canvas edge.
void Panel(Canvas& c, Rgba colour, Rgba edge) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const Frame f{};
  const Shape body = Box({w / 2, h / 2}, {w / 2 - 6, h / 2 - 6}, 28);
  c.Fill(f, Grow(body, 5), kInk);
  c.Fill(f, body, LinearGradient({0, 0}, Lighter(colour, 0.06f), {0, h}, Darker(colour, 0.06f)));
  c.Fill(f, Outline(Grow(body, -10), 3), edge);
}

// The shine covers the top 24% of the height, cut to the body's round corners. A locked card is
// the same card with more painted over it, so changes to the body show in both.
void Card(Canvas& c, Rgba colour, bool locked) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const Frame f{};
  const Shape body = Box({w / 2, h / 2}, {w / 2 - 5, h / 2 - 5}, 20);
  c.Fill(f, Grow(body, 4), kInk);
  c.Fill(f, body, LinearGradient({0, 0}, Lighter(colour, 0.1f), {0, h}, Darker(colour, 0.12f)));
  c.Fill(f, Intersect(body, Box({w / 2, h * 0.12f}, {w, h * 0.12f})), WithAlpha(kWhite, 0.18f));
  if (locked) {
    // The veil goes on before the lock, so it dims the card and its shine but not the lock.
    c.Fill(f, body, WithAlpha(Hex("#14121E"), 0.45f));
    // The lock is half the card's width, 100 units at 0.005w each, and starts a quarter of the
    // width left of and above the middle.
    DrawGlyph(c, Frame{{w / 2 - w * 0.25f, h / 2 - w * 0.25f}, w * 0.005f}, "lock", Hex("#8C97A6"), kInk);
  }
}

void CardGlow(Canvas& c) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const Frame f{};
  // The margin of 24 matches the table sizes: 304 - 48 = 256 and 368 - 48 = 320, the size of
  // "card". Change the card's size, this margin and the "card_glow" entry together, or the glow no
  // longer fits round the card.
  const Shape body = Box({w / 2, h / 2}, {w / 2 - 24, h / 2 - 24}, 20);
  // Six rings step outward by 3 pixels while their opacity falls from 0.5 to 0.15. The last is
  // grown by 15, which stays within the margin of 24.
  for (int k = 0; k < 6; ++k) c.Fill(f, Outline(Grow(body, k * 3.0f), 4), WithAlpha(Hex("#FFE27A"), 0.5f - k * 0.07f));
  c.Fill(f, Outline(body, 4), Hex("#FFF3B0"));
}

// Knob and glyph take opposite ends: on puts the knob right and the check left, off puts the knob
// left and the cross right. The state therefore reads by position and sign as well as by colour.
void Toggle(Canvas& c, bool on) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const Frame f{};
  const Shape pill = Box({w / 2, h / 2}, {w / 2 - 4, h / 2 - 4}, h / 2 - 4);
  c.Fill(f, Grow(pill, 3), kInk);
  c.Fill(f, pill,
         on ? LinearGradient({0, 0}, Hex("#6EE08A"), {0, h}, Hex("#2F9E4F"))
            : LinearGradient({0, 0}, Hex("#9AA0B4"), {0, h}, Hex("#5E6478")));
  // The knob's centre is half the height from its end, the same centre as the pill's round cap. At
  // 128 by 64 it is at x = 96 when on and 32 when off.
  const Vec2 knob = {on ? w - h / 2 : h / 2, h / 2};
  c.FillOutlined(f, Circle(knob, h / 2 - 10), LinearGradient({0, 0}, kWhite, {0, h}, Hex("#D8DCE8")), kInk, 3);
  DrawGlyph(c, Frame{{on ? h * 0.3f : w - h * 0.85f, h * 0.22f}, h * 0.0056f}, on ? "check" : "cross",
            WithAlpha(kWhite, 0.9f), kInk);
}

// Track and fill share one pill outline, and their table entries share one size, so the fill lies
// exactly over the track. Only the track carries ink.
void SliderPart(Canvas& c, bool fill) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const Frame f{};
  const Shape pill = Box({w / 2, h / 2}, {w / 2 - 3, h / 2 - 3}, h / 2 - 3);
  if (fill) {
    c.Fill(f, pill, LinearGradient({0, 0}, Hex("#FFE97A"), {0, h}, Hex("#F2A93A")));
    c.Fill(f, Intersect(pill, Box({w / 2, h * 0.3f}, {w, h * 0.15f})), WithAlpha(kWhite, 0.4f));
  } else {
    c.Fill(f, Grow(pill, 2), kInk);
    c.Fill(f, pill, Hex("#2A2E44"));
  }
}

// Draws a gradient with a soft glow, then 26 faint glyphs and 60 small stars. The order of the
// random draws is part of the picture: taking one out or adding one moves the decorations that
// follow.
void Backdrop(Canvas& c, Rgba top, Rgba bottom, Rgba glow, const std::string& glyph, uint32_t seed) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const Frame f{};
  const Shape all = Box({w / 2, h / 2}, {w, h});
  c.Fill(f, all, LinearGradient({0, 0}, top, {0, h}, bottom));
  // Both ends of the gradient use the glow colour and differ in opacity alone, so it fades out
  // without a tint of another colour.
  c.Fill(f, all, RadialGradient({w / 2, h * 0.45f}, w * 0.6f, WithAlpha(glow, 0.45f), WithAlpha(glow, 0)));
  Scatter s{seed};
  for (int k = 0; k < 26; ++k) {
    float x = s.Next() * w, y = s.Next() * h, size = 30 + s.Next() * 60, turn = (s.Next() - 0.5f) * 0.8f;
    // The glyph gets a small canvas of its own, 30 to 90 pixels wide, so that it can be laid down
    // as one faint picture instead of as separate overlapping fills.
    Canvas mark(static_cast<int>(size), static_cast<int>(size));
    DrawGlyph(mark, Frame{{0, 0}, size / 100}, glyph, Lighter(top, 0.3f), Darker(top, 0.2f));
    (void)turn;
    c.Draw(mark, x - size / 2, y - size / 2, 1, 0.16f);
  }
  for (int k = 0; k < 60; ++k) {
    // r runs from 2 to 7 pixels, and the points reach twice that from the centre.
    float x = s.Next() * w, y = s.Next() * h, r = 2 + s.Next() * 5;
    c.Fill(f, Star({x, y}, r * 2, r * 0.6f, 4), WithAlpha(kWhite, 0.25f + s.Next() * 0.35f));
  }
}

// Layers run from far to near: sky, hills, darker hills, road, and then the clouds. The sky's
// gradient ends at 0.55h because the hills take up much of the space below.
void RoadBackdrop(Canvas& c) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const Frame f{};
  c.Fill(f, Box({w / 2, h / 2}, {w, h}), LinearGradient({0, 0}, Hex("#7CC8F2"), {0, h * 0.55f}, Hex("#D8F0FF")));
  c.Fill(f, Union(Circle({w * 0.2f, h * 0.9f}, h * 0.55f), Circle({w * 0.75f, h * 1.0f}, h * 0.6f)), Hex("#6FBF5A"));
  c.Fill(f, Union(Circle({w * 0.5f, h * 1.15f}, h * 0.6f), Circle({w * 0.95f, h * 0.95f}, h * 0.4f)), Hex("#5AA84A"));
  std::vector<Vec2> road;
  // 41 points carry the road from 0.82h at the left to 0.57h at the right, with one and a half
  // sine waves of 0.06h on top. At 720 pixels high it climbs from about 590 to 410.
  for (int k = 0; k <= 40; ++k) {
    float t = k / 40.0f;
    road.push_back({t * w, h * (0.82f - 0.25f * t) + std::sin(t * kPi * 3) * h * 0.06f});
  }
  c.Fill(f, Polyline(road, h * 0.05f), Hex("#E8C88A"));
  c.Fill(f, Outline(Polyline(road, h * 0.05f), 4), Darker(Hex("#E8C88A"), 0.3f));
  // Takes points 2, 6 and so on up to 38, ten dots that lie on the road's centre line because they
  // reuse its points.
  for (int k = 2; k < 40; k += 4) c.Fill(f, Circle(road[k], h * 0.012f), Hex("#FFFFFF"));
  Scatter s{7};
  for (int k = 0; k < 7; ++k) {
    float x = s.Next() * w, y = h * (0.08f + s.Next() * 0.3f), r = 30 + s.Next() * 30;
    // The three discs are joined before filling: painted one by one at 0.85 opacity, their
    // overlaps would show as brighter patches.
    c.Fill(
        f,
        Union({Circle({x, y}, r), Circle({x + r, y + r * 0.2f}, r * 0.8f), Circle({x - r, y + r * 0.25f}, r * 0.7f)}),
        WithAlpha(kWhite, 0.85f));
  }
}

// A treasure box: front, lid, band and clasp; bigger boxes add metal
// corners, studs, a crown and a glow.
void TreasureBox(Canvas& c, int kind) {
  // kind indexes the two colour tables below without a check, so it must be 0, 1 or 2.
  const Frame f = Unit(c);
  const Rgba wood[] = {Hex("#C98E52"), Hex("#7A52C8"), Hex("#D9343E")};
  const Rgba trim[] = {Hex("#8C5A2E"), Hex("#F2C240"), Hex("#F2C240")};
  const Rgba body = wood[kind], band = trim[kind];
  if (kind == 2)
    c.Fill(f, Circle({50, 52}, 50),
           RadialGradient({50, 52}, 50, WithAlpha(Hex("#FFE27A"), 0.8f), WithAlpha(Hex("#FFE27A"), 0)));
  // Size grows with kind: half is 26, 31 or 36 and top is 46, 44 or 42. The parts below hang on
  // these two values, so they move and widen together.
  const float half = 26 + kind * 5.0f, top = 46 - kind * 2.0f;
  c.FillOutlined(f, Box({50, top + 20}, {half, 20}, 4), Shaded(body, top, top + 40), kInk, 3);
  // The lid reaches down to top + 6, over the front's upper edge at top, so it has to be painted
  // after the front to hide the seam.
  c.FillOutlined(f, Box({50, top - 4}, {half + 3, 10}, 6), Shaded(Lighter(body, 0.15f), top - 14, top + 6), kInk, 3);
  c.Fill(f, Box({50, top + 20}, {half, 4}), band);
  // Runs from top - 1 to top + 17 and so bridges lid and front; it follows the band in order to
  // cover its middle.
  c.FillOutlined(f, Box({50, top + 8}, {7, 9}, 2), Solid(band), kInk, 2.5f);
  c.Fill(f, Circle({50, top + 8}, 2.5f), kInk);
  if (kind >= 1) {
    // The lower corners end at top + 40, level with the bottom of the front.
    for (int side : {-1, 1}) {
      c.FillOutlined(f, Box({50 + side * (half - 4), top + 34}, {5, 6}, 1), Solid(band), kInk, 2);
      c.FillOutlined(f, Box({50 + side * (half - 4), top - 4}, {5, 8}, 1), Solid(band), kInk, 2);
    }
  }
  if (kind == 2) {
    // The crown's base at top - 12 lies 2 units below the lid's upper edge at top - 14, so no gap
    // opens between them.
    c.FillOutlined(f,
                   Polygon({{36, top - 12},
                            {64, top - 12},
                            {68, top - 32},
                            {58, top - 22},
                            {50, top - 36},
                            {42, top - 22},
                            {32, top - 32}}),
                   Solid(Hex("#F2C240")), kInk, 2.5f);
    for (Vec2 s : {Vec2{14, 24}, Vec2{88, 30}, Vec2{84, 80}}) c.Fill(f, Star(s, 7, 2.2f, 4), kWhite);
  }
}

// Sixteen rays stand 22.5 degrees apart and are 0.2 radians wide, about 11.5 degrees, so rays and
// gaps are nearly equal. They are 70 units long, but the gradient has faded to nothing at 50,
// before the picture's sides can cut them.
void OpenGlow(Canvas& c) {
  const Frame f = Unit(c);
  for (int k = 0; k < 16; ++k) {
    float a = k * kPi / 8;
    c.Fill(f, Polygon({{50, 50}, Vec2{50, 50} + Polar(70, a - 0.1f), Vec2{50, 50} + Polar(70, a + 0.1f)}),
           RadialGradient({50, 50}, 50, WithAlpha(kWhite, 0.8f), WithAlpha(kWhite, 0)));
  }
  c.Fill(f, Circle({50, 50}, 50), RadialGradient({50, 50}, 40, WithAlpha(kWhite, 0.9f), WithAlpha(kWhite, 0)));
}

// The notches are centred on the ticket's left and right edges, so half of each circle bites into
// it. They are cut out before the outlined fill, which lets the ink follow them.
void Ticket(Canvas& c, bool gold) {
  const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
  const Frame f{};
  Shape t = Subtract(Box({w / 2, h / 2}, {w / 2 - 8, h / 2 - 8}, 14),
                     Union(Circle({8, h / 2}, h * 0.14f), Circle({w - 8, h / 2}, h * 0.14f)));
  Rgba base = gold ? Hex("#F2C240") : Hex("#5B8CE8");
  c.FillOutlined(f, t, LinearGradient({0, 0}, Lighter(base, 0.3f), {0, h}, Darker(base, 0.2f)), kInk, 4);
  // Dashes 8 pixels high every 14 leave gaps of 6. At a height of 160 they run from y = 20 to 132,
  // nine in all.
  for (float y = 20; y < h - 16; y += 14) c.Fill(f, Box({w * 0.3f, y}, {1.5f, 4}), WithAlpha(kInk, 0.5f));
  // The emblem sits small on the stub: the wide part is left plain for a title and a bar drawn over it.
  DrawGlyph(c, Frame{{w * 0.07f, h * 0.68f}, h * 0.0022f}, gold ? "crown" : "star",
            gold ? Hex("#FFF3B0") : Hex("#FFD84A"), kInk);
}

void Glow(Canvas& c) {
  // Opacity reaches 0 at radius 50, just where the circle ends, so the glow shows no rim.
  c.Fill(Unit(c), Circle({50, 50}, 50), RadialGradient({50, 50}, 50, WithAlpha(kWhite, 0.95f), WithAlpha(kWhite, 0)));
}

// Two outlines of the same box, 9 units of ink under 5 of metal, leave an ink border along the
// metal. The middle is never painted and stays open for whatever is placed in it.
void IconFrame(Canvas& c) {
  const Frame f = Unit(c);
  const Shape r = Box({50, 50}, {44, 44}, 14);
  c.Fill(f, Outline(r, 9), kInk);
  c.Fill(f, Outline(r, 5), LinearGradient({0, 0}, Hex("#F2F4FA"), {0, 100}, Hex("#AEB6CC")));
}

void Badge(Canvas& c) {
  const Frame f = Unit(c);
  // The gradient's centre is moved up and left of the disc's, which makes the badge look lit from
  // there.
  c.FillOutlined(f, Circle({50, 50}, 40), RadialGradient({44, 36}, 50, Hex("#FF7A7A"), Hex("#D9243E")), kInk, 6);
  c.Fill(f, Outline(Circle({50, 50}, 32), 3), WithAlpha(kWhite, 0.6f));
}

}  // namespace

// The table is built on the first call and kept until the program ends, so callers may hold on to
// the reference. Names become file names and must stay unique. The lambdas capture nothing, so an
// entry can be drawn at any time and in any order.
const std::vector<KitPicture>& InterfaceKit() {
  static const std::vector<KitPicture> kit = {
      {"background_main", 1280, 720,
       [](Canvas& c) { Backdrop(c, Hex("#2B2F6E"), Hex("#161436"), Hex("#7A5DF2"), "box", 11); }},
      {"background_road", 1280, 720, RoadBackdrop},
      {"background_shop", 1280, 720,
       [](Canvas& c) { Backdrop(c, Hex("#5A2E6E"), Hex("#24142E"), Hex("#F2A93A"), "gem", 23); }},
      {"panel", 512, 512, [](Canvas& c) { Panel(c, Hex("#F4F6FB"), Hex("#C8CEDE")); }},
      {"panel_dark", 512, 512, [](Canvas& c) { Panel(c, Hex("#262A44"), Hex("#3C4266")); }},
      {"button", 256, 96, [](Canvas& c) { Button(c, Hex("#6A74E8")); }},
      {"button_green", 256, 96, [](Canvas& c) { Button(c, Hex("#3FBF5F")); }},
      {"button_blue", 256, 96, [](Canvas& c) { Button(c, Hex("#3E8BE8")); }},
      {"button_red", 256, 96, [](Canvas& c) { Button(c, Hex("#E8435A")); }},
      {"button_yellow", 256, 96, [](Canvas& c) { Button(c, Hex("#F2C240")); }},
      {"button_round", 128, 128, [](Canvas& c) { RoundButton(c, Hex("#6A74E8"), ""); }},
      {"close", 96, 96, [](Canvas& c) { RoundButton(c, Hex("#E8435A"), "cross"); }},
      {"back", 96, 96, [](Canvas& c) { RoundButton(c, Hex("#3E8BE8"), "back"); }},
      {"toggle_on", 128, 64, [](Canvas& c) { Toggle(c, true); }},
      {"toggle_off", 128, 64, [](Canvas& c) { Toggle(c, false); }},
      {"slider_bg", 512, 32, [](Canvas& c) { SliderPart(c, false); }},
      {"slider_fill", 512, 32, [](Canvas& c) { SliderPart(c, true); }},
      {"card", 256, 320, [](Canvas& c) { Card(c, Hex("#EEF1F8"), false); }},
      {"card_locked", 256, 320, [](Canvas& c) { Card(c, Hex("#8C92A8"), true); }},
      {"card_glow", 304, 368, CardGlow},
      {"lock", 128, 128, [](Canvas& c) { GlyphIcon(c, "lock", Hex("#8C97A6")); }},
      {"check", 128, 128, [](Canvas& c) { GlyphIcon(c, "check", Hex("#3FBF5F")); }},
      {"badge", 64, 64, Badge},
      {"coin", 128, 128, [](Canvas& c) { GlyphIcon(c, "coin", Hex("#F2C240")); }},
      {"gem", 128, 128, [](Canvas& c) { GlyphIcon(c, "gem", Hex("#3FD08F")); }},
      {"starpoint", 128, 128, [](Canvas& c) { GlyphIcon(c, "starpoint", Hex("#3E6FD6")); }},
      {"trophy", 128, 128, [](Canvas& c) { GlyphIcon(c, "trophy", Hex("#F2C240")); }},
      {"powerpoint", 128, 128, [](Canvas& c) { GlyphIcon(c, "powerpoint", Hex("#9B5DE5")); }},
      {"box_small", 256, 256, [](Canvas& c) { TreasureBox(c, 0); }},
      {"box_big", 256, 256, [](Canvas& c) { TreasureBox(c, 1); }},
      {"box_mega", 256, 256, [](Canvas& c) { TreasureBox(c, 2); }},
      {"box_open_glow", 512, 512, OpenGlow},
      {"pass", 256, 160, [](Canvas& c) { Ticket(c, false); }},
      {"pass_gold", 256, 160, [](Canvas& c) { Ticket(c, true); }},
      {"settings", 128, 128, [](Canvas& c) { GlyphIcon(c, "gear", Hex("#B9C3CF")); }},
      {"profile", 128, 128, [](Canvas& c) { GlyphIcon(c, "person", Hex("#5BC8F2")); }},
      {"shop", 128, 128, [](Canvas& c) { GlyphIcon(c, "cart", Hex("#F2A93A")); }},
      {"characters", 128, 128, [](Canvas& c) { GlyphIcon(c, "group", Hex("#9B8CF2")); }},
      {"road", 128, 128, [](Canvas& c) { GlyphIcon(c, "flag", Hex("#E8435A")); }},
      {"battle", 128, 128, [](Canvas& c) { GlyphIcon(c, "swords", Hex("#B9C3CF")); }},
      {"minigame", 128, 128, [](Canvas& c) { GlyphIcon(c, "gamepad", Hex("#6A74E8")); }},
      {"bonus", 128, 128, [](Canvas& c) { GlyphIcon(c, "gift", Hex("#3FBF5F")); }},
      {"ad", 128, 128, [](Canvas& c) { GlyphIcon(c, "screen", Hex("#F2C240")); }},
      {"language", 128, 128, [](Canvas& c) { GlyphIcon(c, "globe", Hex("#3E8BE8")); }},
      {"notification", 128, 128, [](Canvas& c) { GlyphIcon(c, "bell", Hex("#F2C240")); }},
      {"glow", 256, 256, Glow},
      {"star", 128, 128, [](Canvas& c) { GlyphIcon(c, "star", Hex("#FFD84A")); }},
      {"safe", 256, 256, [](Canvas& c) { GlyphIcon(c, "safe", Hex("#8C97A6")); }},
      {"play", 128, 128, [](Canvas& c) { GlyphIcon(c, "play", Hex("#3FBF5F")); }},
      {"exchange", 128, 128, [](Canvas& c) { GlyphIcon(c, "exchange", Hex("#3FD08F")); }},
      {"info", 128, 128, [](Canvas& c) { GlyphIcon(c, "info", Hex("#3E8BE8")); }},
      {"icon_frame", 128, 128, IconFrame},
      {"stick", 128, 128, [](Canvas& c) { GlyphIcon(c, "joystick", Hex("#E8435A")); }},
      {"arrow", 128, 128, [](Canvas& c) { GlyphIcon(c, "arrow", Hex("#F2C240")); }},
      {"plus", 128, 128, [](Canvas& c) { GlyphIcon(c, "plus", Hex("#3FBF5F")); }},
      {"minus", 128, 128, [](Canvas& c) { GlyphIcon(c, "minus", Hex("#E8435A")); }},
  };
  return kit;
}

}  // namespace zark::art
