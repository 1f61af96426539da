/*
 * Turns shaped text into one ARGB8888 surface with straight alpha. CompositeText draws the glyphs
 * into a fill layer and their outlined forms into a block layer of the same size, then lays the
 * fill over the block and, when there is a rim, puts a shadow beneath the result. The gradient has
 * to be applied while the layers are still apart, because it replaces the colour of every pixel it
 * touches and would recolour the rim too. The caller receives the finished surface and must free
 * it, or gets nullptr when there is nothing to draw or a layer cannot be created.
 */
#include "engine/sdl/GlyphCompositing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zark::engine::sdl {

namespace {

constexpr int kMaxTextPixels = 4096;

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// `src` drawn over `dst` at (x, y), both straight-alpha ARGB8888.
void BlendOver(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
  for (int sy = 0; sy < src->h; ++sy) {
    int dy = y + sy;
    // Rows and columns outside `dst` are skipped, so `x` and `y` may be negative and oversized
    // glyphs are simply cut off.
    if (dy < 0 || dy >= dst->h) continue;
    auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + sy * src->pitch);
    auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + dy * dst->pitch);
    for (int sx = 0; sx < src->w; ++sx) {
      int dx = x + sx;
      if (dx < 0 || dx >= dst->w) continue;
      uint32_t sp = s[sx];
      uint32_t sa = sp >> 24;
      // Skipping clear pixels also keeps `out` above zero for the division below.
      if (sa == 0) continue;
      uint32_t dp = d[dx];
      uint32_t da = dp >> 24;
      if (sa == 255 || da == 0) {
        d[dx] = sp;
        continue;
      }
      float fa = sa / 255.0f;
      // The destination counts only where the source lets it through: alpha 128 over alpha 128
      // gives 0.502 + 0.502 * 0.498 = 0.752, stored as 192. Colours are weighted the same way,
      // then divided by `out` to stay straight-alpha.
      float fd = da / 255.0f * (1.0f - fa);
      float out = fa + fd;
      auto channel = [&](int shift) {
        float c = (((sp >> shift) & 0xFF) * fa + ((dp >> shift) & 0xFF) * fd) / out;
        return static_cast<uint32_t>(std::lround(c)) << shift;
      };
      d[dx] = (static_cast<uint32_t>(std::lround(out * 255.0f)) << 24) | channel(16) | channel(8) | channel(0);
    }
  }
}

// The gradient is the fill's colour, whatever colour the label has: a
// coloured label under a tinting gradient could end up dark on its own card.
void ApplyGradient(SDL_Surface* s, const Gradient& g) {
  for (int y = 0; y < s->h; ++y) {
    // Runs from 0 on the first row to 1 on the last; a single row takes the top colour instead of
    // dividing by zero.
    float t = s->h > 1 ? static_cast<float>(y) / (s->h - 1) : 0.0f;
    float r = g.top.r + (g.bottom.r - g.top.r) * t;
    float gr = g.top.g + (g.bottom.g - g.top.g) * t;
    float b = g.top.b + (g.bottom.b - g.top.b) * t;
    float a = g.top.a + (g.bottom.a - g.top.a) * t;
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      uint32_t p = row[x];
      auto mul = [](uint32_t v, float f) {
        return static_cast<uint32_t>(std::lround(std::clamp(v * f, 0.0f, 255.0f)));
      };
      // Only the pixel's alpha survives, scaled by the gradient's; the clamp in `mul` keeps a
      // channel from spilling into its neighbour.
      row[x] = (mul(p >> 24, a) << 24) | (mul(255, r) << 16) | (mul(255, gr) << 8) | mul(255, b);
    }
  }
}

// A soft drop shadow under light labels keeps them readable on any picture.
SDL_Surface* WithShadow(SDL_Surface* text, int offset) {
  // Only the height grows, since the shadow falls straight down by `offset` rows.
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, text->w, text->h + offset, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, 0);
  for (int y = 0; y < text->h; ++y) {
    auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(text->pixels) + y * text->pitch);
    auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + (y + offset) * out->pitch);
    // The shadow takes 110/255 of the text's alpha, so 255 becomes 110 and 128 becomes 55.
    for (int x = 0; x < text->w; ++x) d[x] = ((s[x] >> 24) * 110 / 255) << 24 | 0x0A0A18;
  }
  BlendOver(out, text, 0, 0);
  return out;
}

}  // namespace

SDL_Surface* CompositeText(TextShaper& shaper, const TextShaper::Shaped& shaped, const Text& text,
                           const Gradient* gradient, float pixelsPerUnit) {
  if (shaped.width <= 0 || shaped.height <= 0 || !shaper.fonts().available()) return nullptr;
  int rim = RimPixels(text, gradient, pixelsPerUnit);
  bool rimmed = rim > 0;
  // The rim needs room on both sides: a width of 200 with a rim of 3 makes 206. Past the cap,
  // BlendOver clips.
  int width = std::min(shaped.width + 2 * rim, kMaxTextPixels);
  int height = std::min(shaped.height + 2 * rim, kMaxTextPixels);
  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* fill = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block || !fill) {
    SDL_FreeSurface(block);
    SDL_FreeSurface(fill);
    return nullptr;
  }
  SDL_FillRect(block, nullptr, 0);
  SDL_FillRect(fill, nullptr, 0);
  auto draw = [](SDL_Surface* into, TTF_Font* font, const std::string& utf8, SDL_Color color, int x, int y,
                 float scale) {
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, utf8.c_str(), color);
    if (!glyphs) return;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(glyphs);
    if (argb && scale != 1.0f) {
      int w = std::max(1, static_cast<int>(std::lround(argb->w * scale)));
      int h = std::max(1, static_cast<int>(std::lround(argb->h * scale)));
      SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
      // If scaling fails, the glyphs are still drawn at their unscaled size.
      if (scaled && SDL_SoftStretchLinear(argb, nullptr, scaled, nullptr) == 0) {
        SDL_FreeSurface(argb);
        argb = scaled;
      } else {
        SDL_FreeSurface(scaled);
      }
    }
    if (argb) {
      BlendOver(into, argb, x, y);
      SDL_FreeSurface(argb);
    }
  };
  int y = rim;
  for (const TextShaper::Line& line : shaped.lines) {
    int inner = width - 2 * rim;
    // With 300 inside and a line of 200, left starts at 0, right at 100 and any other alignment at
    // 50, each after the rim.
    int x = rim + (text.alignment == "left"    ? 0
                   : text.alignment == "right" ? inner - line.width
                                               : (inner - line.width) / 2);
    std::vector<Reading> readings;
    for (const TextShaper::Piece& piece : line.pieces) readings.push_back(piece.reading);
    for (size_t index : VisualOrder(readings, shaped.rightToLeft)) {
      const TextShaper::Piece& piece = line.pieces[index];
      TTF_Font* font = shaper.FontFor(piece);
      if (font && !piece.text.empty()) {
        float scale = shaper.fonts().Scale(piece.face, piece.pixels);
        // Puts every piece on the line's shared baseline: a line ascent of 30 and a font ascent of
        // 40 at scale 0.5 start the piece 10 below `y`.
        int top = y + line.ascent - static_cast<int>(std::lround(TTF_FontAscent(font) * scale));
        SDL_Color color{ToByte(piece.color.r), ToByte(piece.color.g), ToByte(piece.color.b), ToByte(piece.color.a)};
        draw(fill, font, piece.text, color, x, top, scale);
        // Pictures (emoji) have no outline to grow.
        if (TTF_Font* outlined = rimmed && scale == 1.0f ? shaper.FontFor(piece, rim) : nullptr) {
          // The outlined glyphs extend `rim` further on each side, so they start that much earlier
          // to sit centred behind the fill.
          draw(block, outlined, piece.text, {16, 14, 40, ToByte(0.9f * piece.color.a)}, x - rim, top - rim, 1.0f);
        }
      }
      // Advances even when nothing was drawn, so the following pieces keep their places.
      x += piece.width;
    }
    y += line.height;
  }
  if (gradient) ApplyGradient(fill, *gradient);
  BlendOver(block, fill, 0, 0);
  SDL_FreeSurface(fill);
  if (rimmed) {
    // Without memory for the shadow, the unshadowed block is returned.
    if (SDL_Surface* shadowed = WithShadow(block, rim)) {
      SDL_FreeSurface(block);
      block = shadowed;
    }
  }
  return block;
}

}  // namespace zark::engine::sdl
