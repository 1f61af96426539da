/*
 * Plays whole battles through the running game on BattleFixture and checks what they leave on the
 * result boards, in the player's record, in the sounds and in the log. Outcomes are drawn at
 * random, so a test that needs a certain one plays on until it comes, and a test of a range
 * gathers what it sees in a set and compares that at the end. A battle loop calls
 * PlayUntilResults, reads the board and calls Continue to get back to the main screen before the
 * next battle. Sounds, StoppedSounds and TakeNewLines hand over what has gathered since their last
 * call, so a call whose result is dropped clears the list for the check that follows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>

#include "BattleFixture.h"
#include "game/battles/BattleRules.h"
#include "platform/Platform.h"
#include "support/CaseName.h"

namespace zark {
namespace {

using engine::ChildAt;
using engine::SceneObject;
using parts::BattleBoard;
using parts::PlayerSlot;
using testing::BattleFixture;

// These values serve both as the record's selectedBattleType and as indexes into the controller's
// battlesTypes_, so they must follow the order of that list.
constexpr int kTeamType = 0;
constexpr int kSoloType = 8;
constexpr int kDuoType = 9;
// Enough battles for an even chance to come out both ways many times over.
constexpr int kTries = 200;

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// Reads the digits at the start of the text and stops at the first other character, so "3 of 10"
// gives 3. Text that starts with no number leaves the -1 in place, which falls outside the ranges
// the tests accept. A leading plus sign is not read either: "+8" gives -1.
int Number(const std::string& text) {
  int value = -1;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The place in a survival title ("Place 4" is 4).
int PlaceIn(const std::string& title) { return Number(title.substr(title.find_last_of(' ') + 1)); }

// Returns the children of the list in scene order. Callers depend on that order, since index 0 of
// the player's own side is the player and the rest are made up.
std::vector<SceneObject*> Slots(SceneObject* board, const engine::Part& list) {
  std::vector<SceneObject*> slots;
  SceneObject* from = ChildAt(board, list);
  for (size_t k = 0; k < from->childCount(); ++k) slots.push_back(from->GetChild(k));
  return slots;
}

// --- The team board --------------------------------------------------------

struct TeamBoardCase {
  const char* name;
  bool defeat;       // the outcome to wait for
  int32_t trophies;  // the character's before each battle
  // The text on the board, which names the trophies really taken: a defeat with none left reads
  // "-0".
  const char* change;
  int32_t trophiesAfter;
};

class TeamBoard : public BattleFixture, public ::testing::WithParamInterface<TeamBoardCase> {};

// The outcome cannot be chosen, so battles with the other one are left and played again; the
// checks run once, on the first battle that fits.
TEST_P(TeamBoard, ShowsTheOutcomeTheMarkerAndThePlayerAndMovesTheRecord) {
  const TeamBoardCase& c = GetParam();
  const PlayerData& player = record();
  SceneObject* board = Board(false);
  for (int i = 0; i < kTries; ++i) {
    // Both counts are set again before each battle because a skipped battle has moved them too.
    // For a defeat with 2 trophies the character ends at 0 and the record at 500 + (0 - 2) = 498.
    selected().countTrophy = c.trophies;
    record().trophy = 500;
    ASSERT_TRUE(PlayUntilResults(kTeamType));
    const bool defeat = TextAt(board, BattleBoard::title) == controller().phrases[3];
    if (defeat != c.defeat) {
      Continue();
      continue;
    }
    EXPECT_TRUE(board->activeSelf());
    EXPECT_FALSE(Board(true)->activeSelf());
    // The outcome was told apart by the defeat phrase alone, so this also proves that a victory
    // carries its own phrase and not just some other text.
    EXPECT_EQ(TextAt(board, BattleBoard::title), controller().phrases[c.defeat ? 3 : 2]);
    EXPECT_EQ(ChildAt(board, BattleBoard::title)->text->color,
              c.defeat ? battles().defeatColour : battles().victoryColour);
    EXPECT_EQ(TextAt(board, BattleBoard::change), c.change);
    EXPECT_EQ(selected().countTrophy, c.trophiesAfter);
    EXPECT_EQ(player.trophy, 500 + (c.trophiesAfter - c.trophies));
    // One best-player marker, on the winning side.
    int ownMarks = 0, theirMarks = 0;
    for (SceneObject* slot : Slots(board, BattleBoard::slots))
      ownMarks += ChildAt(slot, PlayerSlot::best)->activeSelf();
    for (SceneObject* slot : Slots(board, BattleBoard::opponents)) {
      theirMarks += ChildAt(slot, PlayerSlot::best)->activeSelf();
    }
    EXPECT_EQ(ownMarks, c.defeat ? 0 : 1);
    EXPECT_EQ(theirMarks, c.defeat ? 1 : 0);
    // The first slot is the player, with the trophies held before the battle.
    SceneObject* own = Slots(board, BattleBoard::slots)[0];
    EXPECT_EQ(TextAt(own, PlayerSlot::nick), player.account_nick);
    EXPECT_EQ(TextAt(own, PlayerSlot::trophies), std::to_string(c.trophies));
    EXPECT_EQ(TextAt(own, PlayerSlot::level), std::to_string(selected().nowStrength));
    EXPECT_EQ(TextAt(board, BattleBoard::typeName), controller().battlesTypes_[kTeamType].nameBattleType);
    return;
  }
  FAIL() << "no battle ended as wanted";
}

INSTANTIATE_TEST_SUITE_P(Cases, TeamBoard,
                         ::testing::Values(TeamBoardCase{"DefeatWithTwoTrophies", true, 2, "-2", 0},
                                           TeamBoardCase{"DefeatWithNoTrophies", true, 0, "-0", 0},
                                           TeamBoardCase{"DefeatWithPlenty", true, 40, "-3", 37},
                                           TeamBoardCase{"VictoryFromNothing", false, 0, "+8", 8},
                                           TeamBoardCase{"VictoryFromPlenty", false, 40, "+8", 48}),
                         zark::testing::CaseName());

// --- The survival rule after a defeat --------------------------------------

struct AfterDefeatCase {
  const char* name;
  int battleType;
  // After a defeat the draw is held to places 1 up to this one, all of which win trophies.
  int lastPlaceAfterDefeat;
};

class AfterASurvivalDefeat : public BattleFixture, public ::testing::WithParamInterface<AfterDefeatCase> {};

// Plays one unbroken run of battles, since the rule under test links each battle to the one before
// it.
TEST_P(AfterASurvivalDefeat, TheNextSurvivalBattleIsAlwaysWon) {
  const AfterDefeatCase& c = GetParam();
  SceneObject* board = Board(true);
  bool lastWasDefeat = false;
  std::set<int> placesAfterDefeat;
  for (int i = 0; i < kTries; ++i) {
    selected().countTrophy = 50;
    ASSERT_TRUE(PlayUntilResults(c.battleType));
    const int place = PlaceIn(TextAt(board, BattleBoard::title));
    const std::string change = TextAt(board, BattleBoard::change);
    // Still speaks of the previous battle here; it is updated for this one only after the check.
    if (lastWasDefeat) {
      placesAfterDefeat.insert(place);
      EXPECT_EQ(change[0], '+') << "battle " << i << ", place " << place;
    }
    // A change of "0", as for eighth place in solo, has no plus sign and so counts as a defeat.
    lastWasDefeat = change[0] != '+';
    Continue();
  }
  // The sets must be equal, so the test fails both when a place beyond the limit turns up and when
  // a permitted one never does. For solo that means 1, 2, 3 and 4 must each have followed a
  // defeat.
  std::set<int> expected;
  for (int r = 1; r <= c.lastPlaceAfterDefeat; ++r) expected.insert(r);
  EXPECT_EQ(placesAfterDefeat, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, AfterASurvivalDefeat,
                         ::testing::Values(AfterDefeatCase{"Solo", kSoloType, 4}, AfterDefeatCase{"Duo", kDuoType, 2}),
                         zark::testing::CaseName());

// A place is coloured as the team board colours the outcome it is: only a
// place that wins trophies reads as a victory.
class SurvivalTitle : public BattleFixture, public ::testing::WithParamInterface<AfterDefeatCase> {
 protected:
  // The title colours of a team victory and defeat, from real battles.
  std::pair<engine::Color, engine::Color> TeamColours() {
    std::optional<engine::Color> victory, defeat;
    // The battle is played inside the loop condition, after the test for both colours, so no
    // further battle starts once both are known. A battle that does not reach its results ends the
    // loop as well.
    for (int i = 0; i < kTries && !(victory && defeat) && PlayUntilResults(kTeamType); ++i) {
      SceneObject* title = ChildAt(Board(false), BattleBoard::title);
      (title->text->text == controller().phrases[3] ? defeat : victory) = title->text->color;
      Continue();
    }
    // If one outcome never came, value() throws and the test fails here instead of comparing with
    // a colour that was not seen.
    return {victory.value(), defeat.value()};
  }
};

TEST_P(SurvivalTitle, TakesTheVictoryColourOnlyForAPlaceThatWinsTrophies) {
  const auto [victory, defeat] = TeamColours();
  // If the two colours were equal, the comparison below would pass whatever the title showed.
  ASSERT_NE(victory, defeat);
  SceneObject* board = Board(true);
  std::set<bool> seen;
  for (int i = 0; i < kTries; ++i) {
    selected().countTrophy = 50;
    ASSERT_TRUE(PlayUntilResults(GetParam().battleType));
    const bool won = TextAt(board, BattleBoard::change)[0] == '+';
    seen.insert(won);
    EXPECT_EQ(ChildAt(board, BattleBoard::title)->text->color, won ? victory : defeat)
        << TextAt(board, BattleBoard::title) << " " << TextAt(board, BattleBoard::change);
    Continue();
  }
  // Without both outcomes, one half of the colour rule would have gone untested.
  EXPECT_EQ(seen.size(), 2u) << "both a win and a loss";
}

INSTANTIATE_TEST_SUITE_P(Cases, SurvivalTitle,
                         ::testing::Values(AfterDefeatCase{"Solo", kSoloType, 4}, AfterDefeatCase{"Duo", kDuoType, 2}),
                         zark::testing::CaseName());

class Battles : public BattleFixture {};

TEST_F(Battles, SoloEighthIsADefeatWithItsMusicAndJingleAndTheNextEndsInTheFirstFour) {
  SceneObject* board = Board(true);
  for (int i = 0; i < kTries; ++i) {
    selected().countTrophy = 50;
    // Drops the sounds of earlier battles, so that the list read below belongs to this one.
    Sounds();
    ASSERT_TRUE(PlayUntilResults(kSoloType));
    if (PlaceIn(TextAt(board, BattleBoard::title)) != 8) {
      Continue();
      continue;
    }
    EXPECT_EQ(TextAt(board, BattleBoard::change), "0");
    EXPECT_EQ(selected().countTrophy, 50);
    // Kept in a variable because reading the sounds empties the list, and two checks need it.
    std::vector<std::string> sounds = Sounds();
    EXPECT_TRUE(Contains(sounds, "sound/battle/lose_music.wav"));
    // The music starts with the result screen but the jingle follows a little later: it must be
    // missing now and present after another 0.6 seconds.
    EXPECT_FALSE(Contains(sounds, "sound/battle/lose.wav"));
    engine().Advance(0.6);
    EXPECT_TRUE(Contains(Sounds(), "sound/battle/lose.wav"));
    // The next battle must follow directly, as the eighth place just drawn is the defeat that
    // narrows the coming draw to places 1 to 4.
    Continue();
    ASSERT_TRUE(PlayUntilResults(kSoloType));
    EXPECT_LE(PlaceIn(TextAt(board, BattleBoard::title)), 4);
    EXPECT_EQ(TextAt(board, BattleBoard::change)[0], '+');
    return;
  }
  FAIL() << "no solo battle ended eighth";
}

TEST_F(Battles, TeamBattlesLeaveTheSurvivalDefeatStanding) {
  // A survival defeat, then team battles, then survival again: still won.
  SceneObject* board = Board(true);
  for (int i = 0; i < kTries; ++i) {
    selected().countTrophy = 50;
    ASSERT_TRUE(PlayUntilResults(kDuoType));
    const bool defeat = TextAt(board, BattleBoard::change)[0] != '+';
    Continue();
    if (!defeat) continue;
    // Five team battles, whatever their outcomes, must neither clear nor use up the defeat. If one
    // did, the duo draw could again reach places 3 to 5.
    for (int k = 0; k < 5; ++k) {
      ASSERT_TRUE(PlayUntilResults(kTeamType));
      Continue();
    }
    ASSERT_TRUE(PlayUntilResults(kDuoType));
    EXPECT_LE(PlaceIn(TextAt(board, BattleBoard::title)), 2);
    return;
  }
  FAIL() << "no duo battle was lost";
}

// --- The made-up players ---------------------------------------------------

struct MadeUpCase {
  const char* name;
  int battleType;
  int32_t level;
  int32_t trophies;
  // Each level in this range has to turn up over the battles, while the trophy bounds below are
  // only limits that need not be reached.
  int lowestLevel, highestLevel;
  int lowestTrophies, highestTrophies;
};

class MadeUpPlayers : public BattleFixture, public ::testing::WithParamInterface<MadeUpCase> {};

TEST_P(MadeUpPlayers, ShowLevelsAndTrophiesCloseToThePlayersAndKnownNicknames) {
  const MadeUpCase& c = GetParam();
  const bool survival = c.battleType == kSoloType;
  SceneObject* board = Board(survival);
  const std::set<std::string> nicks(controller().nicks.begin(), controller().nicks.end());
  std::set<int> levels;
  // The starting values lie outside any real count, so the first slot read replaces both.
  int lowestTrophies = INT32_MAX, highestTrophies = -1;
  for (int i = 0; i < 20; ++i) {
    // Set again for each battle, because a settlement changes the trophies from which the made-up
    // counts are derived.
    selected().nowStrength = c.level;
    selected().countTrophy = c.trophies;
    ASSERT_TRUE(PlayUntilResults(c.battleType));
    std::vector<SceneObject*> slots = Slots(board, BattleBoard::slots);
    // The opponents go behind the player's own side, so the player stays at index 0 and the loop
    // below can skip that one slot. The survival board has a single list.
    if (!survival) {
      for (SceneObject* s : Slots(board, BattleBoard::opponents)) slots.push_back(s);
    }
    for (size_t k = 1; k < slots.size(); ++k) {
      levels.insert(Number(TextAt(slots[k], PlayerSlot::level)));
      // Text without a number reads as -1 and a shown minus sign gives a negative value; both then
      // fail the lower bound, which is never below 0.
      const int shown = Number(TextAt(slots[k], PlayerSlot::trophies));
      lowestTrophies = std::min(lowestTrophies, shown);
      highestTrophies = std::max(highestTrophies, shown);
      EXPECT_TRUE(nicks.count(TextAt(slots[k], PlayerSlot::nick))) << TextAt(slots[k], PlayerSlot::nick);
      EXPECT_EQ(TextAt(slots[k], PlayerSlot::levelCaption), controller().Text("LEVEL"));
    }
    Continue();
  }
  std::set<int> expected;
  for (int l = c.lowestLevel; l <= c.highestLevel; ++l) expected.insert(l);
  EXPECT_EQ(levels, expected);
  EXPECT_GE(lowestTrophies, c.lowestTrophies);
  EXPECT_LE(highestTrophies, c.highestTrophies);
}

INSTANTIATE_TEST_SUITE_P(Cases, MadeUpPlayers,
                         ::testing::Values(MadeUpCase{"TeamAtTheTopLevel", kTeamType, 11, 300, 10, 11, 200, 399},
                                           MadeUpCase{"TeamAtTheLowestLevel", kTeamType, 1, 300, 1, 2, 200, 399},
                                           MadeUpCase{"SurvivalAtTheTopLevel", kSoloType, 11, 20, 10, 11, 0, 119},
                                           MadeUpCase{"SurvivalAtTheLowestLevelWithTwentyTrophies", kSoloType, 1, 20, 1,
                                                      2, 0, 119}),
                         zark::testing::CaseName());

// --- The search --------------------------------------------------------------

struct SearchCase {
  const char* name;
  int battleType;
  // The count on the line as soon as the search opens, before any time has passed.
  int firstCount;
  std::set<int> steps;  // what a tick may add when it does not fill the lobby
};

class Search : public BattleFixture, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(Search, CountsUpEveryQuarterSecondUntilTheLobbyIsFull) {
  const SearchCase& c = GetParam();
  const int full = controller().battlesTypes_[static_cast<size_t>(c.battleType)].maxPlayers;
  const std::string prefix = controller().phrases[5] + " ";
  const std::string suffix = " " + controller().phrases[0] + " " + std::to_string(full);
  // Reads the number between the two phrases, after checking the text around it. It uses EXPECT
  // because ASSERT returns without a value, which a lambda that returns a number does not allow.
  auto count = [&] {
    const std::string line = battles().nowSearching->text->text;
    EXPECT_TRUE(line.starts_with(prefix) && line.ends_with(suffix)) << line;
    return Number(line.substr(prefix.size()));
  };
  std::set<int> stepsSeen;
  for (int i = 0; i < 40; ++i) {
    record().selectedBattleType = c.battleType;
    Tap("Canvas/MainPanel/PlayButton");
    EXPECT_TRUE(battles().battlePanel->activeSelf());
    EXPECT_FALSE(Find("Canvas/MainPanel")->activeSelf());
    int before = count();
    EXPECT_EQ(before, c.firstCount);
    while (before < full) {
      engine().Advance(0.25);
      const int now = count();
      // The tick that fills the lobby is left out, because its step depends on how many places
      // were still free. With one place left, a team search can add only 1 even where 2 was
      // possible.
      if (now < full) {
        EXPECT_TRUE(c.steps.count(now - before)) << before << " to " << now;
        stepsSeen.insert(now - before);
      }
      before = now;
    }
    // The panels change on the very tick that fills the lobby; the simulation then gives way to
    // the results within 0.6 seconds.
    EXPECT_FALSE(battles().battlePanel->activeSelf());
    EXPECT_TRUE(battles().battleSimulationPanel->activeSelf());
    engine().Advance(0.6);
    EXPECT_TRUE(battles().battleResultsPanel->activeSelf());
    EXPECT_FALSE(battles().battleSimulationPanel->activeSelf());
    Continue();
  }
  // Over the 40 searches each permitted step must have occurred, so a team search that only ever
  // added 1 would fail.
  EXPECT_EQ(stepsSeen, c.steps);
}

INSTANTIATE_TEST_SUITE_P(Cases, Search,
                         ::testing::Values(SearchCase{"Team", kTeamType, 1, {1, 2}},
                                           SearchCase{"Survival", kSoloType, 2, {2}}),
                         zark::testing::CaseName());

TEST_F(Battles, CancellingTheSearchReturnsToTheMainScreenAndNoBattleFollows) {
  const int32_t trophies = selected().countTrophy;
  record().selectedBattleType = kTeamType;
  Tap("Canvas/MainPanel/PlayButton");
  // Drops the sound that opened the search, so that the click is the one sound left to find.
  Sounds();
  Tap("Canvas/BattlePanel/Cancel");
  EXPECT_EQ(Sounds(), std::vector<std::string>{"sound/ui/click.wav"});
  // Twenty ticks of a quarter second: a search still running would have added at least 20 players
  // or filled its lobby by then.
  engine().Advance(5.0);
  EXPECT_TRUE(Find("Canvas/MainPanel")->activeSelf());
  EXPECT_FALSE(battles().battlePanel->activeSelf());
  EXPECT_FALSE(battles().battleSimulationPanel->activeSelf());
  EXPECT_FALSE(battles().battleResultsPanel->activeSelf());
  EXPECT_EQ(selected().countTrophy, trophies);
  EXPECT_TRUE(Sounds().empty());
}

// The search starts with a sound that no other source of the scene plays.
TEST_F(Battles, TheSearchPlaysASoundOfItsOwn) {
  record().selectedBattleType = kTeamType;
  Sounds();
  Tap("Canvas/MainPanel/PlayButton");
  const std::vector<std::string> played = Sounds();
  // Stops the test here if nothing played, since the first entry is read below.
  ASSERT_EQ(played.size(), 1u);
  std::vector<const engine::SceneObject*> sharing;
  // Walks the whole scene and gathers the objects that hold the played clip. A lambda cannot call
  // itself by name, so it is handed to itself as self, and the stated void return type is what
  // lets the inner call compile.
  const auto visit = [&](const auto& self, const engine::SceneObject& o) -> void {
    if (o.audio && o.audio->clip == played[0]) sharing.push_back(&o);
    for (const auto& child : o.children()) self(self, *child);
  };
  visit(visit, engine().scene.root());
  ASSERT_EQ(sharing.size(), 1u) << played[0];
  EXPECT_EQ(sharing[0]->name, "SearchMatch");
}

// The result screen is up and its jingle still to come, so the one second that follows would be
// long enough to hear it if cancelling had left it waiting.
TEST_F(Battles, CancellingStopsAPendingJingle) {
  ASSERT_TRUE(PlayUntilResults(kTeamType));
  Sounds();
  battles().CancelBattle();
  engine().Advance(1.0);
  const std::vector<std::string> sounds = Sounds();
  EXPECT_FALSE(Contains(sounds, "sound/battle/win.wav"));
  EXPECT_FALSE(Contains(sounds, "sound/battle/lose.wav"));
}

TEST_F(Battles, EverySettlementRefreshesTheHeadUpDisplay) {
  ASSERT_TRUE(PlayUntilResults(kTeamType));
  EXPECT_EQ(Find("Canvas/MainPanel/TopBar/ProfileButton/Trophies/Value")->text->text, std::to_string(record().trophy));
  // A find result of 0 means that the text begins with the count; whatever follows it is not
  // checked.
  EXPECT_EQ(
      Find("Canvas/MainPanel/Character/Rank/ValueTrophy")->text->text.find(std::to_string(selected().countTrophy)), 0u);
}

// --- Leaving the result screen -------------------------------------------------

struct AdCase {
  const char* name;
  int battles;
  bool prepares;  // "adsCache" when this battle's result screen is left
  int shown;      // interstitials shown by then
};

class AdsAfterBattles : public BattleFixture, public ::testing::WithParamInterface<AdCase> {};

TEST_P(AdsAfterBattles, ArePreparedAfterTheFifthAndShownAfterTheFifteenth) {
  const AdCase& c = GetParam();
  int shown = 0;
  // Adds up over several batches, because each call to TakeNewLines returns only the lines written
  // since the last.
  auto countShown = [&](const std::vector<std::string>& lines) {
    shown += static_cast<int>(std::count(lines.begin(), lines.end(), "Interstitial opened"));
  };
  for (int i = 1; i <= c.battles; ++i) {
    ASSERT_TRUE(PlayUntilResults(kTeamType));
    // Taken before leaving the screen, so that the next batch holds only what Continue wrote.
    // Shown ads in this batch still have to be counted, or the total would come out short.
    countShown(engine().log.TakeNewLines());
    Sounds();
    StoppedSounds();
    Continue();
    const auto lines = engine().log.TakeNewLines();
    countShown(lines);
    // Earlier battles only bring the game to this count; the sounds and the cache line are checked
    // for the last one.
    if (i == c.battles) {
      EXPECT_EQ(Contains(lines, "adsCache"), c.prepares);
      const std::vector<std::string> sounds = Sounds();
      EXPECT_TRUE(Contains(sounds, "sound/ui/click.wav"));
      EXPECT_TRUE(Contains(sounds, "sound/battle/after_match.wav"));
      // The result music ends with the result screen, whichever of the two played.
      EXPECT_EQ(StoppedSounds(),
                (std::vector<std::string>{"sound/battle/win_music.wav", "sound/battle/lose_music.wav"}));
    }
    EXPECT_TRUE(Find("Canvas/MainPanel")->activeSelf());
    EXPECT_FALSE(battles().battleResultsPanel->activeSelf());
  }
  // The network tells of a shown ad from its own thread, on a later frame.
  engine().Advance(0.1);
  countShown(engine().log.TakeNewLines());
  EXPECT_EQ(shown, c.shown);
}

// The cases describe a count that starts again after fifteen: battle 20 prepares as battle 5 does,
// and battle 30 shows the second ad as battle 15 showed the first. The neighbours 4, 6, 14 and 16
// catch a step that comes one battle early or late.
INSTANTIATE_TEST_SUITE_P(Cases, AdsAfterBattles,
                         ::testing::Values(AdCase{"Fourth", 4, false, 0}, AdCase{"Fifth", 5, true, 0},
                                           AdCase{"Sixth", 6, false, 0}, AdCase{"Fourteenth", 14, false, 0},
                                           AdCase{"Fifteenth", 15, false, 1}, AdCase{"Sixteenth", 16, false, 1},
                                           AdCase{"TwentiethPreparesAgain", 20, true, 1},
                                           AdCase{"ThirtiethShowsAgain", 30, false, 2}),
                         zark::testing::CaseName());

}  // namespace
}  // namespace zark
