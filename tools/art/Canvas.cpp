/*
 * Paints antialiased shapes and other canvases into a float pixel buffer and saves it as PNG. A
 * shape is a function giving the signed distance to its edge, negative inside, and a paint is a
 * function giving the colour at a point; both work in the frame's own units. Fill and Draw end in
 * BlendPixel, which lays a colour over what is there, so later calls cover earlier ones. Pixels
 * are stored with colour multiplied by alpha, and At divides it out again for Bytes and SavePng.
 */
#include "art/Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

namespace zark::art {

Paint Solid(Rgba c) {
  return [c](Vec2) { return c; };
}

Paint LinearGradient(Vec2 from, Rgba a, Vec2 to, Rgba b) {
  Vec2 d = to - from;
  // This is the squared length, so the quotient below runs from 0 at `from` to 1 at `to`: with d =
  // (10, 0), a point 4 along gives 40 / 100 = 0.4. If both ends coincide, `a` is used throughout.
  float len = Dot(d, d);
  return [=](Vec2 p) { return Mix(a, b, std::clamp(len > 0 ? Dot(p - from, d) / len : 0.0f, 0.0f, 1.0f)); };
}

Paint RadialGradient(Vec2 c, float r, Rgba inner, Rgba outer) {
  return [=](Vec2 p) { return Mix(inner, outer, std::clamp(Length(p - c) / r, 0.0f, 1.0f)); };
}

Canvas::Canvas(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

// Takes a colour not yet multiplied by alpha. Half-covered opaque red over opaque blue gives r
// 0.5, b 0.5, a 1. Points off the canvas are ignored.
void Canvas::BlendPixel(int x, int y, Rgba c, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
  if (a <= 0) return;
  Premultiplied& d = pixels_[static_cast<size_t>(y) * width_ + x];
  d.r = c.r * a + d.r * (1 - a);
  d.g = c.g * a + d.g * (1 - a);
  d.b = c.b * a + d.b * (1 - a);
  d.a = a + d.a * (1 - a);
}

void Canvas::Fill(const Frame& f, const Shape& shape, const Paint& paint, float opacity) {
  // Blocks whose centre lies farther outside than the block's reach are
  // skipped: a distance tells how far the nearest edge can be. The margin
  // covers shapes whose distance is only close to exact (ellipses).
  constexpr int kBlock = 8;
  // Half the diagonal of a block is about 5.66 pixels, so with the margin blocks are skipped
  // beyond 7.66.
  const float reach = kBlock * 0.7072f + 2.0f;
  for (int by = 0; by < height_; by += kBlock) {
    for (int bx = 0; bx < width_; bx += kBlock) {
      Vec2 centre = (Vec2{bx + kBlock / 2.0f, by + kBlock / 2.0f} - f.origin) / f.scale;
      if (shape(centre) * f.scale > reach) continue;
      for (int y = by; y < std::min(by + kBlock, height_); ++y) {
        for (int x = bx; x < std::min(bx + kBlock, width_); ++x) {
          Vec2 q = (Vec2{x + 0.5f, y + 0.5f} - f.origin) / f.scale;
          // The distance is scaled to pixels, so edges stay one pixel soft at any scale: an edge
          // through the pixel's centre gives 0.5, one half a pixel short of it gives 0.
          float coverage = std::clamp(0.5f - shape(q) * f.scale, 0.0f, 1.0f);
          if (coverage <= 0) continue;
          BlendPixel(x, y, paint(q), coverage * opacity);
        }
      }
    }
  }
}

// The grown shape goes first and the shape itself covers its middle, leaving a ring. `width` is in
// shape units, and a translucent paint lets the outline show through.
void Canvas::FillOutlined(const Frame& f, const Shape& shape, const Paint& paint, Rgba outline, float width) {
  Fill(f, Grow(shape, width), Solid(outline));
  Fill(f, shape, paint);
}

// Visits the whole canvas, because pixels far outside the shape must be cleared. All four channels
// shrink together to stay premultiplied.
void Canvas::Mask(const Frame& f, const Shape& shape) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      Vec2 q = (Vec2{x + 0.5f, y + 0.5f} - f.origin) / f.scale;
      float keep = std::clamp(0.5f - shape(q) * f.scale, 0.0f, 1.0f);
      Premultiplied& p = pixels_[static_cast<size_t>(y) * width_ + x];
      p.r *= keep, p.g *= keep, p.b *= keep, p.a *= keep;
    }
  }
}

Rgba Canvas::At(int x, int y) const {
  const Premultiplied& p = pixels_[static_cast<size_t>(y) * width_ + x];
  if (p.a <= 0) return {0, 0, 0, 0};
  return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

void Canvas::Draw(const Canvas& o, float ox, float oy, float scale, float opacity) {
  int x0 = static_cast<int>(std::floor(ox)), y0 = static_cast<int>(std::floor(oy));
  int x1 = static_cast<int>(std::ceil(ox + o.width_ * scale)), y1 = static_cast<int>(std::ceil(oy + o.height_ * scale));
  auto sample = [&](float sx, float sy) {
    // Bilinear in premultiplied space, so transparent edges do not darken.
    sx = std::clamp(sx, 0.0f, o.width_ - 1.0f);
    sy = std::clamp(sy, 0.0f, o.height_ - 1.0f);
    int ix = static_cast<int>(sx), iy = static_cast<int>(sy);
    int jx = std::min(ix + 1, o.width_ - 1), jy = std::min(iy + 1, o.height_ - 1);
    float fx = sx - ix, fy = sy - iy;
    auto P = [&](int x, int y) { return o.pixels_[static_cast<size_t>(y) * o.width_ + x]; };
    Premultiplied a = P(ix, iy), b = P(jx, iy), c = P(ix, jy), d = P(jx, jy);
    auto lerp = [](float u, float v, float t) { return u + (v - u) * t; };
    Premultiplied r;
    r.r = lerp(lerp(a.r, b.r, fx), lerp(c.r, d.r, fx), fy);
    r.g = lerp(lerp(a.g, b.g, fx), lerp(c.g, d.g, fx), fy);
    r.b = lerp(lerp(a.b, b.b, fx), lerp(c.b, d.b, fx), fy);
    r.a = lerp(lerp(a.a, b.a, fx), lerp(c.a, d.a, fx), fy);
    return r;
  };
  for (int y = std::max(y0, 0); y < std::min(y1, height_); ++y) {
    for (int x = std::max(x0, 0); x < std::min(x1, width_); ++x) {
      // Average a 2 x 2 grid of samples so that shrinking stays smooth.
      Premultiplied s;
      for (int k = 0; k < 4; ++k) {
        // Sample points lie at 0.25 and 0.75 of the target pixel; the final 0.5 is taken off
        // because source pixel centres lie at halves.
        float sx = (x + 0.25f + 0.5f * (k % 2) - ox) / scale - 0.5f,
              sy = (y + 0.25f + 0.5f * (k / 2) - oy) / scale - 0.5f;
        // A skipped sample still counts in the division by 4, so the picture's border fades out
        // smoothly.
        if (sx < -0.5f || sy < -0.5f || sx > o.width_ - 0.5f || sy > o.height_ - 0.5f) continue;
        Premultiplied p = sample(sx, sy);
        s.r += p.r / 4, s.g += p.g / 4, s.b += p.b / 4, s.a += p.a / 4;
      }
      if (s.a <= 0) continue;
      // BlendPixel multiplies by alpha itself, so the colour is divided out first and the alpha
      // passed as coverage.
      BlendPixel(x, y, {s.r / s.a, s.g / s.a, s.b / s.a, 1}, s.a * opacity);
    }
  }
}

std::vector<uint8_t> Canvas::Bytes() const {
  std::vector<uint8_t> out;
  out.reserve(pixels_.size() * 4);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      Rgba c = At(x, y);
      for (float v : {c.r, c.g, c.b, c.a})
        out.push_back(static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)));
    }
  }
  return out;
}

std::optional<std::string> Canvas::SavePng(const std::string& path) const {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  // SDL does not copy these bytes, so they must outlive the surface.
  std::vector<uint8_t> bytes = Bytes();
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return std::string("cannot make a surface: ") + SDL_GetError();
  int result = IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  if (result != 0) return "cannot write " + path + ": " + IMG_GetError();
  return std::nullopt;
}

}  // namespace zark::art
