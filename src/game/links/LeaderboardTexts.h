#pragma once

// The language keys of the leaderboard screen.
namespace zark::leaderboardtexts {

inline constexpr const char* kTrophies = "UI_LEADERBOARD_TROPHIES";
inline constexpr const char* kMegaBoxes = "UI_LEADERBOARD_MEGA_BOXES";
inline constexpr const char* kBest = "UI_LEADERBOARD_BEST";
inline constexpr const char* kNone = "UI_LEADERBOARD_NONE";  // a board with no report yet

inline constexpr const char* kAll[] = {kTrophies, kMegaBoxes, kBest, kNone};

}  // namespace zark::leaderboardtexts
