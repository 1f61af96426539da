/*
 * Works out two folder paths as text, one from environment variables and one from SDL.
 */
#include "platform/UserFolders.h"

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>

#include <cstdlib>

namespace zark::platform {

std::optional<std::string> PerUserFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  std::string base;
  // A variable set to an empty string counts as unset, here and for HOME.
  if (dataHome && *dataHome) {
    base = dataHome;
  } else if (home && *home) {
    base = std::string(home) + "/.local/share";
  } else {
    return std::nullopt;
  }
  if (!base.ends_with('/')) base += '/';
  return base + "Zark/ZarkBox/";
}

std::optional<std::string> ProgramFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return std::nullopt;
  // Copied first, because SDL's buffer belongs to the caller and is freed on the next line.
  std::string folder = base;
  SDL_free(base);
  return folder;
}

}  // namespace zark::platform
