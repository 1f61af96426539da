#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iostream>
#include <random>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "game/state/ItemGrant.h"
#include "game/state/PendingReveal.h"
#include "game/state/PlayerDataList.h"
#include "game/state/RecordJson.h"
#include "support/RecordInvariants.h"
#include "support/RecordProgress.h"
#include "support/TempDir.h"
#include "support/TestGame.h"

namespace zark {
namespace {

using testing::TempDir;
using testing::TestGame;

int EnvironmentInt(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::atoi(value) : fallback;
}

void CollectButtons(engine::SceneObject& object, std::vector<engine::SceneObject*>& buttons) {
  if (!object.activeInHierarchy()) return;
  if (object.button && object.button->interactable) buttons.push_back(&object);
  for (const auto& child : object.children()) CollectButtons(*child, buttons);
}

std::string PathOf(const engine::SceneObject& object) {
  std::string path = object.name;
  for (const engine::SceneObject* up = object.parent(); up && up->parent(); up = up->parent()) {
    path = up->name + "/" + path;
  }
  return path;
}

// Runs `body` in a child process, so that a sanitizer's abort ends one walk,
// not the test program. Returns the failure the body reported, or why the
// child died.
std::string InChildProcess(const std::function<std::string()>& body) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "no pipe for the child";
  std::cout.flush();
  pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    const std::string failure = body();
    std::cout.flush();
    ssize_t written = write(pipeEnds[1], failure.data(), failure.size());
    _exit(written == static_cast<ssize_t>(failure.size()) ? 0 : 3);
  }
  close(pipeEnds[1]);
  std::string failure;
  char chunk[4096];
  for (ssize_t n; (n = read(pipeEnds[0], chunk, sizeof chunk)) > 0;) failure.append(chunk, static_cast<size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFSIGNALED(status))
    return fmt::format("the walk crashed with signal {} (its report is above)", WTERMSIG(status));
  if (WEXITSTATUS(status) != 0)
    return fmt::format("the walk exited with status {} (its report is above)", WEXITSTATUS(status));
  return failure;
}

// Seconds a walk waits for a screen without buttons to offer one.
constexpr int kLongestWaitForAButton = 30;

// Random taps on whatever buttons are shown, with random pauses between
// them, as a restless player would; the record keeps its rules after every
// tap and comes back whole after a save and a restart. Returns the first
// failure, with the taps that led to it, or "".
std::string Walk(const std::string& name, const std::function<void(PlayerData&)>& setUp) {
  const int taps = EnvironmentInt("ZARKBOX_WALK_TAPS", 3000);
  const auto seed = static_cast<uint64_t>(EnvironmentInt("ZARKBOX_WALK_SEED", 1));
  const Catalogue catalogue = testing::LoadTestCatalogue();
  TempDir dir;
  std::mt19937_64 random(seed);
  std::deque<std::string> recent;
  std::set<std::string> pressedPaths;
  auto after = [&] {
    std::string text = "\nafter the taps:";
    for (const auto& tap : recent) text += "\n  " + tap;
    return text;
  };
  nlohmann::json saved;
  {
    TestGame game(dir.path(), ZARKBOX_TEST_CONTENT_DIR, seed);
    game.Start();
    setUp(game.record());
    for (int tap = 0; tap < taps; ++tap) {
      std::vector<engine::SceneObject*> buttons;
      CollectButtons(game.engine().scene.root(), buttons);
      // A screen may hold no button for a moment (a battle being played out);
      // one that never offers a way on is a dead end.
      for (int wait = 0; buttons.empty() && wait < kLongestWaitForAButton; ++wait) {
        game.engine().Advance(1.0);
        CollectButtons(game.engine().scene.root(), buttons);
      }
      if (buttons.empty()) return "no button is shown" + after();
      engine::SceneObject* pressed = buttons[random() % buttons.size()];
      pressedPaths.insert(PathOf(*pressed));
      recent.push_back(fmt::format("{}: {}", tap, PathOf(*pressed)));
      if (recent.size() > 12) recent.pop_front();
      game.engine().scene.Click(*pressed);
      game.engine().Advance(std::uniform_real_distribution<double>(0.0, 2.0)(random));
      auto broken = testing::BrokenRecordRules(game.record(), catalogue);
      if (!broken.empty()) return broken.front() + after();
    }
    // The record's counters may start at their top and stay there: the
    // ledger, begun with the walk, files every box it opened.
    int64_t boxes = 0;
    for (const auto& [kind, count] : game.game().playerDataList().ledger().Totals().boxesByKind) boxes += count;
    std::cout << fmt::format("random walk {}: taps {}, buttons {}, boxes {}, seed {}\n", name, taps,
                             pressedPaths.size(), boxes, seed);
    game.game().Pause(true);
    // A walk that stops mid-reveal leaves the box's last items pending beside
    // the save: the restart grants them, once.
    const PlayerDataList& list = game.game().playerDataList();
    std::string error;
    PlayerData expected = game.record();
    for (const auto& item : PendingReveal(list.PendingPath()).ItemsFor(testing::ReadText(list.SavePath()), error)) {
      GrantItem(expected, item);
    }
    if (!error.empty()) return "the pending items cannot be read: " + error;
    saved = RecordToJson(expected);
  }
  TestGame again(dir.path(), ZARKBOX_TEST_CONTENT_DIR, seed + 1);
  again.Start();
  auto broken = testing::BrokenRecordRules(again.record(), catalogue);
  if (!broken.empty()) return "after the restart: " + broken.front();
  if (testing::WithoutRefreshedFields(RecordToJson(again.record())) != testing::WithoutRefreshedFields(saved)) {
    return "the record saved at the pause did not come back after the restart";
  }
  return "";
}

// A short walk here; scripts/random-walk sets ZARKBOX_WALK_TAPS and
// ZARKBOX_WALK_SEED for a longer or another one.
TEST(RandomWalk, RandomTapsFromAFirstRecordKeepItSound) {
  EXPECT_EQ(InChildProcess([] { return Walk("from a first record", [](PlayerData&) {}); }), "");
}

// Every counter a tap can raise starts at the top of its range: additions
// stop there instead of wrapping.
TEST(RandomWalk, RandomTapsFromTopCountersKeepItSound) {
  EXPECT_EQ(InChildProcess([] {
              return Walk("from top counters", [](PlayerData& p) {
                p.coins = p.gems = p.starPoints = INT32_MAX;
                p.openedSmallCases = p.openedBigCases = p.openedMegaCases = INT32_MAX;
                p.zarkPassCanReceiveCount = INT32_MAX;
                for (auto& c : p.characterDB_) c.nowPowerPoints = INT32_MAX;
              });
            }),
            "");
}

}  // namespace
}  // namespace zark
