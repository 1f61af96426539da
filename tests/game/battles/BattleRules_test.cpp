/*
 * Calls the battle rules directly on plain PlayerData and CharacterDB values, with no running
 * game. The settlement tests compare the returned text and both trophy counts after one call. The
 * draw tests build a generator from a fixed number, draw many times and require the set of results
 * to equal the expected one, so a missing value fails as surely as a stray one. For survival,
 * SurvivalPlacesOf supplies the places from which PlaceChange reads a change and DrawPlace draws.
 */
#include "game/battles/BattleRules.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/state/CharacterDB.h"
#include "game/state/PlayerData.h"
#include "support/CaseName.h"

namespace zark {
namespace {

struct TeamCase {
  const char* name;
  bool victory;
  int32_t trophies;  // the character's, before
  int32_t total;     // the player's, before
  const char* text;
  int32_t trophiesAfter;
  int32_t totalAfter;
};

class TeamSettlement : public ::testing::TestWithParam<TeamCase> {};

// A defeat takes three trophies or as many as the character has, and the player's total loses that
// same amount. With 2 trophies and a total of 50 the text is "-2", leaving 0 and 48.
TEST_P(TeamSettlement, MovesTheCharacterAndTheTotalAlikeAndNeverBelowZero) {
  const TeamCase& c = GetParam();
  PlayerData player;
  player.trophy = c.total;
  CharacterDB character;
  character.countTrophy = c.trophies;
  EXPECT_EQ(SettleTeam(c.victory, player, character), c.text);
  EXPECT_EQ(character.countTrophy, c.trophiesAfter);
  EXPECT_EQ(player.trophy, c.totalAfter);
}

// In the last case each count stops at the limit by itself: the character gains 2 and the total 1,
// while the text still says "+8".
INSTANTIATE_TEST_SUITE_P(Cases, TeamSettlement,
                         ::testing::Values(TeamCase{"DefeatWithTwoTrophiesTakesOnlyThose", false, 2, 50, "-2", 0, 48},
                                           TeamCase{"DefeatWithNoTrophiesTakesNothing", false, 0, 50, "-0", 0, 50},
                                           TeamCase{"DefeatWithExactlyThree", false, 3, 10, "-3", 0, 7},
                                           TeamCase{"DefeatWithPlenty", false, 120, 500, "-3", 117, 497},
                                           TeamCase{"VictoryFromNothing", true, 0, 0, "+8", 8, 8},
                                           TeamCase{"VictoryFromPlenty", true, 120, 500, "+8", 128, 508},
                                           TeamCase{"VictoryAtTheTopOfTheRangeStopsThere", true, INT32_MAX - 2,
                                                    INT32_MAX - 1, "+8", INT32_MAX, INT32_MAX}),
                         zark::testing::CaseName());

struct SurvivalCase {
  const char* name;
  int battleType;
  int place;
  int32_t trophies;
  int32_t total;
  const char* text;
  int32_t trophiesAfter;
  int32_t totalAfter;
};

class SurvivalSettlement : public ::testing::TestWithParam<SurvivalCase> {};

// Unlike a team defeat, the text names the change of the place even when less is taken. Fifth in
// duo with 1 trophy reads "-2", but the character goes from 1 to 0 and the total from 40 to 39.
TEST_P(SurvivalSettlement, FollowsThePlaceAndStopsALossAtTheCharactersTrophies) {
  const SurvivalCase& c = GetParam();
  const SurvivalPlaces* places = SurvivalPlacesOf(c.battleType);
  // Must come before the places are dereferenced, because a type that is not survival gives null.
  ASSERT_NE(places, nullptr);
  PlayerData player;
  player.trophy = c.total;
  CharacterDB character;
  character.countTrophy = c.trophies;
  EXPECT_EQ(SettleSurvival(PlaceChange(*places, c.place), player, character), c.text);
  EXPECT_EQ(character.countTrophy, c.trophiesAfter);
  EXPECT_EQ(player.trophy, c.totalAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, SurvivalSettlement,
                         ::testing::Values(SurvivalCase{"SoloFirst", 8, 1, 10, 40, "+7", 17, 47},
                                           SurvivalCase{"SoloSeventhIsTheLastVictory", 8, 7, 10, 40, "+1", 11, 41},
                                           SurvivalCase{"SoloEighthChangesNothing", 8, 8, 10, 40, "0", 10, 40},
                                           SurvivalCase{"SoloLast", 8, 10, 10, 40, "-2", 8, 38},
                                           SurvivalCase{"SoloNinthWithNoTrophies", 8, 9, 0, 40, "-1", 0, 40},
                                           SurvivalCase{"DuoFirst", 9, 1, 10, 40, "+6", 16, 46},
                                           SurvivalCase{"DuoThird", 9, 3, 10, 40, "+2", 12, 42},
                                           SurvivalCase{"DuoFourthChangesNothing", 9, 4, 10, 40, "0", 10, 40},
                                           SurvivalCase{"DuoFifthWithOneTrophy", 9, 5, 1, 40, "-2", 0, 39},
                                           SurvivalCase{"DuoFifthWithFiveTrophies", 9, 5, 5, 40, "-2", 3, 38}),
                         zark::testing::CaseName());

// The types next to 8 and 9 on both sides are tried, along with -1 and the team type 0. A null
// result is how a caller learns that a type has no places.
TEST(SurvivalPlacesOf, OnlyTheSoloAndDuoTypesSettle) {
  for (int type : {-1, 0, 7, 10, 11}) EXPECT_EQ(SurvivalPlacesOf(type), nullptr) << type;
}

struct PlaceCase {
  const char* name;
  int battleType;
  // Defeats standing before the draw. One is enough to narrow it, and a second narrows it no
  // further: solo gives places 1 to 4 for both.
  int countLoses;
  int lastPlace;  // every place from 1 to this one, and no other
};

class PlaceDraw : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceDraw, CoversItsPlacesAndNoOther) {
  const PlaceCase& c = GetParam();
  engine::Random random(11);
  std::set<int> seen;
  // The places are dereferenced unchecked, so a case here must use type 8 or 9.
  for (int i = 0; i < 2000; ++i) seen.insert(DrawPlace(*SurvivalPlacesOf(c.battleType), c.countLoses, random));
  std::set<int> expected;
  for (int r = 1; r <= c.lastPlace; ++r) expected.insert(r);
  EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaceDraw,
                         ::testing::Values(PlaceCase{"SoloFresh", 8, 0, 10}, PlaceCase{"SoloAfterADefeat", 8, 1, 4},
                                           PlaceCase{"SoloAfterTwoDefeats", 8, 2, 4}, PlaceCase{"DuoFresh", 9, 0, 5},
                                           PlaceCase{"DuoAfterADefeat", 9, 1, 2}),
                         zark::testing::CaseName());

struct LevelCase {
  const char* name;
  int level;
  std::set<int> shown;  // empty: the label is left alone
};

class MadeUpLevels : public ::testing::TestWithParam<LevelCase> {};

// The level moves by at most one and stays within 1 to 11, so 6 gives 5, 6 or 7 while 11 gives 10
// or 11.
TEST_P(MadeUpLevels, StayOneStepFromThePlayersAndWithinTheLevels) {
  const LevelCase& c = GetParam();
  engine::Random random(3);
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) {
    // A level outside the range gives an empty optional, which adds nothing; for 0 and 12 the set
    // therefore stays empty.
    if (auto level = MadeUpLevel(c.level, random)) seen.insert(*level);
  }
  EXPECT_EQ(seen, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, MadeUpLevels,
                         ::testing::Values(LevelCase{"LowestLevel", 1, {1, 2}}, LevelCase{"TopLevel", 11, {10, 11}},
                                           LevelCase{"Between", 6, {5, 6, 7}}, LevelCase{"Second", 2, {1, 2, 3}},
                                           LevelCase{"BelowTheLevels", 0, {}}, LevelCase{"AboveTheLevels", 12, {}}),
                         zark::testing::CaseName());

struct TrophyCase {
  const char* name;
  int32_t trophies;
  // The bounds are 64-bit because a count near the top of the 32-bit range may be exceeded by up
  // to 99.
  int64_t lowest;
  int64_t highest;
};

class MadeUpTrophyCounts : public ::testing::TestWithParam<TrophyCase> {};

// The count is shifted by -100 to +99 and a negative sum loses its sign. For 20 the sums run from
// -80 to 119 and show as 0 to 119; for 0 they run from -100 to 99 and show as 0 to 100.
TEST_P(MadeUpTrophyCounts, LieWithinAHundredAndShowNoSign) {
  const TrophyCase& c = GetParam();
  engine::Random random(5);
  std::set<int64_t> seen;
  // No case has more than 200 possible values, so this many draws leaves about a hundred for each
  // on average, enough to expect the rare ones too.
  for (int i = 0; i < 20000; ++i) seen.insert(MadeUpTrophies(c.trophies, random));
  std::set<int64_t> expected;
  for (int64_t t = c.lowest; t <= c.highest; ++t) expected.insert(t);
  EXPECT_EQ(seen, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MadeUpTrophyCounts,
                         ::testing::Values(TrophyCase{"TwentyFoldsTheNegativeSumsOver", 20, 0, 119},
                                           TrophyCase{"NoneFoldsAtZero", 0, 0, 100},
                                           TrophyCase{"PlentyStaysPositive", 500, 400, 599},
                                           TrophyCase{"TheTopOfTheRangeDoesNotWrap", INT32_MAX,
                                                      int64_t{INT32_MAX} - 100, int64_t{INT32_MAX} + 99}),
                         zark::testing::CaseName());

}  // namespace
}  // namespace zark
