/*
 * Paints the backgrounds of cards and panels through one shared routine; the two public functions
 * differ in corner and pip size, both taken from the width. Colour, texture and shading are built
 * up on a separate canvas and cut to the rounded card. That canvas is then laid on the result, and
 * the frame lines and pips go on top.
 */
#include "art/character/Painter.h"
#include "art/icons/Icons.h"

namespace zark::art {

namespace {

// The texture of each rarity, drawn in a lighter shade of its colour over
// the whole area (design units are pixels here).
void Texture(Canvas& c, int rarity, Rgba colour, int w, int h) {
  const Frame f{};
  const Rgba light = WithAlpha(Lighter(colour, 0.5f), 0.28f);
  // u, a tenth of the shorter side, scales the patterns with the picture. Several loops run past
  // the edges to leave no gaps there; Background cuts off the overhang.
  const float W = static_cast<float>(w), H = static_cast<float>(h), u = std::min(W, H) / 10;
  switch (rarity) {
    case 0:  // plain, a soft vignette only
      break;
    case 1:  // dots
      // Odd rows shift by half a step: with u = 20 the first row starts at x = 10 and the second
      // at 20.
      for (float y = u / 2; y < H; y += u)
        for (float x = u / 2 + (static_cast<int>(y / u) % 2) * u / 2; x < W; x += u)
          c.Fill(f, Circle({x, y}, u * 0.16f), light);
      break;
    case 2:  // diagonal stripes
      // A stripe leans right by about the full height, so the first must start at -H to cover the
      // upper left corner.
      for (float k = -H; k < W; k += u * 1.2f) c.Fill(f, Capsule({k, H + 10}, {k + H + 10, -10}, u * 0.22f), light);
      break;
    case 3:  // chevrons
      // The arms reach u to either side and the step is 2u, so neighbours join into a zigzag.
      for (float y = -u; y < H + u; y += u * 1.4f)
        for (float x = 0; x < W + u; x += u * 2)
          c.Fill(f, Polyline({{x - u, y + u * 0.6f}, {x, y}, {x + u, y + u * 0.6f}}, u * 0.14f), light);
      break;
    case 4:  // waves
      for (float y = u / 2; y < H + u; y += u) {
        std::vector<Vec2> wave;
        for (float x = -u; x <= W + u; x += u / 4) wave.push_back({x, y + std::sin(x / u * kPi) * u * 0.3f});
        c.Fill(f, Polyline(wave, u * 0.12f), light);
      }
      break;
    case 5: {  // sunburst
      Vec2 centre = {W / 2, H * 0.42f};
      // Stepping by two paints 12 wedges of 15 degrees with equal gaps. W + H is longer than the
      // way to any corner.
      for (int k = 0; k < 24; k += 2) {
        float a0 = k * kPi / 12, a1 = (k + 1) * kPi / 12;
        c.Fill(f, Polygon({centre, centre + Polar(W + H, a0), centre + Polar(W + H, a1)}), light);
      }
      break;
    }
    default: {  // chromatic: rainbow facets
      // Values outside 0 to 5 also land here. Along the bottom the seven bands run from -H to W,
      // which their lean of H turns into full cover.
      for (int k = 0; k < 7; ++k) {
        Rgba band = WithAlpha(Hsv(k / 7.0f, 0.55f, 1.0f), 0.30f);
        float x0 = -H + k * (W + H) / 7, x1 = x0 + (W + H) / 7;
        c.Fill(f, Polygon({{x0, H}, {x1, H}, {x1 + H, 0}, {x0 + H, 0}}), band);
      }
      for (float y = 0; y < H + u; y += u * 1.6f)
        for (float x = 0; x < W + u; x += u * 1.6f)
          c.Fill(f, Outline(RegularPolygon({x, y}, u * 0.7f, 4, 0), u * 0.08f), WithAlpha({1, 1, 1, 1}, 0.25f));
      break;
    }
  }
}

// r + 1 diamond pips in a row, centred on (x, y).
void Pips(Canvas& c, int rarity, float x, float y, float r) {
  const int n = rarity + 1;
  for (int i = 0; i < n; ++i) {
    float px = x + (i - (n - 1) / 2.0f) * r * 2.6f;
    c.FillOutlined(Frame{}, RegularPolygon({px, y}, r, 4), Solid({1, 1, 1, 1}), kInk, std::max(1.5f, r * 0.3f));
  }
}

Canvas Background(int rarity, Rgba colour, int w, int h, float corner, float pip) {
  Canvas c(w, h);
  const Frame f{};
  const Shape card = Box({w / 2.0f, h / 2.0f}, {w / 2.0f - 2, h / 2.0f - 2}, corner);
  Canvas inner(w, h);
  inner.Fill(f, card,
             LinearGradient({0, 0}, Lighter(colour, 0.12f), {0, static_cast<float>(h)}, Darker(colour, 0.45f)));
  Texture(inner, rarity, colour, w, h);
  inner.Fill(f, card,
             RadialGradient({w / 2.0f, h * 0.4f}, std::max(w, h) * 0.75f, WithAlpha({1, 1, 1, 1}, 0.0f),
                            WithAlpha({0, 0, 0, 1}, 0.35f)));
  // The cut has to come before the ink outline is drawn, or it would trim the outline too.
  inner.Mask(f, card);
  c.Draw(inner, 0, 0);
  c.Fill(f, Outline(card, std::max(3.0f, w / 60.0f)), kInk);
  c.Fill(f, Outline(Grow(card, -std::max(6.0f, w / 30.0f)), std::max(1.5f, w / 140.0f)),
         WithAlpha(Lighter(colour, 0.6f), 0.7f));
  Pips(c, rarity, w / 2.0f, h - pip * 2.2f, pip);
  return c;
}

}  // namespace

Canvas RarityCard(int rarity, Rgba colour, int width, int height) {
  return Background(rarity, colour, width, height, width * 0.08f, width * 0.035f);
}

Canvas RarityPanel(int rarity, Rgba colour, int width, int height) {
  return Background(rarity, colour, width, height, width * 0.03f, width * 0.014f);
}

}  // namespace zark::art
