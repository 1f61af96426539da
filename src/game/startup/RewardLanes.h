#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/catalogue/CatalogueRecords.h"

namespace zark {

// A track's tables read and written at a stage or level that came from a
// card's name: out of range reads as nothing and writes nowhere.

inline const TrophyRoadItems* RewardAt(const std::vector<TrophyRoadItems>& lane, int32_t level) {
  return level >= 0 && static_cast<size_t>(level) < lane.size() ? &lane[static_cast<size_t>(level)] : nullptr;
}

inline bool IsClaimed(const std::vector<bool>& claimed, int32_t level) {
  return level >= 0 && static_cast<size_t>(level) < claimed.size() && claimed[static_cast<size_t>(level)];
}

inline void MarkClaimed(std::vector<bool>& claimed, int32_t level) {
  if (level >= 0 && static_cast<size_t>(level) < claimed.size()) claimed[static_cast<size_t>(level)] = true;
}

// Takes the first entry `stage` off the list of stages waiting, when listed.
inline void TakeOffWaiting(std::vector<int32_t>& waiting, int32_t stage) {
  if (auto it = std::find(waiting.begin(), waiting.end(), stage); it != waiting.end()) waiting.erase(it);
}

}  // namespace zark
