#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/state/PlayerData.h"

namespace zark {

// The text of the save file: Base64 (standard alphabet, padded, one line)
// of a pretty-printed JSON wrapper {"types": [...], "objects": [...]} whose
// objects are the compact JSON texts of the records.
std::string EncodeSave(const std::vector<PlayerData>& records);

// Decodes a save file's text into records. Line breaks, spaces and a
// byte-order mark around the Base64 are ignored. A field that cannot be
// read is repaired (one line in `repairs` each, see RecordFromJson); a file
// that cannot be read at all (bad Base64, bad UTF-8 or JSON, an unknown
// type name, a record with no characters, too deep or too large) is an
// error text and nothing is returned.
struct DecodedSave {
  std::vector<PlayerData> records;
  std::vector<std::string> repairs;
  std::optional<std::string> error;
};
DecodedSave DecodeSave(const std::string& text);

inline constexpr size_t kMaxSaveBytes = 32u << 20;

}  // namespace zark
