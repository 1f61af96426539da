#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace zark::app {

// Every label of the built scene whose colour reads at less than 4.5:1 on
// the plate it is drawn on: the topmost opaque image painted before it that
// covers it, its own, an ancestor's or an earlier object's that is shown
// with it. A plate with a sprite counts as the colour the middle of the
// sprite mostly has, tinted; a translucent plate is blended over the one
// below it. One line per label: its file, its path, both colours, the ratio.
// Sprites are read from `contentFolder`. The scene is laid out with every
// object shown, so call it on a scene built for the check alone.
std::vector<std::string> CheckLabelContrast(engine::Scene& scene, const std::string& contentFolder,
                                            const std::string& mainFile);

}  // namespace zark::app
