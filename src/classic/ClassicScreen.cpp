/*
 * Loads the classic scene and its collection into an engine and hands out a ClassicScreen only if
 * no problem was found. Create and Check share Build, so the content check applies the same rules
 * as a real start. Build works in stages and stops where the next stage would lack what it needs.
 * After Create, Start has to be called to wake and start the components.
 */
#include "classic/ClassicScreen.h"

#include <nlohmann/json.hpp>

#include "classic/ButtonController.h"
#include "classic/ClassicCollection.h"
#include "classic/DropController.h"
#include "classic/ZarkerPanel.h"
#include "classic/Zarkers.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/Files.h"

namespace zark::classic {

namespace {

// 16 MiB, or 16,777,216 bytes, passed to ReadFile as the size limit for each content file.
constexpr size_t kMaxFileBytes = 16u << 20;

std::string ContentPath(const std::string& folder, const std::string& relative) {
  return folder.ends_with('/') ? folder + relative : folder + "/" + relative;
}

std::optional<nlohmann::json> ReadJson(const std::string& path, std::vector<std::string>& problems) {
  auto read = engine::ReadFile(path, kMaxFileBytes);
  if (!read.bytes) {
    problems.push_back(path + ": " + read.error);
    return std::nullopt;
  }
  // The last argument turns exceptions off, so malformed text comes back as a discarded value and
  // is reported like any other problem.
  auto doc = nlohmann::json::parse(*read.bytes, nullptr, false);
  if (doc.is_discarded()) {
    problems.push_back(path + ": not valid JSON");
    return std::nullopt;
  }
  return doc;
}

template <class T>
T* Only(engine::Engine& engine, const char* type, std::vector<std::string>& problems) {
  T* component = engine.scene.Get<T>();
  if (!component) problems.push_back("the classic scene has no " + std::string(type) + " component");
  return component;
}

// For messages that do not name their file yet, as those from BindingProblems; the collection's
// messages already do and are added unchanged.
void Append(std::vector<std::string>& to, const std::string& file, const std::vector<std::string>& more) {
  for (const auto& p : more) to.push_back(file + ": " + p);
}

}  // namespace

std::vector<std::string> ClassicScreen::Build(engine::Engine& engine) {
  std::vector<std::string> problems;
  const std::string scenePath = ContentPath(engine.folders.contentFolder, kScenePath);
  auto scene = ReadJson(scenePath, problems);
  if (!scene) return problems;
  problems = engine::LoadScene(*scene, scenePath, engine.scene, ClassicComponents());
  if (!problems.empty()) return problems;

  auto* zarkers = Only<Zarkers>(engine, "Zarkers", problems);
  auto* drop = Only<DropController>(engine, "DropController", problems);
  auto* buttons = Only<ButtonController>(engine, "ButtonController", problems);
  auto* panel = Only<ZarkerPanel>(engine, "ZarkerPanel", problems);
  // The calls below dereference all four components, so a missing one ends the build here.
  if (!problems.empty()) return problems;
  Append(problems, scenePath, drop->BindingProblems());
  Append(problems, scenePath, buttons->BindingProblems());
  Append(problems, scenePath, panel->BindingProblems());

  // Binding problems do not stop the build, so a single check can report faults of the scene and
  // of the collection together.
  const std::string collectionPath = ContentPath(engine.folders.contentFolder, kCollectionPath);
  auto collection = ReadJson(collectionPath, problems);
  if (!collection) return problems;
  auto more = LoadClassicCollection(*collection, collectionPath, engine.scene, *zarkers);
  problems.insert(problems.end(), more.begin(), more.end());
  return problems;
}

std::unique_ptr<ClassicScreen> ClassicScreen::Create(engine::Engine& engine, std::vector<std::string>& problems) {
  problems = Build(engine);
  if (!problems.empty()) return nullptr;
  // An empty problem list means Build found these components, so the pointers are not null. Plain
  // new is used because the constructor is private and std::make_unique could not call it.
  return std::unique_ptr<ClassicScreen>(new ClassicScreen(engine, *engine.scene.Get<DropController>(),
                                                          *engine.scene.Get<ButtonController>(),
                                                          *engine.scene.Get<classic::Zarkers>()));
}

std::vector<std::string> ClassicScreen::Check(const std::string& contentFolder) {
  // An engine of its own that never touches a data folder.
  engine::HeadlessBackend backend;
  engine::Engine engine(engine::DataFolder{"", contentFolder}, backend);
  engine.log.SetEchoToStderr(false);
  return Build(engine);
}

void ClassicScreen::Start() {
  // Awake runs across the scene before any Start; DropController builds its summary cards there.
  engine_.scene.AwakeAll();
  engine_.scene.StartAll();
}

}  // namespace zark::classic
