#include "engine/storage/DataFolder.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace zark::engine {

namespace fs = std::filesystem;

namespace {

// The per-user folder's name, found the way SDL_GetPrefPath finds it but
// without creating it.
std::optional<std::string> PerUserFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  std::string base;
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

}  // namespace

std::optional<std::string> DataFolder::PrivateProblem(const std::string& dir) {
  std::error_code ec;
  fs::path place = fs::absolute(dir, ec);
  // The nearest part that exists decides: a folder that cannot be written
  // cannot hold the save, nor a new folder for it.
  while (!fs::exists(place, ec) && place.has_parent_path() && place.parent_path() != place) {
    place = place.parent_path();
  }
  if (!fs::is_directory(place, ec)) return place.string() + " is not a folder, so it cannot be the data folder";
  // A trial file rather than the permission bits: they say nothing of a
  // read-only mount, nor of what root may do.
  std::string trial = (place / ".zarkbox-trial-XXXXXX").string();
  int fd = mkstemp(trial.data());
  if (fd < 0) return "the data folder " + dir + " cannot be written";
  close(fd);
  unlink(trial.c_str());
  return std::nullopt;
}

std::optional<std::string> DataFolder::ResolvePrivate(const std::string& overrideDir, std::string& folder,
                                                      bool create) {
  std::string dir = overrideDir;
  if (dir.empty() && !create) {
    if (auto perUser = PerUserFolder()) dir = *perUser;
  }
  if (dir.empty()) {
    char* pref = SDL_GetPrefPath("Zark", "ZarkBox");
    if (!pref) return std::string("no per-user data folder: ") + SDL_GetError();
    dir = pref;
    SDL_free(pref);
  }
  if (!dir.ends_with('/')) dir += '/';
  std::error_code ec;
  if (!create && !fs::exists(dir, ec)) {
    folder = dir;
    return std::nullopt;
  }
  if (auto problem = PrivateProblem(dir)) return problem;
  fs::create_directories(dir, ec);
  if (!fs::is_directory(dir, ec)) return "cannot create the data folder " + dir;
  folder = dir;
  return std::nullopt;
}

std::string DataFolder::ResolveContent(const std::string& overrideDir) {
  if (!overrideDir.empty()) return overrideDir;
  if (const char* env = std::getenv("ZARKBOX_CONTENT"); env && *env) return env;
  if (char* base = SDL_GetBasePath()) {
    fs::path installed = fs::path(base) / ".." / "share" / "zarkbox" / "content";
    SDL_free(base);
    std::error_code ec;
    if (fs::is_directory(installed, ec)) return fs::weakly_canonical(installed, ec).string();
  }
  return ZARKBOX_CONTENT_DIR;
}

}  // namespace zark::engine
