#pragma once

#include <SDL2/SDL.h>

#include "engine/scene/Widgets.h"
#include "engine/sdl/Geometry.h"

namespace zark::engine::sdl {

// Draws the particle styles (see ParticleEffect). Every particle is a pure
// function of the game time and its index, so a frame drawn at any moment
// (a screenshot after a scripted wait, too) shows the effect as it is then,
// with no simulation to keep.
class ParticlePainter {
 public:
  explicit ParticlePainter(SDL_Renderer* renderer);
  ~ParticlePainter();
  ParticlePainter(const ParticlePainter&) = delete;
  ParticlePainter& operator=(const ParticlePainter&) = delete;

  // `area` in pixels; `unit` pixels per reference unit; `now` game seconds;
  // `seed` keeps two effects of one style from moving as one.
  void Draw(const ParticleEffect& effect, const FRect& area, float unit, double now, float opacity, unsigned seed);
  // The backdrop is lights over its object's picture, which drifts slowly
  // like a filmed scene; without a picture it paints its own sky under them.
  static bool IsBackdrop(const ParticleEffect& effect) { return effect.playing && effect.style == "backdrop"; }
  // Sparks thrown out, turning rays and twinkles: what reduced motion leaves out.
  static bool Flashes(const ParticleEffect& effect) {
    return effect.style == "burst" || effect.style == "rays" || effect.style == "sparkle";
  }
  void BackdropSky(const FRect& area, double now, float opacity);
  // The part of a `width` x `height` picture a backdrop shows at `now`.
  static SDL_Rect BackdropCrop(int width, int height, double now);

 private:
  void Burst(const ParticleEffect& e, const FRect& a, float unit, double t, float opacity, unsigned seed);
  void Confetti(const ParticleEffect& e, const FRect& a, float unit, double t, float opacity, unsigned seed);
  void Sparkle(const ParticleEffect& e, const FRect& a, float unit, double now, float opacity, unsigned seed);
  void Rise(const ParticleEffect& e, const FRect& a, float unit, double now, float opacity, unsigned seed);
  void Rays(const ParticleEffect& e, const FRect& a, double now, float opacity);
  void Backdrop(const ParticleEffect& e, const FRect& a, float unit, double now, float opacity, unsigned seed);
  void Sprite(SDL_Texture* texture, float cx, float cy, float w, float h, double angle, Color color);

  SDL_Renderer* renderer_;
  SDL_Texture* dot_ = nullptr;
  SDL_Texture* star_ = nullptr;
  SDL_Texture* rays_ = nullptr;
  SDL_Texture* chip_ = nullptr;
};

}  // namespace zark::engine::sdl
