/*
 * Erases the keys from its own by-value copy, so the caller's record stays whole; erasing an
 * absent key does nothing.
 */
#include "support/RecordProgress.h"

namespace zark::testing {

nlohmann::json WithoutRefreshedFields(nlohmann::json record) {
  // Erasing by key throws on non-objects.
  if (!record.is_object()) return record;
  for (const char* key :
       {"trophyRoadNowStage", "canReceiveTrophyRoadStage", "nowZarkPassLVL", "zarkPassCanReceiveCount", "maxTrophy"}) {
    record.erase(key);
  }
  if (record.contains("characterDB_") && record["characterDB_"].is_array()) {
    for (auto& character : record["characterDB_"]) {
      if (character.is_object()) character.erase("rank");
    }
  }
  return record;
}

}  // namespace zark::testing
