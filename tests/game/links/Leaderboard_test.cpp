/*
 * Presses the leaderboard button of a fully started game and checks what each press leaves behind:
 * the reports kept on the device, the targets a loopback server received, the log and the labels
 * of the leaderboard panel. The Game helper writes the board ids and the report address into the
 * settings, starts the game, and then turns one press into a record change, a controller call and
 * one frame. Each test has a temporary folder of its own, and sharing one folder between two games
 * stands for a restart. Refused addresses, a malformed board id and a failing server are checked
 * to leave local score keeping intact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/http/LoopbackServer.h"
#include "game/links/LeaderboardScreen.h"
#include "game/startup/Controller.h"
#include "support/CaseName.h"
#include "support/TestGame.h"

namespace zark {
namespace {

using testing::LoopbackServer;
using testing::TempDir;
using testing::TestGame;

// Both ids are exactly 18 characters long, the length that the board id check at the end of these
// tests demands; a shorter one would not be reported.
constexpr const char* kTrophyBoard = "CgkIzarkbox0trophy";
constexpr const char* kMegaBoxBoard = "CgkIzarkbox0megabx";

// A started game whose scores also go to `reportUrl` (none: kept locally only).
struct Game {
  // The settings are filled in before Start, so that the start-up code already finds the board ids
  // and the address, which it may have to refuse.
  Game(const std::string& dir, const std::string& reportUrl) : game(dir) {
    auto& settings = game.engine().settings;
    settings.Set("leaderboardTrophies", kTrophyBoard);
    settings.Set("leaderboardMegaBoxes", kMegaBoxBoard);
    settings.Set("leaderboardReportUrl", reportUrl);
    game.Start();
  }
  Controller& controller() { return game.game().controller(); }
  platform::GamesServices& services() { return game.session().platform().gamesServices; }
  // An empty path gives the panel itself; "Trophies/Best" gives
  // Canvas/LeaderboardPanel/Trophies/Best.
  engine::SceneObject* Label(const std::string& path) {
    return game.engine().scene.Find(path.empty() ? "Canvas/LeaderboardPanel" : "Canvas/LeaderboardPanel/" + path);
  }
  // Overwrites the two scores in the record instead of playing for them, then makes the call that
  // reports both.
  void Press(int32_t trophies, int32_t megaBoxes) {
    game.record().trophy = trophies;
    game.record().openedMegaCases = megaBoxes;
    controller().CheckLeaderBoardScore();
    game.engine().Advance(engine::Engine::kFrameSeconds);  // the reports' replies land
  }
  TestGame game;
};

TEST(Leaderboards, TheButtonWithNoTrophiesAndNoMegaBoxReportsBothZerosLocallyAndToTheServer) {
  TempDir dir;
  LoopbackServer server(LoopbackServer::Mode::Ok);
  Game g(dir.path(), server.Url("/scores"));
  EXPECT_TRUE(g.services().signedIn());
  g.Press(0, 0);
  for (const char* board : {kTrophyBoard, kMegaBoxBoard}) {
    // Exactly one report per board shows that a score of zero is reported as well, not skipped as
    // if there were nothing to tell.
    auto reports = g.services().Reports(board);
    ASSERT_EQ(reports.size(), 1u) << board;
    EXPECT_EQ(reports[0].score, 0) << board;
  }
  // Each report travels on its own; they may arrive in either order.
  std::vector<std::string> received = server.targets();
  // Sorting removes the arrival order. The two ids first differ after "CgkIzarkbox0", where "m"
  // sorts before "t", so the mega box target is expected first.
  std::sort(received.begin(), received.end());
  EXPECT_EQ(received, (std::vector<std::string>{std::string("/scores?leaderboard=") + kMegaBoxBoard + "&score=0",
                                                std::string("/scores?leaderboard=") + kTrophyBoard + "&score=0"}));
  EXPECT_TRUE(g.Label("")->activeSelf());
  EXPECT_EQ(g.Label("Trophies/Best")->text->text, "Best: 0");
  EXPECT_EQ(g.Label("MegaBoxes/Best")->text->text, "Best: 0");
  EXPECT_EQ(g.Label("MegaBoxes/Recent/0/Score")->text->text, "0");
  // One press makes one report, so row 0 is filled and row 1 stays hidden.
  EXPECT_FALSE(g.Label("MegaBoxes/Recent/1")->activeSelf());
}

// A report the server refuses is only logged; it is kept on the device all the same.
TEST(Leaderboards, AFailedReportIsLoggedAndKeptLocally) {
  TempDir dir;
  LoopbackServer server(LoopbackServer::Mode::ServerError);
  Game g(dir.path(), server.Url("/scores"));
  g.Press(120, 3);
  // The logged address runs straight from the path to "failed", so the query with the board id and
  // score is not part of it.
  EXPECT_TRUE(g.game.engine().log.Contains("A score report to 127.0.0.1/scores failed: HTTP status 500"));
  EXPECT_EQ(g.services().Best(kTrophyBoard)->score, 120);
  EXPECT_EQ(g.services().Best(kMegaBoxBoard)->score, 3);
}

// Every report stays, across restarts: the screen shows the best one and
// the latest first.
TEST(Leaderboards, ReportsAreKeptAcrossRestartsAndListedNewestFirst) {
  TempDir dir;
  {
    // The inner scope quits and destroys the first game before a second one opens the same folder,
    // so the older scores must come from what was stored there.
    Game g(dir.path(), "");
    g.Press(300, 2);
    g.game.game().Quit();
  }
  Game g(dir.path(), "");
  g.Press(170, 5);
  EXPECT_EQ(g.services().Reports(kTrophyBoard).size(), 2u);
  // The best and the newest differ on purpose: 300 comes from the first run and 170 from the
  // second, so a screen that showed the latest score as the best would fail.
  EXPECT_EQ(g.Label("Trophies/Best")->text->text, "Best: 300");
  EXPECT_EQ(g.Label("Trophies/Recent/0/Score")->text->text, "170");
  EXPECT_EQ(g.Label("Trophies/Recent/1/Score")->text->text, "300");
  EXPECT_EQ(g.Label("MegaBoxes/Best")->text->text, "Best: 5");
  EXPECT_FALSE(g.Label("Trophies/Recent/0/Date")->text->text.empty());
}

struct AddressCase {
  const char* name;
  const char* url;
};

class ReportAddress : public ::testing::TestWithParam<AddressCase> {};

// Only HTTPS (or plain HTTP to this machine) receives reports; another
// address is logged once, by host and path, and the scores stay local.
TEST_P(ReportAddress, ThatIsNotSecureIsRefusedAtTheStart) {
  TempDir dir;
  Game g(dir.path(), GetParam().url);
  g.Press(10, 1);
  EXPECT_TRUE(g.game.engine().log.Contains("Scores are kept on this device only"));
  // Both case addresses carry "key=secret" in their query, so this fails if the full address is
  // ever logged.
  EXPECT_FALSE(g.game.engine().log.Contains("secret"));
  EXPECT_EQ(g.services().Best(kTrophyBoard)->score, 10);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportAddress,
                         ::testing::Values(AddressCase{"PlainHttpElsewhere", "http://scores.example/post?key=secret"},
                                           AddressCase{"NotAWebAddress", "ftp://scores.example/?key=secret"}),
                         zark::testing::CaseName());

TEST(Leaderboards, ABoardIdThatIsNotEighteenCharactersIsNamedAndNotReported) {
  TempDir dir;
  // Uses TestGame directly, because the Game helper would set two well-formed ids and start at
  // once.
  TestGame game(dir.path());
  game.engine().settings.Set("leaderboardTrophies", "short");
  game.engine().settings.Set("leaderboardMegaBoxes", kMegaBoxBoard);
  game.Start();
  game.game().controller().CheckLeaderBoardScore();
  EXPECT_TRUE(game.engine().log.Contains("The setting leaderboardTrophies is not a leaderboard id of 18 characters"));
  // The log names the setting but does not repeat its value.
  EXPECT_FALSE(game.engine().log.Contains("short"));
  EXPECT_TRUE(game.session().platform().gamesServices.Reports("short").empty());
  // A bad id for one board does not hold back the other board's report.
  EXPECT_EQ(game.session().platform().gamesServices.Reports(kMegaBoxBoard).size(), 1u);
}

}  // namespace
}  // namespace zark
