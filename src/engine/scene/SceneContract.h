#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace zark::engine {

// Every required connection of every component in the loaded scene made, and
// every required field against the Need its Bind declared, then, when all are
// met, each component's own SceneProblems. Each problem names `fileLabel`, the
// path of the object at fault (the component's own object for an unbound
// field or an unmade connection) and, for a field or a connection, its name as
// Type.name; empty when the scene holds all the code relies on.
std::vector<std::string> CheckSceneContract(const Scene& scene, const std::string& fileLabel);

// The buttons under `root` that call component.method with the pressed
// button, one named by each index below `count`: the problems, each naming
// an index without its button ("offer 3 has no button") or a button naming
// no index.
std::vector<std::string> ButtonsNamedByIndex(const SceneObject& root, const std::string& component,
                                             const std::string& method, size_t count, const std::string& item);

}  // namespace zark::engine
