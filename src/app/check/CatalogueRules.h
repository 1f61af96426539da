#pragma once

#include <string>
#include <vector>

#include "game/catalogue/Catalogue.h"

namespace zark::app {

// The promises our authored catalogue keeps beyond what the code needs to
// run: every character reachable, group sizes, item counts and ratings in
// range, a full trophy road using every reward kind, two pass lanes of
// kPassLevels levels ending on a pass character, survival battles at 8 and 9, the
// nicknames, profile icons, language codes, rising upgrade costs and rarity
// colours that stay apart for colour-blind players. Each problem names the
// table file and the entry.
std::vector<std::string> CheckAuthoredCatalogue(const Catalogue& catalogue, const std::string& contentFolder);

}  // namespace zark::app
