/*
 * Paints a top-down map in layers: chequered ground, then water, walls and bushes, then the
 * central marker with either two end discs or the storm, and the frame last. One seeded generator
 * places the obstacles and sizes the storm puffs, so the same theme, seed and size give the same
 * layout. Its draws are taken in a fixed order, and one more or one fewer shifts whatever comes
 * after.
 */
#include "art/Glyphs.h"
#include "art/character/Painter.h"
#include "art/icons/Icons.h"

namespace zark::art {

namespace {

struct Scatter {
  uint32_t state;
  // The top 24 bits of the state divided by 2^24 give a value from 0 up to but not including 1,
  // which a float holds exactly.
  float Next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 16777216.0f;
  }
};

}  // namespace

Canvas MapPicture(const MapTheme& t, unsigned seed, int width, int height) {
  Canvas c(width, height);
  const Frame f{};
  const float W = static_cast<float>(width), H = static_cast<float>(height), tile = H / 9;
  c.Fill(f, Box({W / 2, H / 2}, {W, H}), t.ground);
  for (int row = 0; row * tile < H; ++row) {
    for (int col = 0; col * tile < W; ++col) {
      if ((row + col) % 2)
        c.Fill(f, Box({(col + 0.5f) * tile, (row + 0.5f) * tile}, {tile / 2, tile / 2}), t.groundAlt);
    }
  }
  // One half is laid out at random and mirrored, as fair arenas are.
  Scatter s{seed * 2654435761u + 1};
  // Joining the shape to its mirror image before painting puts one outline round both where they
  // meet at the centre line.
  auto mirrored = [&](const Shape& shape, Rgba colour, bool inked) {
    Shape both = Union(shape, MirrorX(shape, W / 2));
    if (inked)
      c.FillOutlined(f, both, Shaded(colour, 0, H), kInk, 2.5f);
    else
      c.Fill(f, both, colour);
  };
  for (int k = 0; k < 3; ++k) {
    float x = W * (0.12f + s.Next() * 0.3f), y = H * (0.15f + s.Next() * 0.7f);
    mirrored(Box({x, y}, {tile * (0.8f + s.Next()), tile * (0.5f + s.Next() * 0.6f)}, tile * 0.4f), t.water, false);
  }
  for (int k = 0; k < 6; ++k) {
    float x = W * (0.08f + s.Next() * 0.36f), y = H * (0.1f + s.Next() * 0.8f);
    bool tall = s.Next() < 0.5f;
    mirrored(Box({x, y},
                 tall ? Vec2{tile * 0.4f, tile * (0.8f + s.Next())} : Vec2{tile * (0.8f + s.Next()), tile * 0.4f}, 3),
             t.wall, true);
  }
  for (int k = 0; k < 5; ++k) {
    float x = W * (0.1f + s.Next() * 0.34f), y = H * (0.1f + s.Next() * 0.8f), r = tile * (0.35f + s.Next() * 0.25f);
    mirrored(Union({Circle({x, y}, r), Circle({x + r, y + r * 0.3f}, r * 0.8f),
                    Circle({x - r * 0.7f, y + r * 0.5f}, r * 0.7f)}),
             t.bush, true);
  }
  if (!t.storm) {
    c.FillOutlined(f, Circle({tile * 1.2f, H / 2}, tile * 0.8f), Solid(Hex("#3E8BE8")), kInk, 3);
    c.FillOutlined(f, Circle({W - tile * 1.2f, H / 2}, tile * 0.8f), Solid(Hex("#E8435A")), kInk, 3);
  }
  // 100 glyph units at 0.024 tile each span 2.4 tiles, so starting 1.2 tiles before the middle
  // centres the marker.
  DrawGlyph(c, Frame{{W / 2 - tile * 1.2f, H / 2 - tile * 1.2f}, tile * 0.024f}, t.marker, Hex("#FFD84A"), kInk);
  if (t.storm) {
    const Shape all = Box({W / 2, H / 2}, {W, H});
    // The hole leaves the middle 72% of the width and 68% of the height clear.
    c.Fill(f, Subtract(all, Box({W / 2, H / 2}, {W * 0.36f, H * 0.34f}, H * 0.3f)), WithAlpha(Hex("#5A3A8E"), 0.45f));
    for (int k = 0; k < 18; ++k) {
      float a = k * 2 * kPi / 18;
      Vec2 p = {W / 2 + std::cos(a) * W * 0.46f, H / 2 + std::sin(a) * H * 0.46f};
      c.Fill(f, Circle(p, tile * (0.5f + s.Next() * 0.4f)), WithAlpha(Hex("#8E7AC8"), 0.6f));
    }
  }
  c.Fill(f, Outline(Box({W / 2, H / 2}, {W / 2 - 3, H / 2 - 3}, 10), 6), kInk);
  return c;
}

}  // namespace zark::art
