#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "game/state/RecordJson.h"
#include "support/RecordInvariants.h"
#include "support/RecordProgress.h"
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

std::string Recent(const std::deque<std::string>& taps) {
  std::string text;
  for (const auto& tap : taps) text += "\n  " + tap;
  return text;
}

// Random taps on whatever buttons are shown, with random pauses between them,
// as a restless player would; the record keeps its rules all along and
// comes back whole after a save and a restart. A short walk here;
// ZARKBOX_WALK_TAPS and ZARKBOX_WALK_SEED make a longer or another one.
TEST(RandomWalk, RandomTapsKeepTheRecordSoundAcrossARestart) {
  const int taps = EnvironmentInt("ZARKBOX_WALK_TAPS", 3000);
  const auto seed = static_cast<uint64_t>(EnvironmentInt("ZARKBOX_WALK_SEED", 1));
  const Catalogue catalogue = testing::LoadTestCatalogue();
  TempDir dir;
  std::mt19937_64 random(seed);
  std::deque<std::string> recent;
  std::set<std::string> pressedPaths;
  nlohmann::json saved;
  {
    TestGame game(dir.path(), ZARKBOX_TEST_CONTENT_DIR, seed);
    game.Start();
    for (int tap = 0; tap < taps; ++tap) {
      std::vector<engine::SceneObject*> buttons;
      CollectButtons(game.engine().scene.root(), buttons);
      ASSERT_FALSE(buttons.empty()) << "no button is shown after:" << Recent(recent);
      engine::SceneObject* pressed = buttons[random() % buttons.size()];
      pressedPaths.insert(PathOf(*pressed));
      recent.push_back(fmt::format("{}: {}", tap, PathOf(*pressed)));
      if (recent.size() > 12) recent.pop_front();
      game.engine().scene.Click(*pressed);
      game.engine().Advance(std::uniform_real_distribution<double>(0.0, 2.0)(random));
      auto broken = testing::BrokenRecordRules(game.record(), catalogue);
      ASSERT_TRUE(broken.empty()) << broken.front() << "\nafter the taps:" << Recent(recent);
    }
    std::cout << fmt::format("random walk: taps {}, buttons {}, boxes {}, seed {}\n", taps, pressedPaths.size(),
                             game.record().openedSmallCases + game.record().openedBigCases +
                                 game.record().openedMegaCases,
                             seed);
    game.game().Pause(true);
    saved = RecordToJson(game.record());
  }
  TestGame again(dir.path(), ZARKBOX_TEST_CONTENT_DIR, seed + 1);
  again.Start();
  auto broken = testing::BrokenRecordRules(again.record(), catalogue);
  EXPECT_TRUE(broken.empty()) << "after the restart: " << broken.front();
  EXPECT_EQ(testing::WithoutRefreshedFields(RecordToJson(again.record())), testing::WithoutRefreshedFields(saved))
      << "the record saved at the pause did not come back";
}

}  // namespace
}  // namespace zark
