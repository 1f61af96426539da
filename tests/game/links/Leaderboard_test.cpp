#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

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
    auto reports = g.services().Reports(board);
    ASSERT_EQ(reports.size(), 1u) << board;
    EXPECT_EQ(reports[0].score, 0) << board;
  }
  g.game.engine().Advance(engine::Engine::kFrameSeconds);  // one after the other
  EXPECT_EQ(server.targets(),
            (std::vector<std::string>{std::string("/scores?leaderboard=") + kTrophyBoard + "&score=0",
                                      std::string("/scores?leaderboard=") + kMegaBoxBoard + "&score=0"}));
  EXPECT_TRUE(g.Label("")->activeSelf());
  EXPECT_EQ(g.Label("Trophies/Best")->text->text, "Best: 0");
  EXPECT_EQ(g.Label("MegaBoxes/Best")->text->text, "Best: 0");
  EXPECT_EQ(g.Label("MegaBoxes/Scores/0/Score")->text->text, "0");
  EXPECT_FALSE(g.Label("MegaBoxes/Scores/1")->activeSelf());
}

// The gear menu's entry and the bonuses card both report and open the boards.
TEST(Leaderboards, BothButtonsOpenTheBoards) {
  for (const char* menu : {"OpenSettingsMenu", "OpenBonuses"}) {
    TempDir dir;
    Game g(dir.path(), "");
    g.game.engine().scene.Invoke("PanelsController", "ChangePanel", {menu, nullptr});
    g.game.record().trophy = 77;
    const std::string button = menu == std::string("OpenBonuses") ? "Canvas/bonusesPanel/Leaderboards"
                                                                  : "Canvas/settingsMenu/Slide/Leaderboards";
    g.game.engine().scene.Click(*g.game.engine().scene.Find(button));
    EXPECT_TRUE(g.Label("")->activeSelf()) << menu;
    EXPECT_EQ(g.Label("Trophies/Best")->text->text, "Best: 77") << menu;
  }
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

// The scores stay across restarts: the screen shows the best one and the
// kept ones best first.
TEST(Leaderboards, ScoresAreKeptAcrossRestartsAndListedBestFirst) {
  TempDir dir;
  {
    Game g(dir.path(), "");
    g.Press(300, 2);
    g.game.game().Quit();
  }
  Game g(dir.path(), "");
  g.Press(170, 5);
  EXPECT_EQ(g.services().Reports(kTrophyBoard).size(), 2u);
  EXPECT_EQ(g.Label("Trophies/Best")->text->text, "Best: 300");
  EXPECT_EQ(g.Label("Trophies/Scores/0/Score")->text->text, "300");
  EXPECT_EQ(g.Label("Trophies/Scores/1/Score")->text->text, "170");
  EXPECT_EQ(g.Label("MegaBoxes/Best")->text->text, "Best: 5");
  EXPECT_FALSE(g.Label("Trophies/Scores/0/Date")->text->text.empty());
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

// The threads of this process.
long Threads() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator());
}

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A peer that answers only when let go: many presses meanwhile start no
// more than the one request on its way, and of the reports waiting behind
// it only the newest of each board is sent.
TEST(Leaderboards, ReportsToASlowPeerGoOneAtATimeAndOnlyTheNewestOfEachBoardWaits) {
  TempDir dir;
  std::atomic<bool> letGo{false};
  LoopbackServer server([&](const std::string&) {
    for (int i = 0; i < 2000 && !letGo; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return LoopbackServer::Reply{200, "ok"};
  });
  Game g(dir.path(), server.Url("/scores"));
  const long threads = Threads();
  for (int press = 1; press <= 200; ++press) {
    g.game.record().trophy = press;
    g.game.record().openedMegaCases = press / 10;
    g.controller().PushLeaderboard();
  }
  EXPECT_LE(Threads() - threads, 1);
  letGo = true;
  for (int frame = 0; frame < 4; ++frame) g.game.engine().Advance(engine::Engine::kFrameSeconds);
  const std::string trophies = std::string("/scores?leaderboard=") + kTrophyBoard + "&score=";
  EXPECT_EQ(server.targets(),
            (std::vector<std::string>{trophies + "1", std::string("/scores?leaderboard=") + kMegaBoxBoard + "&score=20",
                                      trophies + "200"}));
  EXPECT_EQ(g.services().Best(kTrophyBoard)->score, 200);
}

// However often the player presses, the kept scores reach the disk once a
// second at most, and the last of them within the next second.
TEST(Leaderboards, TheKeptScoresAreWrittenOnceASecondAtMost) {
  TempDir dir;
  Game g(dir.path(), "");
  const std::string file = dir.path() + "/leaderboards.json";
  std::string before = Contents(file);
  int writes = 0;
  constexpr int kFrames = 300;  // five seconds of frames, a press on each
  for (int press = 1; press <= kFrames; ++press) {
    g.Press(press, 0);  // every press a new best: each write changes the file
    const std::string now = Contents(file);
    writes += now != before;
    before = now;
  }
  const int seconds = static_cast<int>(kFrames * engine::Engine::kFrameSeconds + 0.5);
  EXPECT_GE(writes, seconds - 1);
  EXPECT_LE(writes, seconds + 1);
  EXPECT_EQ(Contents(file).find("\"score\": " + std::to_string(kFrames)), std::string::npos) << "not yet";
  g.game.engine().Advance(platform::GamesServices::kKeepEverySeconds);
  EXPECT_NE(Contents(file).find("\"score\": " + std::to_string(kFrames)), std::string::npos);
}

// Only the best scores of a board are kept, each once with the time it was
// first reached: the file stays small however long the player plays.
TEST(Leaderboards, OnlyTheBestScoresAreKeptEachOnceWithTheTimeFirstReached) {
  TempDir dir;
  {
    Game g(dir.path(), "");
    platform::GamesServices& services = g.services();
    for (int round = 0; round < 3; ++round) {
      for (int score = 0; score < 400; ++score) {
        services.ReportScore((score * 37) % 400, kTrophyBoard);
      }
    }
    services.ReportScore(5, kMegaBoxBoard);
    g.game.game().Quit();
  }
  Game g(dir.path(), "");
  const auto kept = g.services().Reports(kTrophyBoard);
  ASSERT_EQ(kept.size(), platform::GamesServices::kKeptScores);
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i].score, 399 - static_cast<int64_t>(i));
  EXPECT_EQ(g.services().Best(kMegaBoxBoard)->score, 5);
  EXPECT_LT(std::filesystem::file_size(dir.path() + "/leaderboards.json"), 2000u);
  // A score reported again keeps its first date.
  const int64_t first = kept[0].unixSeconds;
  g.services().ReportScore(399, kTrophyBoard);
  EXPECT_EQ(g.services().Best(kTrophyBoard)->unixSeconds, first);
}

struct BadStoreCase {
  const char* name;
  std::string bytes;
};

class BadStore : public ::testing::TestWithParam<BadStoreCase> {};

// A file of kept scores that does not read is set aside whole, never
// written over; the boards start again beside it.
TEST_P(BadStore, IsSetAsideAndNeverOverwritten) {
  TempDir dir;
  const std::string file = dir.path() + "/leaderboards.json";
  std::ofstream(file, std::ios::binary) << GetParam().bytes;
  Game g(dir.path(), "");
  g.Press(40, 1);
  g.game.game().Quit();
  EXPECT_TRUE(g.game.engine().log.Contains("leaderboards.json"));
  EXPECT_TRUE(g.game.engine().log.Contains("are set aside as"));
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    if (entry.path().filename().string().starts_with("leaderboards.json.unreadable")) {
      ++aside;
      EXPECT_EQ(Contents(entry.path().string()), GetParam().bytes);
    }
  }
  EXPECT_EQ(aside, 1);
  EXPECT_EQ(g.services().Best(kTrophyBoard)->score, 40);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadStore,
    ::testing::Values(BadStoreCase{"NotJson", "[{\"leaderboard\": \"CgkIzarkbox0trophy\", \"score\": 9"},
                      BadStoreCase{"NotAList", "{\"leaderboard\": \"CgkIzarkbox0trophy\"}"},
                      BadStoreCase{"LargerThanAnyKeptScores", "[" + std::string(4u << 20, ' ') + "]"}),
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
