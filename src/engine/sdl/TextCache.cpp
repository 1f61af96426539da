/*
 * Turns labels into textures and keeps them under a string key built from what shapes the label. A
 * miss shapes the text, composites it to a surface and uploads that; a hit only marks the block as
 * used in the current frame. Measured sizes live in a second map with the same kind of key and
 * never touch the renderer. The frame counter that ends each frame decides what is old enough to
 * drop from both maps.
 */
#include "engine/sdl/TextCache.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/GlyphCompositing.h"

namespace zark::engine::sdl {

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts, size_t budgetBytes)
    : renderer_(renderer), shaper_(fonts), budget_(budgetBytes) {}

// The cache owns its textures, and SDL destroys a renderer's textures along with it, so the cache
// must go before the renderer does.
TextCache::~TextCache() {
  for (auto& [key, block] : blocks_) {
    if (block.texture) SDL_DestroyTexture(block.texture);
  }
}

std::string TextCache::Key(const Text& text, const Gradient* gradient, float pixelsPerUnit, float wrapWidth,
                           float breakScale) {
  std::string key = text.text;
  key += '\x1f';
  auto add = [&key](float v) {
    // Numbers go in as whole hundredths, so 0.5 is written as 50.
    key += std::to_string(std::lround(v * 100.0f));
    key += ',';
  };
  add(text.color.r), add(text.color.g), add(text.color.b), add(text.color.a);
  add(text.fontSize * pixelsPerUnit);
  add(breakScale);
  // A label that does not wrap stores -1 whatever width it is given, so a change of width does not
  // rasterise it again.
  add(text.wrap ? std::floor(wrapWidth) : -1.0f);
  add(static_cast<float>(text.maxLines));
  key += text.alignment;
  if (gradient) {
    key += "|g";
    for (const Color& c : {gradient->top, gradient->bottom}) add(c.r), add(c.g), add(c.b), add(c.a);
  }
  return key;
}

SDL_Texture* TextCache::Rasterise(const TextShaper::Shaped& shaped, const Text& text, const Gradient* gradient,
                                  float pixelsPerUnit, size_t& bytes) {
  SDL_Surface* block = CompositeText(shaper_, shaped, text, gradient, pixelsPerUnit);
  if (!block) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, block);
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Four bytes per pixel are charged to the budget. Without a texture `bytes` is left alone, so
    // the caller's 0 stands.
    bytes = static_cast<size_t>(block->w) * block->h * 4;
  }
  SDL_FreeSurface(block);
  ++rasterisations_;
  return texture;
}

const TextBlock& TextCache::Get(const Text& text, const Gradient* gradient, float pixelsPerUnit, float wrapWidth,
                                float breakScale) {
  std::string key = Key(text, gradient, pixelsPerUnit, wrapWidth, breakScale);
  auto it = blocks_.find(key);
  if (it == blocks_.end()) {
    TextShaper::Shaped shaped = shaper_.Shape(text, gradient, pixelsPerUnit, wrapWidth, breakScale);
    TextBlock block;
    block.texture = Rasterise(shaped, text, gradient, pixelsPerUnit, block.bytes);
    if (block.texture) SDL_QueryTexture(block.texture, nullptr, nullptr, &block.width, &block.height);
    bytes_ += block.bytes;
    // A block without a texture is stored as well, so an empty label is not shaped again each
    // frame. The reference returned stays valid while other labels are added, but only until
    // EndFrame drops the block.
    it = blocks_.emplace(std::move(key), block).first;
  }
  it->second.lastUsed = frame_;
  return it->second;
}

SDL_Point TextCache::Measure(const Text& text, float pixelsPerUnit, float wrapWidth, float breakScale) {
  std::string key = Key(text, nullptr, pixelsPerUnit, wrapWidth, breakScale);
  auto it = measured_.find(key);
  if (it == measured_.end()) {
    int rim = RimPixels(text, nullptr, pixelsPerUnit);
    TextShaper::Shaped shaped = shaper_.Shape(text, nullptr, pixelsPerUnit, wrapWidth, breakScale);
    // The rim goes round all four sides: a shaped width of 100 with a rim of 2 measures 104.
    it = measured_.emplace(std::move(key), Sizes{{shaped.width + 2 * rim, shaped.height + 2 * rim}, 0}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.size;
}

void TextCache::EndFrame() {
  ++frame_;
  if (measured_.size() > 4096) {
    // The counter has just moved on, so `frame_ - 1` is the frame that ended; sizes asked for in
    // it are kept.
    std::erase_if(measured_, [this](const auto& entry) { return entry.second.lastUsed < frame_ - 1; });
  }
  if (bytes_ <= budget_) return;
  std::vector<std::pair<long long, const std::string*>> byAge;
  for (const auto& [key, block] : blocks_) byAge.push_back({block.lastUsed, &key});
  std::sort(byAge.begin(), byAge.end());
  // Keys are copied because `byAge` points at strings inside the map, which are destroyed as their
  // entries are erased.
  std::vector<std::string> doomed;
  size_t bytes = bytes_;
  for (const auto& [used, key] : byAge) {
    // Dropping goes down to three quarters of the budget, 12 MiB of the default 16, which leaves
    // room before the next clearing. Blocks used in the frame just ended stay even if the cache is
    // then still over budget.
    if (bytes <= budget_ * 3 / 4 || used >= frame_ - 1) break;
    bytes -= blocks_[*key].bytes;
    doomed.push_back(*key);
  }
  for (const auto& key : doomed) {
    TextBlock& block = blocks_[key];
    if (block.texture) SDL_DestroyTexture(block.texture);
    bytes_ -= block.bytes;
    blocks_.erase(key);
  }
}

}  // namespace zark::engine::sdl
