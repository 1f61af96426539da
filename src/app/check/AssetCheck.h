#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/catalogue/Catalogue.h"

namespace zark::app {

// Every picture and sound that the catalogue and the scene name must exist
// under the content folder, as a PNG picture or a 16-bit PCM WAV sound, and
// must stay inside that folder. Each problem names the file and the entry
// that names the asset.
std::vector<std::string> CheckAssets(const std::string& contentFolder, const Catalogue& catalogue,
                                     const nlohmann::json& scene, const std::string& sceneFile);

}  // namespace zark::app
