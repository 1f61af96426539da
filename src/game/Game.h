#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/Platform.h"

namespace zark {

class Controller;
class PlayerDataList;
struct PlayerData;
struct Catalogue;

// One game: the engine's services prepared, the catalogue and the scene
// loaded and bound, ready to start.
class Game {
 public:
  // Builds the game in `engine`; on failure returns nullptr and the problems
  // (each naming its file and entry) in `problems`.
  static std::unique_ptr<Game> Create(engine::Engine& engine, platform::Platform& platform,
                                      std::vector<std::string>& problems);

  // Created and started calls of every component: the start-up sequence.
  void Start();
  void Pause(bool paused) { engine_.scene.PauseAll(paused); }
  void Quit() { engine_.scene.QuitAll(); }

  engine::Engine& engine() { return engine_; }
  Controller& controller() { return *controller_; }
  PlayerDataList& playerDataList() { return *playerDataList_; }
  PlayerData& record();

 private:
  Game(engine::Engine& engine, Controller& controller, PlayerDataList& list)
      : engine_(engine), controller_(&controller), playerDataList_(&list) {}

  engine::Engine& engine_;
  Controller* controller_;
  PlayerDataList* playerDataList_;
};

// With the scene loaded: the catalogue handed to the scene's Controller and
// the components connected (ConnectGame), then the scene checked against all
// its code relies on (every required connection and field, and each
// component's own rules); the problems, each naming `sceneFile`, the
// object's path and the connection, field or rule.
std::vector<std::string> CompleteScene(engine::Engine& engine, Catalogue catalogue, const std::string& sceneFile);

// Makes every connection between the scene's components (GameConnections.cpp);
// one whose ends are not both in the scene stays unmade.
void ConnectGame(const engine::Scene& scene);

// The component types the scene file may name.
const engine::ComponentFactory& GameComponents();

}  // namespace zark
