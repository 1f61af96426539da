/*
 * Makes a throwaway twin of a folder and turns paths inside it back into the original's for
 * messages. Both paths are kept ending in '/', so one can replace the other as a plain prefix. The
 * destructor deletes the twin, so the object must outlive whatever works in it.
 */
#include "app/ScratchDataFolder.h"

#include <cstdlib>
#include <filesystem>

namespace zark::app {

namespace fs = std::filesystem;

std::unique_ptr<ScratchDataFolder> ScratchDataFolder::Copy(const std::string& folder, std::string& error) {
  std::error_code ec;
  std::string pattern = (fs::temp_directory_path(ec) / "zarkbox-scratch-XXXXXX").string();
  // mkdtemp replaces the X's inside the string itself, so `pattern` then holds the real path.
  if (ec || !mkdtemp(pattern.data())) {
    error = "no temporary folder for a copy of " + folder;
    return nullptr;
  }
  std::string original = folder.ends_with('/') ? folder : folder + '/';
  // Owned from here on, so a copy that fails below also removes the half-filled folder.
  std::unique_ptr<ScratchDataFolder> scratch(new ScratchDataFolder(original, pattern + '/'));
  // A player who never played has no folder yet: the copy starts empty.
  if (!fs::exists(folder, ec)) return scratch;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::path target = scratch->path_ / fs::relative(it->path(), folder, ec);
    if (it->is_directory(ec)) {
      fs::create_directories(target, ec);
    } else if (it->is_regular_file(ec) && !it->path().filename().string().starts_with("zarkbox.log")) {
      fs::copy_file(it->path(), target, ec);
    }
    if (ec) break;
  }
  if (ec) {
    error = "cannot copy " + folder + ": " + ec.message();
    return nullptr;
  }
  return scratch;
}

ScratchDataFolder::~ScratchDataFolder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

std::string ScratchDataFolder::InOriginal(std::string text) const {
  // The search resumes after the inserted text, so an original path that contains the copy's path
  // is not replaced again without end.
  for (size_t at = text.find(path_); at != std::string::npos; at = text.find(path_, at + original_.size())) {
    text.replace(at, path_.size(), original_);
  }
  return text;
}

}  // namespace zark::app
