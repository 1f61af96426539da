#pragma once

#include <optional>
#include <string>

namespace zark::engine {

// Where the game keeps its files. `privateFolder` always ends with '/', so a
// file name or a sub-folder part can be appended as it stands.
struct DataFolder {
  std::string privateFolder;  // the player's save, preferences, log
  std::string contentFolder;  // authored content, read-only

  // The private folder: `overrideDir` when given, else `perUserFolder`, the
  // platform's per-user folder. Creates what is missing of it, for its owner
  // alone, unless `create` is false (a command that only reads leaves no
  // folder behind); an error text when it cannot be used.
  static std::optional<std::string> ResolvePrivate(const std::string& overrideDir,
                                                   const std::optional<std::string>& perUserFolder, std::string& folder,
                                                   bool create = true);
  // Why `dir` cannot hold the player's files (a file, a place that cannot be
  // written), or nothing when it can or can be made so.
  static std::optional<std::string> PrivateProblem(const std::string& dir);
  // The content folder: `overrideDir`, else $ZARKBOX_CONTENT, else the one
  // installed beside the program in `programFolder`
  // (../share/zarkbox/content), else the source tree's content/ folder this
  // build was made from.
  static std::string ResolveContent(const std::string& overrideDir, const std::optional<std::string>& programFolder);
};

}  // namespace zark::engine
