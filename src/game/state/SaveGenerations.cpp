#include "game/state/SaveGenerations.h"

#include <filesystem>

#include "engine/storage/Files.h"
#include "game/state/SaveCodec.h"

namespace zark {

std::string GenerationPath(const std::string& savePath, int k) {
  return savePath + ".bak" + (k > 1 ? std::to_string(k) : std::string());
}

std::optional<std::string> KeepAsGeneration(const std::string& savePath, const std::string& previous) {
  const std::string newest = GenerationPath(savePath, 1);
  if (engine::FileExists(newest)) {
    // A save written twice unchanged (every pause saves) would push the older generations out for nothing.
    auto read = engine::ReadFile(newest, kMaxSaveBytes);
    if (read.bytes && *read.bytes == previous) return std::nullopt;
    // Each rename is atomic; a stop between two leaves one generation missing, never one half written.
    std::error_code ec;
    for (int k = kSaveGenerations - 1; k >= 1; --k) {
      if (engine::FileExists(GenerationPath(savePath, k))) {
        std::filesystem::rename(GenerationPath(savePath, k), GenerationPath(savePath, k + 1), ec);
      }
    }
  }
  return engine::WriteFileAtomic(newest, previous);
}

}  // namespace zark
