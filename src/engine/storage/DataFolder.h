#pragma once

#include <optional>
#include <string>

namespace zark::engine {

// Where the game keeps its files. `privateFolder` always ends with '/', so a
// file name or a sub-folder part can be appended as it stands.
struct DataFolder {
  std::string privateFolder;  // the player's save, preferences, log
  std::string contentFolder;  // authored content, read-only

  // The private folder: `overrideDir` when given, else the platform's
  // per-user folder. Creates it when missing; an error text when impossible.
  static std::optional<std::string> ResolvePrivate(const std::string& overrideDir,
                                                   std::string& folder);
  // The content folder: `overrideDir`, else $ZARKBOX_CONTENT, else the
  // source tree's content/ folder this build was made from.
  static std::string ResolveContent(const std::string& overrideDir);
};

}  // namespace zark::engine
