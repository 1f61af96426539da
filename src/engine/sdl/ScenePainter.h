#pragma once

#include <SDL2/SDL.h>

#include "engine/sdl/ParticlePainter.h"
#include "engine/sdl/SceneLayout.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"
#include "engine/sdl/Viewport.h"

namespace zark::engine::sdl {

// What the painter needs to know of the player's hands this frame.
struct PointerState {
  const SceneObject* pressed = nullptr;   // a button held down under the pointer
  const SceneObject* focused = nullptr;   // the input field being typed into
  const SceneObject* hovered = nullptr;   // the button under the mouse
  const SceneObject* keyFocus = nullptr;  // the button the keyboard would press
};

// What shows where nothing is drawn: the bars beside the layout, and under its lowest picture.
inline constexpr Color kClearColour{6 / 255.0f, 5 / 255.0f, 14 / 255.0f, 1.0f};

// Paints a laid-out scene: pictures (tinted, filled, sliced or stretched),
// labels, bars of sliders without their own fill, input fields and
// particle effects, each item in paint order; a button lights up under the
// mouse and the keyboard's button wears a ring.
class ScenePainter {
 public:
  ScenePainter(SDL_Renderer* renderer, TextureCache& textures, TextCache& texts);

  void Paint(const SceneLayout& layout, const Viewport& viewport, double now, const PointerState& pointer);
  // With reduced motion the flashing particle effects are not drawn.
  void SetReducedMotion(bool on) { reducedMotion_ = on; }

  // Measures labels for the layout at the current viewport's scale.
  class Measurer : public TextMeasurer {
   public:
    Measurer(TextCache& texts, float scale) : texts_(texts), scale_(scale) {}
    Vec2 Measure(const Text& text, float width) override;

   private:
    TextCache& texts_;
    float scale_;
  };

 private:
  void PaintItem(const DrawItem& item, const Viewport& viewport, double now, const PointerState& pointer);
  // `drifting`: the game time of a backdrop's picture, which then drifts.
  // `blend`: how it lands on what is below (adding lights a button up).
  void PaintImage(const DrawItem& item, const Image& image, const SDL_FRect& dst, Color color, const double* drifting,
                  SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
  void PaintFocusRing(const SDL_FRect& dst);
  void PaintPlaceholder(const SDL_FRect& dst, Color color);
  void PaintOwnSlider(const Slider& slider, const SDL_FRect& dst, float opacity);
  void PaintText(const DrawItem& item, const Text& text, const SDL_FRect& dst, float scale);
  void PaintInput(const DrawItem& item, const InputField& field, const SDL_FRect& dst, float scale, bool focused,
                  double now);

  SDL_Renderer* renderer_;
  TextureCache& textures_;
  TextCache& texts_;
  ParticlePainter particles_;
  bool reducedMotion_ = false;
};

}  // namespace zark::engine::sdl
