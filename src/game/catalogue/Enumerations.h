#pragma once

#include <cstddef>
#include <cstdint>

namespace zark {

// Rarity of a catalogue group and of a character record; values 0-6 double
// as the group index, TrophyRoad never occurs as a group.
enum class rarity : int32_t {
  Common = 0,
  Rare = 1,
  SuperRare = 2,
  Epic = 3,
  Mythic = 4,
  Legendary = 5,
  Chromatic = 6,
  TrophyRoad = 7,
};
inline constexpr int kGroupCount = 7;

// A character's role; index into charactersTypes.
enum class typeZarker : int32_t { Destroyer = 0, Tank = 1, Support = 2, Killer = 3, Hybrid = 4 };
inline constexpr int kRoleCount = 5;

// The currency a skin is priced in; index into coinsTypes.
enum class typeMoney : int32_t { coins = 0, gems = 1, starPoints = 2 };
inline constexpr int kCurrencyCount = 3;

// Kind of a trophy-road or pass reward.
enum class TypeValues : int32_t { Coins = 0, PowerPoints = 1, Gems = 2, Zarker = 3, Box = 4, BigBox = 5, MegaBox = 6 };
inline constexpr size_t kRewardTypeCount = 7;

// The game mode of a map entry: 15 members, 0 to 14.
enum class typeGameMode : int32_t {};
inline constexpr int kGameModeCount = 15;

}  // namespace zark
