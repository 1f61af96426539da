#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "art/Colour.h"
#include "art/Geometry.h"

namespace zark::art {

// What colour a shape takes at each point of the design space.
using Paint = std::function<Rgba(Vec2)>;
Paint Solid(Rgba colour);
Paint LinearGradient(Vec2 from, Rgba a, Vec2 to, Rgba b);
Paint RadialGradient(Vec2 centre, float radius, Rgba inner, Rgba outer);

// Maps design units to pixels: pixel = origin + design * scale.
struct Frame {
  Vec2 origin{0, 0};
  float scale = 1;
  Frame Inset(Vec2 designOffset, float factor) const { return {origin + designOffset * scale, scale * factor}; }
};

// An RGBA picture in memory, composited with "source over" and written as
// PNG. Pixels are kept premultiplied, which keeps soft edges clean.
class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  // Fills `shape` with `paint`, anti-aliased over one pixel; `opacity`
  // scales the paint's alpha.
  void Fill(const Frame& frame, const Shape& shape, const Paint& paint, float opacity = 1);
  void Fill(const Frame& frame, const Shape& shape, Rgba colour) { Fill(frame, shape, Solid(colour)); }
  // `shape` with an outline of `width` design units drawn around it.
  void FillOutlined(const Frame& frame, const Shape& shape, const Paint& paint, Rgba outline, float width);
  // Another canvas drawn at (x, y) pixels, scaled by `scale` (bilinear).
  void Draw(const Canvas& other, float x, float y, float scale = 1, float opacity = 1);
  // Keeps only what lies inside `shape` (soft-edged), as a stencil would.
  void Mask(const Frame& frame, const Shape& shape);
  // One straight-alpha pixel.
  Rgba At(int x, int y) const;
  void BlendPixel(int x, int y, Rgba colour, float coverage);

  // 8-bit straight RGBA, row by row.
  std::vector<uint8_t> Bytes() const;
  // Writes a PNG, creating folders; an error text on failure.
  std::optional<std::string> SavePng(const std::string& path) const;

 private:
  struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
  };
  int width_, height_;
  std::vector<Premultiplied> pixels_;
};

}  // namespace zark::art
