/*
 * Loads sprites through SDL_image on demand and keeps them in a map keyed by path, with a running
 * total of their estimated bytes. Get stamps an entry with the current frame number; EndFrame
 * advances that number and picks what to free by the stamps. Entries outlive their textures, so
 * the byte count tells two null textures apart: zero for a failed load, more for a freed picture.
 * The renderer must outlive the cache.
 */
#include "engine/sdl/TextureCache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace zark::engine::sdl {

namespace {

// Sprites come from authored data: they stay inside the content folder.
bool IsSafeRelativePath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  size_t start = 0;
  // The bound takes in path.size() so that a trailing slash yields one more, empty step: "a/" is
  // refused just as "a//b" is.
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

TextureCache::TextureCache(SDL_Renderer* renderer, std::string contentFolder, Log& log, size_t budgetBytes)
    : renderer_(renderer), contentFolder_(std::move(contentFolder)), log_(log), budget_(budgetBytes) {
  if (!contentFolder_.empty() && contentFolder_.back() != '/') contentFolder_ += '/';
}

TextureCache::~TextureCache() {
  for (auto& [path, picture] : textures_) {
    if (picture.texture) SDL_DestroyTexture(picture.texture);
  }
}

SDL_Texture* TextureCache::Get(const std::string& sprite) {
  auto [it, added] = textures_.try_emplace(sprite);
  Picture& picture = it->second;
  // A freed picture is loaded again; one that could not be had is not tried twice.
  if (added || (!picture.texture && picture.bytes > 0)) {
    picture.texture = Load(sprite);
    int width = 0;
    int height = 0;
    if (picture.texture) SDL_QueryTexture(picture.texture, nullptr, nullptr, &width, &height);
    // An estimate at four bytes a pixel: 256 by 256 counts as 262144. A failed load leaves both
    // sizes at 0, which is what stops a second try.
    picture.bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    bytes_ += picture.bytes;
  }
  picture.lastUsed = frame_;
  return picture.texture;
}

SDL_Texture* TextureCache::Load(const std::string& sprite) {
  if (!IsSafeRelativePath(sprite)) {
    log_.Write("Pictures: \"" + sprite + "\" is not a path inside the content folder; drawn as a placeholder");
    return nullptr;
  }
  SDL_Texture* texture = IMG_LoadTexture(renderer_, (contentFolder_ + sprite).c_str());
  if (!texture) {
    log_.Write("Pictures: missing " + sprite + " (" + IMG_GetError() + "); drawn as a placeholder");
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

void TextureCache::EndFrame() {
  ++frame_;
  if (bytes_ <= budget_) return;
  std::vector<std::pair<long long, Picture*>> byAge;
  for (auto& [sprite, picture] : textures_) {
    if (picture.texture) byAge.push_back({picture.lastUsed, &picture});
  }
  std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [used, picture] : byAge) {
    // frame_ has already moved on, so pictures drawn in the frame just ended carry frame_ - 1 and
    // end the loop, even over budget. Freeing goes down to three quarters, 18 MiB of the default
    // 24, which leaves room for some loads before the next round.
    if (bytes_ <= budget_ * 3 / 4 || used >= frame_ - 1) break;
    SDL_DestroyTexture(picture->texture);
    picture->texture = nullptr;
    bytes_ -= picture->bytes;
  }
}

}  // namespace zark::engine::sdl
