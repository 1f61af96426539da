#pragma once

#include <functional>
#include <map>
#include <string>

#include "sound/Dsp.h"

namespace zark::sound {

// The looping pieces by their path under content/: the main theme and the
// two battle-result pieces. Each is rendered round a circle, so that notes
// and echoes running past the end sound again at its start: the last
// sample leads into the first as smoothly as any two neighbours.
const std::map<std::string, std::function<Signal()>>& MusicRecipes();

}  // namespace zark::sound
