#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/Widgets.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/TextShaping.h"

namespace zark::engine::sdl {

// A label laid out and rasterised at one pixel size.
struct TextBlock {
  int width = 0;                   // pixels, the widest line
  int height = 0;                  // pixels, every line
  SDL_Texture* texture = nullptr;  // nullptr for an empty label or without a font
  long long lastUsed = 0;
  size_t bytes = 0;
};

// Lays out (TextShaper) and rasterises (CompositeText) labels once and
// keeps them until they change: a block is found again by everything that shapes it (text, colour, size,
// wrap width, alignment, gradient), so a label that stays the same costs a
// lookup per frame. Least recently drawn blocks go when the cache outgrows
// its budget.
class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, FontLibrary& fonts, size_t budgetBytes = 16u << 20);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The label at `pixelsPerUnit` pixels per font unit, wrapped at
  // `wrapWidth` pixels when it wraps. Its lines break as they would at
  // `breakScale` pixels per unit (the layout's own size), so a label
  // breaks alike in every window; 0 breaks at the drawn size.
  const TextBlock& Get(const Text& text, const Gradient* gradient, float pixelsPerUnit, float wrapWidth,
                       float breakScale = 0.0f);
  // The label's size in pixels without rasterising it.
  SDL_Point Measure(const Text& text, float pixelsPerUnit, float wrapWidth, float breakScale = 0.0f);

  // Called once a frame: drops blocks beyond the budget, oldest first.
  void EndFrame();

  size_t blockCount() const { return blocks_.size(); }
  size_t rasterisations() const { return rasterisations_; }

 private:
  struct Sizes {
    SDL_Point size;
    long long lastUsed = 0;
  };

  SDL_Texture* Rasterise(const TextShaper::Shaped& shaped, const Text& text, const Gradient* gradient,
                         float pixelsPerUnit, size_t& bytes);
  static std::string Key(const Text& text, const Gradient* gradient, float pixelsPerUnit, float wrapWidth,
                         float breakScale);

  SDL_Renderer* renderer_;
  TextShaper shaper_;
  size_t budget_;
  size_t bytes_ = 0;
  long long frame_ = 0;
  size_t rasterisations_ = 0;
  std::unordered_map<std::string, TextBlock> blocks_;
  std::unordered_map<std::string, Sizes> measured_;
};

}  // namespace zark::engine::sdl
