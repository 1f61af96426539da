#pragma once

#include <cstdint>
#include <string>

namespace zark {

struct PlayerData;

// The scores a doubled minigame reward pays again.
struct MinigameScores {
  int32_t stars = 0;  // minigame 0
  int32_t safe = 0;   // minigame 1
};

// Applies what an ad pays for the request `type` to the record; false (and
// nothing changed) for a request that pays nothing.
bool PayAdRequest(const std::string& type, PlayerData& p, MinigameScores scores);

}  // namespace zark
