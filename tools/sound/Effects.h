#pragma once

#include <functional>
#include <map>
#include <string>

#include "sound/Dsp.h"

namespace zark::sound {

// The game's sound effects and jingles by their path under content/
// ("sound/ui/click.wav", ...). Each is short, starts and ends at silence and
// is left at its natural level; the set normalises them.
const std::map<std::string, std::function<Signal()>>& EffectRecipes();

}  // namespace zark::sound
