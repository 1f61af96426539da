#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <string>
#include <unordered_map>

namespace zark::engine {
class Log;
}

namespace zark::engine::sdl {

// The scene's pictures, each loaded from the content folder when first
// drawn. A picture that is missing or unreadable is logged once and drawn as
// a placeholder. Pictures not drawn lately (those of hidden panels) go when
// the loaded ones outgrow the budget, least recently drawn first, and are
// loaded again when next drawn.
class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, std::string contentFolder, Log& log, size_t budgetBytes = 24u << 20);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The picture at `sprite` (a path under the content folder), or nullptr
  // when it cannot be had.
  SDL_Texture* Get(const std::string& sprite);

  // Called once a frame, after its drawing: frees pictures beyond the
  // budget that the frame did not draw.
  void EndFrame();

  size_t loadedBytes() const { return bytes_; }

 private:
  struct Picture {
    SDL_Texture* texture = nullptr;  // nullptr for a picture that cannot be had, or one freed
    size_t bytes = 0;
    long long lastUsed = 0;
  };

  SDL_Texture* Load(const std::string& sprite);

  SDL_Renderer* renderer_;
  std::string contentFolder_;
  Log& log_;
  size_t budget_;
  size_t bytes_ = 0;
  long long frame_ = 0;
  std::unordered_map<std::string, Picture> textures_;
};

}  // namespace zark::engine::sdl
