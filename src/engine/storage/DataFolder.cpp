#include "engine/storage/DataFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

namespace zark::engine {

namespace fs = std::filesystem;

std::optional<std::string> DataFolder::ResolvePrivate(const std::string& overrideDir,
                                                      std::string& folder) {
  std::string dir = overrideDir;
  if (dir.empty()) {
    char* pref = SDL_GetPrefPath("Zark", "ZarkBox");
    if (!pref) return std::string("no per-user data folder: ") + SDL_GetError();
    dir = pref;
    SDL_free(pref);
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (!fs::is_directory(dir, ec)) return "cannot create the data folder " + dir;
  if (!dir.ends_with('/')) dir += '/';
  folder = dir;
  return std::nullopt;
}

std::string DataFolder::ResolveContent(const std::string& overrideDir) {
  if (!overrideDir.empty()) return overrideDir;
  if (const char* env = std::getenv("ZARKBOX_CONTENT"); env && *env) return env;
  return ZARKBOX_CONTENT_DIR;
}

}  // namespace zark::engine
