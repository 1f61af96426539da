/*
 * Works out the made-up results of battles and applies them to the records passed in. A survival
 * battle goes from its row of places to a drawn place, then to a trophy change, then to
 * settlement, while a team battle settles straight from victory or defeat. Both settlements move
 * the character's trophies and the player's total together and return the text for the board.
 */
#include "game/battles/BattleRules.h"

#include <cstdlib>

#include "engine/core/Random.h"
#include "game/state/CharacterDB.h"
#include "game/state/PlayerData.h"
#include "game/state/SaturatingAdd.h"

namespace zark {

namespace {
constexpr int kLowestLevel = 1;
constexpr int kTopLevel = 11;
constexpr int kTrophySpread = 100;

// Takes up to `loss` trophies from the character, and as many from the total.
void TakeTrophies(int32_t loss, PlayerData& player, CharacterDB& character) {
  // The loss is capped before either count moves, so both drop by the same amount: 2 trophies
  // against a loss of 3 take 2 from each.
  const int32_t taken = character.countTrophy < loss ? character.countTrophy : loss;
  SaturatingAdd(player.trophy, -static_cast<int64_t>(taken));
  SaturatingAdd(character.countTrophy, -static_cast<int64_t>(taken));
}

void GiveTrophies(int32_t gain, PlayerData& player, CharacterDB& character) {
  SaturatingAdd(character.countTrophy, gain);
  SaturatingAdd(player.trophy, gain);
}
}  // namespace

const SurvivalPlaces* SurvivalPlacesOf(int battleType) {
  for (const SurvivalPlaces& places : kSurvivalPlaces) {
    if (places.battleType == battleType) return &places;
  }
  return nullptr;
}

int DrawPlace(const SurvivalPlaces& places, int countLoses, engine::Random& random) {
  // One defeat is enough to narrow the draw to places that gain: solo places 1-4 give +7 to +4,
  // duo places 1-2 give +6 and +4.
  const int last = countLoses >= 1 ? places.placesAfterDefeat : places.places;
  return random.Range(1, last + 1);
}

int PlaceChange(const SurvivalPlaces& places, int place) { return kSurvivalBase - places.perPlace * place; }

std::string SettleTeam(bool victory, PlayerData& player, CharacterDB& character) {
  if (victory) {
    GiveTrophies(kTeamVictoryTrophies, player, character);
    return "+" + std::to_string(kTeamVictoryTrophies);
  }
  // The text names what was taken: all of it when the character held less.
  const int32_t taken = character.countTrophy >= kTeamDefeatTrophies ? kTeamDefeatTrophies : character.countTrophy;
  // Must follow the working out of `taken`, since this lowers the count that caps the text.
  TakeTrophies(kTeamDefeatTrophies, player, character);
  return "-" + std::to_string(taken);
}

std::string SettleSurvival(int change, PlayerData& player, CharacterDB& character) {
  if (change >= 1) {
    GiveTrophies(change, player, character);
    return "+" + std::to_string(change);
  }
  // A change of 0 also comes here, takes nothing and reads "0".
  TakeTrophies(-change, player, character);
  return std::to_string(change);
}

std::optional<int> MadeUpLevel(int level, engine::Random& random) {
  if (level < kLowestLevel || level > kTopLevel) return std::nullopt;
  // The ends of the scale drop the step that would leave it: level 1 gives 1 or 2, level 11 gives
  // 10 or 11, level 5 gives 4 to 6.
  const int lowest = level == kLowestLevel ? 0 : -1;
  const int highest = level == kTopLevel ? 0 : 1;
  return level + random.Range(lowest, highest + 1);
}

int64_t MadeUpTrophies(int32_t trophies, engine::Random& random) {
  // Few trophies can go below zero, and the sign is then dropped: 30 with a draw of -80 shows 50.
  return std::llabs(static_cast<int64_t>(trophies) + random.Range(-kTrophySpread, kTrophySpread));
}

}  // namespace zark
