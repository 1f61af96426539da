/*
 * Gathers the problems of a content folder by loading its catalogue, building its scene without a
 * window and running further checks over both. The order matters: later checks rely on what
 * earlier steps loaded, so each runs only if its input came through. What was found up to then is
 * returned either way.
 */
#include "app/ContentCheck.h"

#include "app/check/AssetCheck.h"
#include "app/check/CatalogueRules.h"
#include "app/check/LabelContrast.h"
#include "app/check/LanguageCheck.h"
#include "classic/ClassicScreen.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/scene/SceneLoader.h"
#include "game/Game.h"
#include "game/catalogue/CatalogueLoader.h"

namespace zark::app {

namespace {
void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
  to.insert(to.end(), more.begin(), more.end());
}
}  // namespace

std::vector<std::string> CheckContent(const std::string& contentFolder) {
  Catalogue catalogue;
  std::vector<std::string> problems = LoadCatalogue(contentFolder, catalogue);
  // Taken before other problems are appended, so it speaks of the catalogue alone.
  const bool catalogueLoaded = problems.empty();
  Append(problems, classic::ClassicScreen::Check(contentFolder));

  // The scene is built in an engine of its own that never touches a data folder.
  engine::HeadlessBackend backend;
  engine::Engine engine(engine::DataFolder{"", contentFolder}, backend);
  engine.log.SetEchoToStderr(false);
  std::string folder = contentFolder.ends_with('/') ? contentFolder : contentFolder + "/";
  std::string scenePath = folder + "scene/main.json";
  engine::SceneSource scene = engine::ReadSceneSource(scenePath);
  auto sceneProblems = engine::LoadScene(scene, engine.scene, GameComponents());
  // The checks below read the whole scene: a missing file would make each of its objects a problem.
  if (!scene.problems.empty()) {
    Append(problems, sceneProblems);
    return problems;
  }
  // Completing needs a scene that built and a catalogue that loaded; its problems then take the
  // place of the empty list.
  if (sceneProblems.empty() && catalogueLoaded) sceneProblems = CompleteScene(engine, catalogue, scenePath);
  Append(problems, sceneProblems);
  if (!catalogueLoaded) return problems;
  Append(problems, CheckAuthoredCatalogue(catalogue, folder));
  Append(problems, CheckLanguages(folder, catalogue, scene.doc, scenePath));
  Append(problems, CheckAssets(folder, catalogue, scene.doc, scenePath));
  // Reads the built scene, not its JSON, so it waits until building and completing raised no
  // problem.
  if (sceneProblems.empty()) Append(problems, CheckLabelContrast(engine.scene, folder, scenePath));
  return problems;
}

}  // namespace zark::app
