#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zark::app {

// A value the authored scene names, with where it stands: the screen
// object's path of names and the place inside that object.
struct SceneReference {
  std::string value;
  std::string where;  // e.g. "Canvas/MainPanel image.sprite"
};

// The language keys of the scene's translated labels: the "key" field of
// every "TextTranslator" component.
std::vector<SceneReference> TranslatedLabelKeys(const nlohmann::json& scene);

// Every picture and sound the scene names: each string ending in ".png" or
// ".wav", in widgets and component fields alike.
std::vector<SceneReference> SceneAssets(const nlohmann::json& scene);

}  // namespace zark::app
