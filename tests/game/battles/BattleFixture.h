/*
 * Starts a whole game for each test and gives battle tests short ways into its screens and
 * records. PlayUntilResults plays one battle, Board and TextAt read what it left on the screen,
 * and Continue leaves the result screen. The game is built on the path of dir_, so dir_ is
 * declared first and outlives it.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/component/Need.h"
#include "game/battles/BattleManager.h"
#include "game/battles/BattleParts.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerData.h"
#include "support/TestGame.h"

namespace zark::testing {

// The real game, started, with its battle screens reached through
// BattleManager's bound fields.
class BattleFixture : public ::testing::Test {
 protected:
  BattleFixture() : game_(dir_.path()) { game_.Start(); }

  BattleManager& battles() { return *game_.engine().scene.Get<BattleManager>(); }
  Controller& controller() { return game_.game().controller(); }
  PlayerData& record() { return game_.record(); }
  CharacterDB& selected() {
    return record().characterDB_.at(static_cast<size_t>(record().nowSelectedCharacterID_database));
  }
  engine::Engine& engine() { return game_.engine(); }
  engine::SceneObject* Find(const std::string& path) { return engine().scene.Find(path); }
  // The path must name an object in the scene, as the result of Find is dereferenced unchecked.
  void Tap(const std::string& path) { engine().scene.Click(*Find(path)); }

  engine::SceneObject* Board(bool survival) {
    return engine::ChildAt(battles().battleResultsPanel.get(),
                           survival ? parts::BattleResults::survivalBoard : parts::BattleResults::teamBoard);
  }
  static std::string TextAt(engine::SceneObject* from, const engine::Part& part) {
    // A missing part or one without text reads as "(none)", so a comparison fails with a message
    // instead of a crash.
    engine::SceneObject* o = engine::ChildAt(from, part);
    return o && o->text ? o->text->text : "(none)";
  }

  // Presses the battle button and waits, a frame at a time, for the result
  // screen; false when it never comes.
  bool PlayUntilResults(int battleType) {
    record().selectedBattleType = battleType;
    Tap("Canvas/MainPanel/PlayButton");
    // Gives up after 3600 frames. The panel is checked before the first advance, so leave an
    // earlier result screen with Continue before calling again.
    for (int frame = 0; frame < 60 * 60; ++frame) {
      if (battles().battleResultsPanel->activeSelf()) return true;
      engine().Advance(engine::Engine::kFrameSeconds);
    }
    return false;
  }
  void Continue() { Tap("Canvas/BattleResultsPanel/Continue"); }

  std::vector<std::string> Sounds() { return game_.session().backend().TakeSounds(); }
  std::vector<std::string> StoppedSounds() { return game_.session().backend().TakeStoppedSounds(); }

  TempDir dir_;
  TestGame game_;
};

}  // namespace zark::testing
