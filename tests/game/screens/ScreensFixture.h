#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/hud/ValuesManager.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "support/TestGame.h"

namespace zark::testing {

// The real game and scene, started; screens are reached through the fields
// the scene binds, so the layout may change without breaking the tests.
class Screens : public ::testing::Test {
 protected:
  Screens() : game_(dir_.path()) {
    game_.session().platform().systemLanguage = [] { return std::string("English"); };
    game_.Start();
    game_.session().backend().TakeSounds();
  }

  engine::Engine& engine() { return game_.engine(); }
  Controller& controller() { return game_.game().controller(); }
  PanelsController& panels() { return *game_.engine().scene.Get<PanelsController>(); }
  PlayerData& record() { return game_.record(); }
  std::vector<std::string> Sounds() { return game_.session().backend().TakeSounds(); }
  void Frames(double seconds) { engine().Advance(seconds); }

  TempDir dir_;
  TestGame game_;
};

}  // namespace zark::testing
