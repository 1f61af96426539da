#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zark {

namespace engine {
class Random;
}
struct CharacterDB;
struct PlayerData;

// The player counts of the two kinds of battle.
inline constexpr int kTeamPlayers = 6;
inline constexpr int kSurvivalPlayers = 10;

// Team battles: a victory's gain and a defeat's loss (never below 0).
inline constexpr int kTeamVictoryTrophies = 8;
inline constexpr int kTeamDefeatTrophies = 3;

// A survival type's places: drawn in [1, places], or in [1, placesAfterDefeat]
// after a survival defeat; place r changes the trophies by 8 - perPlace * r.
struct SurvivalPlaces {
  int battleType;
  int places;
  int placesAfterDefeat;
  int perPlace;
};
inline constexpr SurvivalPlaces kSurvivalPlaces[] = {
    {8, 10, 4, 1},  // solo
    {9, 5, 2, 2},   // duo
};
inline constexpr int kSurvivalBase = 8;

// The places of a survival battle type; nothing for a type that settles nothing.
const SurvivalPlaces* SurvivalPlacesOf(int battleType);
// A finishing place, given the survival defeats since the last victory.
int DrawPlace(const SurvivalPlaces& places, int countLoses, engine::Random& random);
int PlaceChange(const SurvivalPlaces& places, int place);

// Applies a team battle's outcome to the character and the total; returns
// the change text ("+8", "-3", or the capped "-N").
std::string SettleTeam(bool victory, PlayerData& player, CharacterDB& character);
// Applies a survival change; a loss stops at the character's trophies.
// Returns the change text ("+N", or the uncapped "0", "-1", "-2").
std::string SettleSurvival(int change, PlayerData& player, CharacterDB& character);

// The made-up power level shown beside a character at `level`: one off at
// most, kept within 1-11; nothing for a level outside 1-11.
std::optional<int> MadeUpLevel(int level, engine::Random& random);
// The made-up trophies beside a character holding `trophies`: within 100,
// shown without a sign.
int64_t MadeUpTrophies(int32_t trophies, engine::Random& random);

}  // namespace zark
