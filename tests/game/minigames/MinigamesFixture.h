#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/WidgetAccess.h"
#include "game/minigames/MinigameParts.h"
#include "game/minigames/MinigamesContoller.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "support/TestGame.h"

namespace zark::testing {

// The real game and scene, started, with the minigames reached through the
// fields the scene binds.
class Minigames : public ::testing::Test {
 protected:
  // Longer than any run, shorter than any cooldown.
  static constexpr double kLongestRun = 46.0;

  Minigames() : game_(dir_.path()) {
    game_.session().platform().systemLanguage = [] { return std::string("English"); };
    game_.Start();
    game_.session().backend().TakeSounds();
  }

  engine::Engine& engine() { return game_.engine(); }
  Controller& controller() { return game_.game().controller(); }
  MinigamesContoller& minigames() { return *engine().scene.Get<MinigamesContoller>(); }
  PanelsController& panels() { return *engine().scene.Get<PanelsController>(); }
  platform::AdNetwork& ads() { return game_.session().platform().ads; }
  PlayerData& record() { return game_.record(); }
  std::vector<std::string> Sounds() { return game_.session().backend().TakeSounds(); }
  void Frames(double seconds) { engine().Advance(seconds); }

  // What a probe that succeeded leaves.
  void Connect() { controller().internetIsConnected = true; }
  int32_t& Cooldown(int minigame) { return minigame == 0 ? record().cooldownMinigame0 : record().cooldownMinigame1; }
  MinigameRun& Run(int minigame) { return minigame == 0 ? minigames().bettercollect : minigames().collectFromSafe; }
  // Asks for the minigame from its hub button; the run must start.
  void Begin(int minigame) {
    panels().ChangePanel("OpenMinigamesPanel");
    Connect();  // the probe the panel starts has no address in a test game
    minigames().InitializeMinigame(minigame);
    ASSERT_TRUE(Run(minigame).nowPlaying) << "minigame " << minigame << " did not start";
  }
  // `points` stars collected or safe taps, a star as soon as one shows.
  void Score(int minigame, int points) {
    for (int made = 0; made < points;) {
      if (minigame == 1) {
        engine().scene.Click(Safe());
        ++made;
        continue;
      }
      Frames(0.5);
      for (const auto& star : Stars()) {
        if (made == points || !star->button->interactable) continue;
        engine().scene.Click(*star);
        ++made;
      }
    }
  }
  // Frame by frame until the run has ended.
  void FinishRun(int minigame) {
    for (double t = 0; t < kLongestRun && Run(minigame).nowPlaying; t += engine::Engine::kFrameSeconds) {
      engine().RunFrame(engine::Engine::kFrameSeconds);
    }
    ASSERT_FALSE(Run(minigame).nowPlaying) << "minigame " << minigame << " did not end";
  }
  // The stars on the star screen, oldest first.
  std::vector<engine::ObjectRef> Stars() {
    std::vector<engine::ObjectRef> stars;
    engine::SceneObject* screen = minigames().bettercollect.memoryPanel;
    for (size_t i = 1; i < screen->childCount(); ++i) {
      if (engine::IndexFromName(screen->GetChild(i))) stars.emplace_back(screen->GetChild(i));
    }
    return stars;
  }
  engine::SceneObject& Safe() { return *engine().scene.Find("//Safe"); }
  engine::SceneObject* Badge(int minigame) {
    return engine::ChildAt(ChildOf(minigames().minigamesContent, static_cast<size_t>(minigame)),
                           parts::MinigameHubButton::badge);
  }
  engine::SceneObject* BadgeTime(int minigame) {
    return engine::ChildAt(ChildOf(minigames().minigamesContent, static_cast<size_t>(minigame)),
                           parts::MinigameHubButton::badgeTime);
  }
  static std::string TextOf(engine::SceneObject* object) { return object->text->text; }
  std::string DialogText() { return TextOf(engine::ChildAt(minigames().watchAdsPanel, parts::MinigameMessage::label)); }
  engine::SceneObject* ResultTitle(const engine::Part& title) {
    return engine::ChildAt(minigames().minigamesResult, title);
  }
  std::string ResultText() {
    return TextOf(engine::ChildAt(minigames().minigamesResult, parts::MinigameMessage::label));
  }
  std::string Notification() { return TextOf(panels().NotificationText); }
  std::string Phrase(size_t i) { return controller().phrases.at(i); }

  TempDir dir_;
  TestGame game_;
};

}  // namespace zark::testing
