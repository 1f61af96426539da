/*
 * Builds a game in a given engine, then starts it. Create loads preferences and settings, the
 * catalogue and the scene in turn, and returns nullptr at the first stage that reports problems;
 * unreadable preferences do not stop it. CompleteScene then joins catalogue and scene. The Game
 * keeps a reference to the engine and plain pointers to components of its scene, so both must
 * outlive it.
 */
#include "game/Game.h"

#include <nlohmann/json.hpp>
#include "engine/scene/SceneContract.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/Files.h"
#include "game/catalogue/CatalogueLoader.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"

namespace zark {

namespace {

std::string ContentPath(const engine::Engine& engine, const std::string& relative) {
  std::string folder = engine.folders.contentFolder;
  if (!folder.ends_with('/')) folder += '/';
  return folder + relative;
}

std::vector<std::string> LoadSceneFile(engine::Engine& engine, const std::string& path) {
  return engine::LoadScene(engine::ReadSceneSource(path), engine.scene, GameComponents());
}

template <class T>
T* Required(engine::Engine& engine, const char* type, std::vector<std::string>& problems) {
  T* component = engine.scene.Get<T>();
  if (!component) problems.push_back("the scene has no " + std::string(type) + " component");
  return component;
}

}  // namespace

std::unique_ptr<Game> Game::Create(engine::Engine& engine, platform::Platform& platform,
                                   std::vector<std::string>& problems) {
  engine.preferences.Load();
  engine::RemoveStaleTempFiles(engine.folders.privateFolder);
  // The shipped defaults first; the deployment's file overrides them.
  engine.settings.LoadFile(ContentPath(engine, "settings.defaults.json"), engine.log);
  const char* settingsFile = std::getenv("ZARKBOX_SETTINGS");
  // A path from the variable replaces the content folder's settings.json, which is then not read
  // at all.
  engine.settings.LoadFile(settingsFile ? settingsFile : ContentPath(engine, "settings.json"), engine.log);

  Catalogue catalogue;
  problems = LoadCatalogue(engine.folders.contentFolder, catalogue);
  if (!problems.empty()) return nullptr;
  const std::string sceneFile = ContentPath(engine, "scene/main.json");
  problems = LoadSceneFile(engine, sceneFile);
  if (!problems.empty()) return nullptr;
  auto* list = Required<PlayerDataList>(engine, "PlayerDataList", problems);
  // Checked now because the next assignment to problems would wipe out a missing PlayerDataList.
  if (!problems.empty()) return nullptr;
  problems = CompleteScene(engine, std::move(catalogue), sceneFile);
  if (!problems.empty()) return nullptr;

  // Cannot be null: CompleteScene would have reported a missing Controller.
  auto* controller = engine.scene.Get<Controller>();
  controller->platform = &platform;
  return std::unique_ptr<Game>(new Game(engine, *controller, *list));
}

std::vector<std::string> CompleteScene(engine::Engine& engine, Catalogue catalogue, const std::string& sceneFile) {
  std::vector<std::string> problems;
  auto* controller = Required<Controller>(engine, "Controller", problems);
  if (!controller) return problems;
  // Assigns only the Catalogue part of the Controller; its other fields keep what the scene loader
  // gave them.
  static_cast<Catalogue&>(*controller) = std::move(catalogue);
  ConnectGame(engine.scene);
  return engine::CheckSceneContract(engine.scene, sceneFile);
}

void Game::Start() {
  // The folder is asked of a component, so this sweep cannot run before the scene is loaded.
  engine::RemoveStaleTempFiles(playerDataList_->SaveFolder());
  // A first start stores the language it picks and the first-load mark:
  // one write of the preferences, not two.
  engine::Preferences::Batch oneWrite(engine_.preferences);
  engine_.scene.AwakeAll();
  engine_.scene.StartAll();
}

// Defined here because the header only forward-declares Controller.
PlayerData& Game::record() { return controller_->record(); }

}  // namespace zark
