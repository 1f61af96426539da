#include "engine/sdl/TextureCache.h"

#include <SDL2/SDL_image.h>

#include "engine/core/Log.h"

namespace zark::engine::sdl {

namespace {

// Sprites come from authored data: they stay inside the content folder.
bool IsSafeRelativePath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string step = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (step.empty() || step == "..") return false;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::string contentFolder, Log& log)
    : renderer_(renderer), contentFolder_(std::move(contentFolder)), log_(log) {
  if (!contentFolder_.empty() && contentFolder_.back() != '/') contentFolder_ += '/';
}

TextureCache::~TextureCache() {
  for (auto& [path, texture] : textures_) {
    if (texture) SDL_DestroyTexture(texture);
  }
}

SDL_Texture* TextureCache::Get(const std::string& sprite) {
  auto it = textures_.find(sprite);
  if (it != textures_.end()) return it->second;
  SDL_Texture* texture = nullptr;
  if (!IsSafeRelativePath(sprite)) {
    log_.Write("Pictures: \"" + sprite + "\" is not a path inside the content folder; drawn as a placeholder");
  } else {
    texture = IMG_LoadTexture(renderer_, (contentFolder_ + sprite).c_str());
    if (!texture) {
      log_.Write("Pictures: missing " + sprite + " (" + IMG_GetError() + "); drawn as a placeholder");
    } else {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
  }
  textures_[sprite] = texture;
  return texture;
}

}  // namespace zark::engine::sdl
