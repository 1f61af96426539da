#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "game/state/PlayerData.h"

namespace zark {

// The JSON form of the player record: one object, keys in field order,
// colours as {"r","g","b","a"}, the rarity as its integer value.
nlohmann::ordered_json RecordToJson(const PlayerData& record);

// Fills `record` from a JSON object. A missing key leaves the field as it
// is; unknown keys are ignored. A value of the wrong type, or a number that
// does not fit its 32-bit field, is an error naming the field (the record
// may then be partly filled and must not be used).
std::optional<std::string> RecordFromJson(const nlohmann::json& object, PlayerData& record);

// Sets one top-level field from a JSON value, with the same checks.
std::optional<std::string> SetRecordField(PlayerData& record, const std::string& field, const nlohmann::json& value);

}  // namespace zark
