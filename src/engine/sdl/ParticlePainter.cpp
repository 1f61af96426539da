/*
 * Paints an effect's particles as tinted copies of four small white textures, built once in the
 * constructor and freed in the destructor. Draw picks the routine for the effect's style. That
 * routine works out each particle's place, size, colour and alpha from the time and from Hash, and
 * hands them to Sprite, which does the textured drawing. Nothing is remembered between frames
 * except the textures' own blend, colour and alpha settings, so a routine that switches a texture
 * to additive blending switches it back when done. BackdropSky and BackdropCrop stand apart from
 * Draw and are called on their own.
 */
#include "engine/sdl/ParticlePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace zark::engine::sdl {

namespace {

constexpr float kPi = 3.14159265f;

// A repeatable 0..1 value for particle `i` of an effect.
float Hash(unsigned seed, unsigned i, unsigned salt) {
  // `salt` gives one particle several unrelated values, so each property drawn inside a loop uses
  // its own number. The arithmetic is unsigned and wraps on overflow by design.
  uint32_t h = seed * 0x9E3779B1u ^ (i + 0x7F4A7C15u) * 0x85EBCA77u ^ salt * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // The low 24 bits fit a float exactly, so the result can reach 0 but stays just below 1.
  return (h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

// Clamping comes first, so an out-of-range colour saturates instead of wrapping: 1.2 gives 255,
// and 0.5 gives 127.5, rounded to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// `alphaAt` is sampled at pixel centres with u and v running from -1 to 1; at size 64 the first
// column is -0.984 and the last 0.984. Returns nullptr when SDL can't make the surface or the
// texture, and Sprite then skips it.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, int size, const std::function<float(float, float)>& alphaAt) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (int y = 0; y < size; ++y) {
    // Rows are stepped by pitch, in bytes, since a surface's rows may be padded.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < size; ++x) {
      float u = (x + 0.5f) / size * 2.0f - 1.0f;
      float v = (y + 0.5f) / size * 2.0f - 1.0f;
      // Every pixel is white and only alpha varies, so the colour modulation in Sprite can give
      // the shape any tint.
      row[x] = (static_cast<uint32_t>(Byte(alphaAt(u, v))) << 24) | 0xFFFFFF;
    }
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
  SDL_FreeSurface(s);
  return t;
}

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

ParticlePainter::ParticlePainter(SDL_Renderer* renderer) : renderer_(renderer) {
  // A round glow, brightest in the middle. In the corners d reaches about 1.39, so the max must
  // come before pow: a negative base with a fractional exponent gives NaN.
  dot_ = MakeTexture(renderer, 64, [](float u, float v) {
    float d = std::sqrt(u * u + v * v);
    return std::pow(std::max(0.0f, 1.0f - d), 2.2f);
  });
  // Two thin crossed arms, each fading towards its tips, plus a round core that ends at d = 1 /
  // 2.2, about 0.45. Their sum can pass 1 near the middle, hence the min.
  star_ = MakeTexture(renderer, 64, [](float u, float v) {
    float d = std::sqrt(u * u + v * v);
    float arms = std::max(std::max(0.0f, 1.0f - std::fabs(u) * 9.0f) * (1.0f - std::fabs(v)),
                          std::max(0.0f, 1.0f - std::fabs(v) * 9.0f) * (1.0f - std::fabs(u)));
    return std::min(1.0f, arms + std::pow(std::max(0.0f, 1.0f - d * 2.2f), 2.0f));
  });
  // Twelve rays, narrowed by the sixth power. They fade in from the centre until d = 0.25 and out
  // again to the rim. The 12 must stay a whole number, or a seam would show where atan2 jumps from
  // pi to -pi.
  rays_ = MakeTexture(renderer, 256, [](float u, float v) {
    float d = std::sqrt(u * u + v * v);
    float angle = std::atan2(v, u);
    float ray = std::pow(0.5f + 0.5f * std::cos(angle * 12.0f), 6.0f);
    return ray * std::max(0.0f, 1.0f - d) * std::min(1.0f, d * 4.0f);
  });
  chip_ = MakeTexture(renderer, 8, [](float, float) { return 1.0f; });
  for (SDL_Texture* t : {dot_, star_, rays_, chip_}) {
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  }
}

// SDL_DestroyRenderer frees a renderer's textures itself, so the painter has to be destroyed
// before its renderer.
ParticlePainter::~ParticlePainter() {
  for (SDL_Texture* t : {dot_, star_, rays_, chip_}) {
    if (t) SDL_DestroyTexture(t);
  }
}

int TurnedSpriteCells(float width, float height, int textureSize) {
  // A triangle's texel coordinate times its doubled area, in half pixels,
  // must stay within 32 bits; a cell keeps it within half that.
  constexpr double kLimit = 1073741824.0;
  // The leading 4.0 makes the whole product a double, so large sizes keep their precision.
  const double product = 4.0 * std::abs(width) * std::abs(height) * std::max(textureSize, 1);
  // Cutting each side into n cells divides the area by n squared, hence the square root. A 2000 x
  // 2000 sprite of a 256 texture gives 4.096e9 / 1.074e9 = 3.81, root 1.95, so 2 cells a side. A
  // sprite of no size still gets 1.
  return std::max(1, static_cast<int>(std::ceil(std::sqrt(product / kLimit))));
}

// Draws the texture centred on (cx, cy). `angle` is in degrees and turns clockwise on screen, as y
// runs down.
void ParticlePainter::Sprite(SDL_Texture* texture, float cx, float cy, float w, float h, double angle, Color c) {
  if (!texture || c.a <= 0.003f) return;
  SDL_SetTextureColorMod(texture, Byte(c.r), Byte(c.g), Byte(c.b));
  SDL_SetTextureAlphaMod(texture, Byte(c.a));
  if (angle == 0.0) {
    SDL_FRect dst{cx - w * 0.5f, cy - h * 0.5f, w, h};
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    return;
  }
  // A turned sprite goes as triangles: a turned copy would first scale and
  // turn the whole picture into scratch surfaces as big as the screen on the
  // software renderer, every frame. Cut into cells small enough for that
  // renderer's 32-bit texture arithmetic (see TurnedSpriteCells).
  int texW = 1;
  int texH = 1;
  SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
  const int cells = TurnedSpriteCells(w, h, std::max(texW, texH));
  const double radians = angle * 3.14159265358979323846 / 180.0;
  const auto cosine = static_cast<float>(std::cos(radians));
  const auto sine = static_cast<float>(std::sin(radians));
  const SDL_Color tint{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
  std::vector<SDL_Vertex> corners;
  // A grid of n cells a side has n + 1 corners a side, stored row by row; neighbouring cells share
  // them.
  corners.reserve(static_cast<size_t>((cells + 1) * (cells + 1)));
  for (int row = 0; row <= cells; ++row) {
    for (int column = 0; column <= cells; ++column) {
      const float u = static_cast<float>(column) / cells;
      const float v = static_cast<float>(row) / cells;
      const float x = (u - 0.5f) * w;
      const float y = (v - 0.5f) * h;
      corners.push_back({{cx + x * cosine - y * sine, cy + x * sine + y * cosine}, tint, {u, v}});
    }
  }
  std::vector<int> triangles;
  triangles.reserve(static_cast<size_t>(6 * cells * cells));
  for (int row = 0; row < cells; ++row) {
    for (int column = 0; column < cells; ++column) {
      // With 2 cells a side, the cell at row 1, column 0 has topLeft 3 and bottomLeft 6, giving
      // triangles 3, 4, 7 and 3, 7, 6.
      const int topLeft = row * (cells + 1) + column;
      const int bottomLeft = topLeft + cells + 1;
      for (int corner : {topLeft, topLeft + 1, bottomLeft + 1, topLeft, bottomLeft + 1, bottomLeft}) {
        triangles.push_back(corner);
      }
    }
  }
  // The corners carry the tint.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderGeometry(renderer_, texture, corners.data(), static_cast<int>(corners.size()), triangles.data(),
                     static_cast<int>(triangles.size()));
}

void ParticlePainter::Draw(const ParticleEffect& e, const FRect& a, float unit, double now, float opacity,
                           unsigned seed) {
  if (!e.playing || opacity <= 0.0f) return;
  double sinceStart = now - e.startTime;
  // Burst and confetti run once from the start time; the other styles loop on the game time itself
  // and ignore when the effect began.
  if (e.style == "burst") return Burst(e, a, unit, sinceStart, opacity, seed);
  if (e.style == "confetti") return Confetti(e, a, unit, sinceStart, opacity, seed);
  if (e.style == "rise") return Rise(e, a, unit, now, opacity, seed);
  if (e.style == "rays") return Rays(e, a, now, opacity);
  if (e.style == "backdrop") return Backdrop(e, a, unit, now, opacity, seed);
  Sparkle(e, a, unit, now, opacity, seed);  // the default: an effect nobody styled still shows
}

void ParticlePainter::Burst(const ParticleEffect& e, const FRect& a, float unit, double t, float opacity,
                            unsigned seed) {
  constexpr float kDuration = 1.1f;
  if (t < 0.0 || t > kDuration) return;
  float p = static_cast<float>(t) / kDuration;
  // The reach grows with the longer side: an area of 200 x 100 at unit 1 gives 150 + 60 = 210
  // pixels.
  float reach = std::max(a.w, a.h) * 0.75f + 60.0f * unit;
  SDL_SetTextureBlendMode(star_, SDL_BLENDMODE_ADD);
  for (unsigned i = 0; i < 40; ++i) {
    float angle = Hash(seed, i, 1) * 2.0f * kPi;
    // The last factor eases out: at half time a spark has already gone 75% of its way.
    float travel = reach * (0.35f + 0.65f * Hash(seed, i, 2)) * (1.0f - (1.0f - p) * (1.0f - p));
    float size = (14.0f + 22.0f * Hash(seed, i, 3)) * unit * (1.0f - 0.7f * p);
    Color c = Mix(Color::White(), e.color, 0.35f + 0.65f * Hash(seed, i, 4));
    // This replaces the alpha Mix produced, so the fade and `opacity` alone decide it.
    c.a = std::pow(1.0f - p, 1.4f) * opacity;
    Sprite(star_, a.CenterX() + std::cos(angle) * travel, a.CenterY() + std::sin(angle) * travel, size, size, 0.0, c);
  }
  SDL_SetTextureBlendMode(star_, SDL_BLENDMODE_BLEND);
}

void ParticlePainter::Confetti(const ParticleEffect& e, const FRect& a, float unit, double t, float opacity,
                               unsigned seed) {
  constexpr float kDuration = 2.8f;
  if (t < 0.0 || t > kDuration) return;
  static const Color kPalette[] = {{1.0f, 0.82f, 0.25f, 1},
                                   {0.98f, 0.36f, 0.55f, 1},
                                   {0.30f, 0.85f, 0.95f, 1},
                                   {0.55f, 0.95f, 0.40f, 1},
                                   {0.72f, 0.50f, 1.0f, 1}};
  float ft = static_cast<float>(t);
  for (unsigned i = 0; i < 56; ++i) {
    float delay = Hash(seed, i, 1) * 0.5f;
    float local = ft - delay;
    // Pieces set off over the first half second; one whose delay hasn't passed isn't drawn yet.
    if (local < 0.0f) continue;
    float x = a.x + Hash(seed, i, 2) * a.w + std::sin(local * (2.0f + 3.0f * Hash(seed, i, 3)) + i) * 30.0f * unit;
    float y = a.y - 40.0f * unit + local * (260.0f + 240.0f * Hash(seed, i, 4)) * unit;
    Color c = kPalette[i % 5];
    // The effect's colour multiplies the palette, so white leaves it as it is. All pieces fade
    // together over the last 0.6 seconds, whatever their delay: at 2.5 seconds they are at half
    // strength.
    c = {c.r * e.color.r, c.g * e.color.g, c.b * e.color.b,
         opacity * std::min(1.0f, (kDuration - ft) / 0.6f) * e.color.a};
    double spin = local * (180.0 + 360.0 * Hash(seed, i, 5));
    Sprite(chip_, x, y, (10.0f + 8.0f * Hash(seed, i, 6)) * unit, (16.0f + 10.0f * Hash(seed, i, 7)) * unit, spin, c);
  }
}

void ParticlePainter::Sparkle(const ParticleEffect& e, const FRect& a, float unit, double now, float opacity,
                              unsigned seed) {
  SDL_SetTextureBlendMode(star_, SDL_BLENDMODE_ADD);
  for (unsigned i = 0; i < 14; ++i) {
    float period = 1.6f + Hash(seed, i, 1);
    float phase = static_cast<float>(std::fmod(now / period + Hash(seed, i, 2), 1.0));
    float glow = std::pow(std::max(0.0f, std::sin(phase * kPi)), 3.0f);
    // Each twinkle lands somewhere new.
    auto round = static_cast<unsigned>(now / period + Hash(seed, i, 2));
    float x = a.x + Hash(seed, i * 131 + round, 3) * a.w;
    float y = a.y + Hash(seed, i * 131 + round, 4) * a.h;
    float size = (18.0f + 26.0f * Hash(seed, i, 5)) * unit * (0.5f + 0.5f * glow);
    Color c = Mix(Color::White(), e.color, 0.5f);
    c.a = glow * opacity;
    Sprite(star_, x, y, size, size, phase * 90.0f, c);
  }
  SDL_SetTextureBlendMode(star_, SDL_BLENDMODE_BLEND);
}

void ParticlePainter::Rise(const ParticleEffect& e, const FRect& a, float unit, double now, float opacity,
                           unsigned seed) {
  SDL_SetTextureBlendMode(dot_, SDL_BLENDMODE_ADD);
  for (unsigned i = 0; i < 26; ++i) {
    float period = 4.0f + 3.0f * Hash(seed, i, 1);
    float p = static_cast<float>(std::fmod(now / period + Hash(seed, i, 2), 1.0));
    float x = a.x + Hash(seed, i, 3) * a.w + std::sin(p * 6.0f + i) * 24.0f * unit;
    // Travels from 5% of the height below the area to 5% above it.
    float y = a.y + a.h * (1.05f - 1.1f * p);
    float size = (10.0f + 26.0f * Hash(seed, i, 4)) * unit;
    Color c = e.color;
    // The sine is near zero at both ends of the climb, so the jump back to the bottom isn't seen.
    c.a = opacity * 0.55f * std::sin(p * kPi) * e.color.a;
    Sprite(dot_, x, y, size, size, 0.0, c);
  }
  SDL_SetTextureBlendMode(dot_, SDL_BLENDMODE_BLEND);
}

void ParticlePainter::Rays(const ParticleEffect& e, const FRect& a, double now, float opacity) {
  SDL_SetTextureBlendMode(rays_, SDL_BLENDMODE_ADD);
  float size = std::max(a.w, a.h) * 1.3f;
  Color c = e.color;
  c.a = opacity * 0.55f * e.color.a;
  // A full turn takes about 26 seconds. An area 1920 wide makes a sprite of 2496 pixels, which
  // Sprite cuts into 3 x 3 cells.
  Sprite(rays_, a.CenterX(), a.CenterY(), size, size, std::fmod(now * 14.0, 360.0), c);
  SDL_SetTextureBlendMode(rays_, SDL_BLENDMODE_BLEND);
}

void ParticlePainter::BackdropSky(const FRect& a, double now, float opacity) {
  // Night sky to violet, the colours breathing slowly.
  float breathe = 0.5f + 0.5f * static_cast<float>(std::sin(now * 0.35));
  Color top{0.07f, 0.06f + 0.02f * breathe, 0.22f, opacity};
  Color bottom{0.26f + 0.05f * breathe, 0.12f, 0.42f, opacity};
  auto vertex = [](float x, float y, const Color& c) {
    return SDL_Vertex{{x, y}, {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}, {0, 0}};
  };
  // The upper corners share one colour and the lower ones the other; the renderer blends between
  // them.
  SDL_Vertex quad[4] = {vertex(a.x, a.y, top), vertex(a.x + a.w, a.y, top), vertex(a.x + a.w, a.y + a.h, bottom),
                        vertex(a.x, a.y + a.h, bottom)};
  const int corners[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, nullptr, quad, 4, corners, 6);
}

SDL_Rect ParticlePainter::BackdropCrop(int width, int height, double now) {
  // A slow zoom between 104% and 110% wandering across the picture.
  double zoom = 1.07 + 0.03 * std::sin(now * 0.11);
  double w = width / zoom;
  double h = height / zoom;
  // The centre strays by at most half of what the zoom cuts off, so the crop never leaves the
  // picture. For a width of 1070 at zoom 1.07 the crop is about 1000 wide, and its left edge stays
  // between 0 and 70.
  double cx = width * 0.5 + (width - w) * 0.5 * std::sin(now * 0.043);
  double cy = height * 0.5 + (height - h) * 0.5 * std::cos(now * 0.061);
  return {static_cast<int>(cx - w * 0.5), static_cast<int>(cy - h * 0.5), static_cast<int>(w), static_cast<int>(h)};
}

void ParticlePainter::Backdrop(const ParticleEffect& e, const FRect& a, float unit, double now, float opacity,
                               unsigned seed) {
  // Large soft lights drifting on slow loops, light from above, motes rising.
  static const Color kLights[] = {{0.95f, 0.35f, 0.75f, 1},
                                  {0.25f, 0.75f, 1.0f, 1},
                                  {1.0f, 0.75f, 0.3f, 1},
                                  {0.55f, 0.4f, 1.0f, 1},
                                  {0.3f, 0.95f, 0.8f, 1}};
  SDL_SetTextureBlendMode(dot_, SDL_BLENDMODE_ADD);
  // The count must match kLights, which is indexed directly.
  for (unsigned i = 0; i < 5; ++i) {
    double speed = 0.05 + 0.05 * Hash(seed, i, 1);
    float x = a.x + a.w * (0.5f + 0.42f * static_cast<float>(std::sin(now * speed * 2.0 + i * 1.7)));
    float y = a.y + a.h * (0.5f + 0.38f * static_cast<float>(std::cos(now * speed * 1.3 + i * 2.3)));
    float size = (700.0f + 500.0f * Hash(seed, i, 2)) * unit;
    Color c = kLights[i];
    c = {c.r * e.color.r, c.g * e.color.g, c.b * e.color.b, 0.16f * opacity * e.color.a};
    Sprite(dot_, x, y, size, size * 0.8f, 0.0, c);
  }
  SDL_SetTextureBlendMode(dot_, SDL_BLENDMODE_BLEND);
  // Lifted by 45% of the height, this puts the rays' centre 5% below the area's top edge, so the
  // light seems to fall from above.
  FRect high{a.x, a.y - a.h * 0.45f, a.w, a.h};
  // Rays and Rise are called directly and read only the colour, so the other fields of these
  // temporary effects don't matter.
  Rays(ParticleEffect{true, "rays", {0.7f, 0.6f, 1.0f, 0.3f * e.color.a}, 0.0}, high, now, opacity);
  Rise(ParticleEffect{true, "rise", {0.9f, 0.85f, 1.0f, e.color.a}, 0.0}, a, unit, now, opacity, seed);
}

}  // namespace zark::engine::sdl
