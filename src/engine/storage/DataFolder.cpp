#include "engine/storage/DataFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace zark::engine {

namespace fs = std::filesystem;

namespace {

// Makes the missing folders of `dir` for their owner alone, as the per-user
// folder has always been made: what the game keeps there is nobody else's.
void MakeOwnerOnlyFolders(const fs::path& dir) {
  fs::path part;
  for (const fs::path& name : dir) {
    part /= name;
    mkdir(part.c_str(), 0700);  // a part that exists is left as it is
  }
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

std::optional<std::string> DataFolder::ResolvePrivate(const std::string& overrideDir,
                                                      const std::optional<std::string>& perUserFolder,
                                                      std::string& folder, bool create) {
  std::string dir = overrideDir.empty() ? perUserFolder.value_or("") : overrideDir;
  if (dir.empty()) return std::string("no per-user data folder, and no data folder given");
  if (!dir.ends_with('/')) dir += '/';
  std::error_code ec;
  if (!create && !fs::exists(dir, ec)) {
    folder = dir;
    return std::nullopt;
  }
  if (auto problem = PrivateProblem(dir)) return problem;
  MakeOwnerOnlyFolders(dir);
  if (!fs::is_directory(dir, ec)) return "cannot create the data folder " + dir;
  folder = dir;
  return std::nullopt;
}

std::string DataFolder::ResolveContent(const std::string& overrideDir,
                                       const std::optional<std::string>& programFolder) {
  if (!overrideDir.empty()) return overrideDir;
  if (const char* env = std::getenv("ZARKBOX_CONTENT"); env && *env) return env;
  if (programFolder) {
    fs::path installed = fs::path(*programFolder) / ".." / "share" / "zarkbox" / "content";
    std::error_code ec;
    if (fs::is_directory(installed, ec)) return fs::weakly_canonical(installed, ec).string();
  }
  return ZARKBOX_CONTENT_DIR;
}

}  // namespace zark::engine
