/*
 * Gives the classic tests a running screen and short ways to read and steer it. SetUp builds the
 * screen from the engine and starts it before each test body. The helpers then look objects up by
 * scene path, unlock characters or step through a drop, all on the same engine and screen.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classic/ButtonController.h"
#include "classic/ClassicScreen.h"
#include "classic/DropController.h"
#include "classic/Identificator.h"
#include "classic/SaveController.h"
#include "classic/ZarkerPanel.h"
#include "classic/Zarkers.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"

namespace zark::testing {

// The classic screen of the shipped content on the headless backend,
// started, with its random generator seeded (and scriptable).
class ClassicFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Seeding comes before Create and Start, so a random draw made by either is repeatable.
    engine.log.SetEchoToStderr(false);
    engine.random.Seed(17);
    std::vector<std::string> problems;
    screen = classic::ClassicScreen::Create(engine, problems);
    // A fatal failure in SetUp keeps the test body from running, so no test uses a null screen.
    ASSERT_TRUE(screen) << (problems.empty() ? "" : problems[0]);
    screen->Start();
  }

  // A wrong path fails the test but doesn't stop it: the root stands in so that the returned
  // reference stays valid.
  engine::SceneObject& Object(const std::string& path) {
    engine::SceneObject* o = engine.scene.Find(path);
    if (!o) ADD_FAILURE() << "no object " << path;
    return o ? *o : engine.scene.root();
  }
  bool Shown(const std::string& path) { return Object(path).activeSelf(); }
  // An object without a text part gives an empty string, the same as one whose text is empty.
  std::string TextOf(const std::string& path) {
    auto& o = Object(path);
    return o.text ? o.text->text : std::string();
  }
  std::string SpriteOf(const std::string& path) {
    auto& o = Object(path);
    return o.image ? o.image->sprite : std::string();
  }
  void Script(std::initializer_list<int> values) {
    for (int v : values) engine.random.ScriptInt(v);
  }
  // Every character of groups first..last unlocked.
  void UnlockGroups(int first, int last) {
    // Both ends are included, and each number must name an existing group because the result of
    // Group is used unchecked. Only the flag changes here; the cards move when LoadCharacters
    // runs.
    for (int g = first; g <= last; ++g) {
      for (auto& c : *zarkers().Group(g)) c.Unlocked = true;
    }
  }
  void LockEveryCharacter() {
    for (int g = 0; g < classic::kGroupCount; ++g) {
      for (auto& c : *zarkers().Group(g)) c.Unlocked = false;
    }
  }
  // Taps the reveal until the summary shows, waiting out each character's animation.
  void RevealAll() {
    // The limit of 20 taps ends the loop even if the summary never shows. Nothing is reported
    // then, so the caller has to check the summary itself.
    for (int tap = 0; tap < 20 && !drop().Backgrounds[classic::DropController::kSummary]->activeSelf(); ++tap) {
      drop().NextDrop();
      engine.Advance(5.0);
    }
  }

  classic::DropController& drop() { return screen->drop(); }
  classic::ButtonController& buttons() { return screen->buttons(); }
  classic::Zarkers& zarkers() { return screen->zarkers(); }
  classic::SaveController& save() { return *engine.scene.Get<classic::SaveController>(); }
  classic::ZarkerPanel& panel() { return *engine.scene.Get<classic::ZarkerPanel>(); }

  static constexpr const char* kMenu = "Canvas/DropCaseMenu";
  static constexpr const char* kCards = "Canvas/DropCaseMenu/SummaryBackground/Cards";
  static constexpr const char* kList = "Canvas/CollectionPanel/ChoosePanel/List";

  // The order of these three matters. The engine is constructed with the backend, so the backend
  // comes first, and the screen, created from the engine, comes last so that it is destroyed
  // before it.
  engine::HeadlessBackend backend;
  engine::Engine engine{engine::DataFolder{"", ZARKBOX_TEST_CONTENT_DIR}, backend};
  std::unique_ptr<classic::ClassicScreen> screen;
};

}  // namespace zark::testing
