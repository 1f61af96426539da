#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/state/PlayerData.h"

namespace zark {

// The JSON form of the player record: one object, keys in field order,
// colours as {"r","g","b","a"}, the rarity as its integer value.
nlohmann::ordered_json RecordToJson(const PlayerData& record);

// Fills `record` from a JSON object, field by field. A missing key leaves
// the field as it is; unknown keys are ignored. A value of the wrong type,
// or a number that does not fit its field, takes `fallback`'s value for
// that field (the first-record value); a wrong element of a list is set to
// false (flags) or dropped (stages, characters). Each repair adds one line
// to `repairs`. With `textWasMended` (the text held bytes that were not
// UTF-8, replaced by U+FFFD), a string holding U+FFFD is such a bad value.
// An error only when `object` is not an object.
std::optional<std::string> RecordFromJson(const nlohmann::json& object, PlayerData& record, const PlayerData& fallback,
                                          std::vector<std::string>& repairs, bool textWasMended = false);

// Sets one top-level field from a JSON value; a value the field cannot
// hold is refused and the field left as it was.
std::optional<std::string> SetRecordField(PlayerData& record, const std::string& field, const nlohmann::json& value);

}  // namespace zark
