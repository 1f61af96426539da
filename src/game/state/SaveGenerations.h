#pragma once

#include <optional>
#include <string>

namespace zark {

// How many saves replaced are kept: the backup and the older ones behind it.
inline constexpr int kSaveGenerations = 5;

// The file of generation `k` of the save at `savePath`, 1 the newest: the
// backup (savePath + ".bak"), then savePath + ".bak2" and on.
std::string GenerationPath(const std::string& savePath, int k);

// Keeps `previous` (the bytes of the save about to be replaced) as
// generation 1, each older generation moved one further back and the oldest
// dropped. Bytes equal to generation 1 move nothing. An error text when
// generation 1 could not be written.
std::optional<std::string> KeepAsGeneration(const std::string& savePath, const std::string& previous);

}  // namespace zark
