#include "app/ContentCheck.h"

#include <nlohmann/json.hpp>

#include "app/check/AssetCheck.h"
#include "app/check/CatalogueRules.h"
#include "app/check/LanguageCheck.h"
#include "app/check/SceneCounts.h"
#include "classic/ClassicScreen.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/Files.h"
#include "game/Game.h"
#include "game/catalogue/CatalogueLoader.h"

namespace zark::app {

namespace {
void Append(std::vector<std::string>& to, const std::vector<std::string>& more) { to.insert(to.end(), more.begin(), more.end()); }
}  // namespace

std::vector<std::string> CheckContent(const std::string& contentFolder) {
  Catalogue catalogue;
  std::vector<std::string> problems = LoadCatalogue(contentFolder, catalogue);
  const bool catalogueLoaded = problems.empty();
  Append(problems, classic::ClassicScreen::Check(contentFolder));

  // The scene is built in an engine of its own that never touches a data folder.
  engine::HeadlessBackend backend;
  engine::Engine engine(engine::DataFolder{"", contentFolder}, backend);
  engine.log.SetEchoToStderr(false);
  std::string folder = contentFolder.ends_with('/') ? contentFolder : contentFolder + "/";
  std::string scenePath = folder + "scene/main.json";
  auto read = engine::ReadFile(scenePath, 64u << 20);
  if (!read.bytes) {
    problems.push_back(scenePath + ": " + read.error);
    return problems;
  }
  auto doc = nlohmann::json::parse(*read.bytes, nullptr, false);
  if (doc.is_discarded()) {
    problems.push_back(scenePath + ": not valid JSON");
    return problems;
  }
  Append(problems, engine::LoadScene(doc, scenePath, engine.scene, GameComponents()));
  if (!catalogueLoaded) return problems;
  Append(problems, CheckAuthoredCatalogue(catalogue, folder));
  Append(problems, CheckLanguages(folder, catalogue, doc, scenePath));
  Append(problems, CheckAssets(folder, catalogue, doc, scenePath));
  Append(problems, CheckSceneCounts(engine.scene, catalogue, scenePath));
  return problems;
}

}  // namespace zark::app
