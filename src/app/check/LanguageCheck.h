#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/catalogue/Catalogue.h"

namespace zark::app {

// Every offered language (and English, the fall-back) has its file, in valid
// UTF-8, defining each key the game reads exactly once: the keys a language
// load reads from the catalogue, the keys screens read straight from the
// table, and the key of every translated label of the scene. Each problem
// names the language file and the key.
std::vector<std::string> CheckLanguages(const std::string& contentFolder, const Catalogue& catalogue,
                                        const nlohmann::json& scene, const std::string& sceneFile);

}  // namespace zark::app
