#pragma once

#include <SDL2/SDL.h>

#include <string>
#include <unordered_map>

namespace zark::engine {
class Log;
}

namespace zark::engine::sdl {

// The scene's pictures, each loaded once from the content folder. A picture
// that is missing or unreadable is logged once and drawn as a placeholder.
class TextureCache {
 public:
  TextureCache(SDL_Renderer* renderer, std::string contentFolder, Log& log);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The picture at `sprite` (a path under the content folder), or nullptr
  // when it cannot be had.
  SDL_Texture* Get(const std::string& sprite);

 private:
  SDL_Renderer* renderer_;
  std::string contentFolder_;
  Log& log_;
  std::unordered_map<std::string, SDL_Texture*> textures_;
};

}  // namespace zark::engine::sdl
