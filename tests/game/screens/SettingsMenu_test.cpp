/*
 * Checks how the settings menu slides away: closing starts the back clip, and the menu is hidden
 * only when the clip's quarter second is over. Panels are changed by name, and time moves only
 * through Advance, so each test chooses the moment within the slide.
 */
#include <gtest/gtest.h>

#include "game/screens/PanelParts.h"
#include "game/screens/PanelsController.h"
#include "support/FixtureScene.h"

namespace zark {
namespace {

// The settings menu and the panels component, nothing else: the menu
// slides in and out through its first child's clips.
constexpr const char* kMenuScene = R"([
  {"name": "Hub", "components": [{"type": "PanelsController", "fields": {"settingsMenu": "Menu"}}]},
  {"name": "Menu", "shown": false, "children": [
    {"name": "Slide", "animation": {"clips": [
      {"name": "SettingsMenuSwipe", "keys": [{"time": 0}, {"time": 0.25}]},
      {"name": "SettingsMenuSwipeBack", "keys": [{"time": 0}, {"time": 0.25}]}]}}]}
])";

class SettingsMenu : public ::testing::Test {
 protected:
  testing::FixtureScene scene_{kMenuScene};
  PanelsController& panels() { return scene_.Get<PanelsController>(); }
  engine::SceneObject& menu() { return *scene_.Find("Menu"); }
  std::string playing() { return engine::ChildAt(&menu(), parts::SettingsMenu::slide)->animation->playing; }
};

TEST_F(SettingsMenu, HidesAQuarterSecondAfterClosingEvenIfReopenedMeanwhile) {
  panels().ChangePanel("OpenSettingsMenu");
  EXPECT_TRUE(menu().activeSelf());
  EXPECT_EQ(playing(), "SettingsMenuSwipe");
  panels().ChangePanel("CloseSettingsMenu");
  EXPECT_EQ(playing(), "SettingsMenuSwipeBack");
  scene_.engine().Advance(0.1);
  panels().ChangePanel("OpenSettingsMenu");  // still shown: does nothing
  EXPECT_EQ(playing(), "SettingsMenuSwipeBack");
  // 0.1 + 0.2 = 0.3 seconds since closing, past the clip's 0.25, so the first wait has hidden the
  // menu despite the attempt to reopen it.
  scene_.engine().Advance(0.2);
  EXPECT_FALSE(menu().activeSelf());
}

TEST_F(SettingsMenu, AMenuDestroyedWhileItSlidesAwayIsNotTouchedWhenTheWaitEnds) {
  panels().ChangePanel("OpenSettingsMenu");
  panels().ChangePanel("CloseSettingsMenu");
  // The wait begun by closing is still pending here. Afterwards the reference must read as empty
  // and no routine may be left running for the panels.
  scene_.engine().scene.Destroy(menu());
  scene_.engine().Advance(0.5);
  EXPECT_FALSE(panels().settingsMenu);
  EXPECT_EQ(scene_.engine().scheduler.RunningCount(&panels()), 0u);
}

}  // namespace
}  // namespace zark
