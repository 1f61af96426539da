#pragma once

#include <memory>
#include <string>

namespace zark::app {

// A copy of a data folder in a new temporary folder, removed with the
// object, for commands that read the player's state and must never move,
// repair or write the player's own files. The logs are not copied.
class ScratchDataFolder {
 public:
  // Nothing, and `error` set, when the copy cannot be made.
  static std::unique_ptr<ScratchDataFolder> Copy(const std::string& folder, std::string& error);
  ~ScratchDataFolder();
  ScratchDataFolder(const ScratchDataFolder&) = delete;
  ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

  // The copy's path, ending with '/'.
  const std::string& path() const { return path_; }
  // `text` with the copy's path replaced by the original folder's, for messages.
  std::string InOriginal(std::string text) const;

 private:
  ScratchDataFolder(std::string original, std::string path) : original_(std::move(original)), path_(std::move(path)) {}
  std::string original_;
  std::string path_;
};

}  // namespace zark::app
