#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/catalogue/Catalogue.h"

namespace zark::app {

// What the screens rely on in the loaded (not yet started) scene: every
// screen reference bound, the child layouts the refreshes address, and the
// counts that must follow the catalogue (a trophy-road card, effect and
// marker per stage, pass cards for every level, 12 colour samples, one
// language button per offered language, ...). Each problem names `file` and
// the object's path.
std::vector<std::string> CheckSceneCounts(const engine::Scene& scene, const Catalogue& catalogue,
                                          const std::string& file);

}  // namespace zark::app
