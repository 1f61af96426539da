#pragma once

#include <string>
#include <vector>

#include "game/catalogue/Catalogue.h"

namespace zark {

// Reads the catalogue tables from the JSON files of `contentFolder`/catalogue
// and checks the rules the game relies on. Returns every problem found, each
// naming its file and entry; the catalogue is usable only when none is.
std::vector<std::string> LoadCatalogue(const std::string& contentFolder, Catalogue& catalogue);

// The rules alone, for a catalogue built in memory (tests, tools).
std::vector<std::string> CheckCatalogue(const Catalogue& catalogue, const std::string& contentFolder);

}  // namespace zark
