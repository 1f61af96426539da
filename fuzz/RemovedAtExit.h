#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace zark::fuzz {

// `folder`, to be removed with all it holds when the process ends with
// exit(), as libFuzzer ends a run, so that runs leave no folders behind. A
// target killed, or stopped by a crash, leaves it.
inline std::string RemovedAtExit(std::string folder) {
  struct Folders {
    std::vector<std::string> paths;
    ~Folders() {
      std::error_code ec;
      for (const auto& path : paths) std::filesystem::remove_all(path, ec);
    }
  };
  static Folders folders;
  folders.paths.push_back(folder);
  return folder;
}

}  // namespace zark::fuzz
