#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneSource.h"

namespace zark::engine {

// The caps on what one scene may make: objects nested deeper, or more
// objects in all (nested "count"s multiply), are a problem, not a wait.
constexpr size_t kMaxSceneDepth = 64;
constexpr size_t kMaxSceneObjects = 100000;

// Builds a scene from its authored JSON: {"objects": [...]} where each object
// has a name, optional widgets, "children", "components" and, for repeated
// cards, "count" (the object is made that many times, named "0", "1", ...,
// copy n moved by n times its "step", when it has one).
// An object without a "rect" covers its parent.
// Components are created first and their fields assigned afterwards, so a
// field may name any object or component of the file. Returns the problems
// found, each naming `fileLabel` and the place; empty when the scene is whole.
// This one file is taken as it is: its includes are read by ReadSceneSource.
std::vector<std::string> LoadScene(const nlohmann::json& doc, const std::string& fileLabel, Scene& scene,
                                   const ComponentFactory& factory);

// Builds the scene read from its files; the problems of reading them come first.
std::vector<std::string> LoadScene(const SceneSource& source, Scene& scene, const ComponentFactory& factory);

}  // namespace zark::engine
