/*
 * Checks a built scene in two stages and returns what it finds as text, changing nothing. The walk
 * over the components first gathers required connections not made and failed field checks; when
 * there are none, the components are asked for their own problems. A separate check gathers the
 * buttons that call one handler and matches their names against a range of indices.
 */
#include "engine/scene/SceneContract.h"

#include <set>

#include "engine/component/Binder.h"
#include "engine/component/Connection.h"

namespace zark::engine {

namespace {
// The file an object was authored in; the main file when it is not known.
const std::string& FileOf(const Scene& scene, const SceneObject* object, const std::string& mainFile) {
  const std::string* file = object ? scene.SourceFileOf(*object) : nullptr;
  return file ? *file : mainFile;
}
}  // namespace

std::vector<std::string> CheckSceneContract(const Scene& scene, const std::string& fileLabel) {
  std::vector<std::string> problems;
  for (const Component* component : scene.components()) {
    const SceneObject* own = component->gameObject;
    for (const ConnectionSlot* connection : component->connections()) {
      if (!connection->required() || connection->made()) continue;
      problems.push_back(FileOf(scene, own, fileLabel) + ": " + (own ? own->Path() : "(root)") + ": " +
                         component->typeName() + "." + connection->name() + " is not connected");
    }
    const Binder* binder = scene.BindingsOf(*component);
    if (!binder) continue;
    for (const auto& field : binder->fields()) {
      if (!field.check) continue;
      for (const auto& problem : field.check()) {
        // A check may point at another object; otherwise the component's own stands in. If both
        // are null, the problem reads (root) under the main file.
        const SceneObject* at = problem.at ? problem.at : component->gameObject;
        problems.push_back(FileOf(scene, at, fileLabel) + ": " + (at ? at->Path() : "(root)") + ": " +
                           component->typeName() + "." + field.name + " " + problem.what);
      }
    }
  }
  // Stopping here means SceneProblems runs after the required connections and the field checks
  // have passed, so its code can rely on them.
  if (!problems.empty()) return problems;
  for (const Component* component : scene.components()) {
    for (const auto& problem : component->SceneProblems()) {
      // A component's problem starts with the path of the object it is about.
      const SceneObject* at = scene.Find(problem.substr(0, problem.find(": ")));
      // The text already carries its path, so just the file goes in front. A path that finds no
      // object gets the main file.
      problems.push_back(FileOf(scene, at, fileLabel) + ": " + problem);
    }
  }
  return problems;
}

namespace {
// Takes the object itself before its children. An object with two matching calls is added twice,
// which the set of names in ButtonsNamedByIndex absorbs.
void CollectButtons(const SceneObject* object, const std::string& component, const std::string& method,
                    std::vector<const SceneObject*>& found) {
  if (!object) return;
  if (object->button) {
    for (const auto& call : object->button->calls) {
      if (call.component == component && call.method == method) found.push_back(object);
    }
  }
  for (const auto& child : object->children()) CollectButtons(child.get(), component, method, found);
}
}  // namespace

std::vector<std::string> ButtonsNamedByIndex(const SceneObject& root, const std::string& component,
                                             const std::string& method, size_t count, const std::string& item) {
  std::vector<const SceneObject*> buttons;
  CollectButtons(&root, component, method, buttons);
  std::set<std::string> names;
  for (const SceneObject* button : buttons) names.insert(button->name);
  const std::string where = component + "." + method + ": ";
  std::vector<std::string> problems;
  for (size_t i = 0; i < count; ++i) {
    // Erasing the indices that are found leaves the names that match none. With count 3 and
    // buttons 0, 1 and x, index 2 has no button and x is left for the loop below. Names compare as
    // text, so 02 does not stand for 2.
    if (!names.erase(std::to_string(i))) problems.push_back(where + item + " " + std::to_string(i) + " has no button");
  }
  for (const auto& extra : names) problems.push_back(where + "button \"" + extra + "\" names no " + item);
  return problems;
}

}  // namespace zark::engine
