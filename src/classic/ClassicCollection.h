#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zark::engine {
class Scene;
}

namespace zark::classic {

class Zarkers;

// Fills the collection from the classic data: {"cardParts": {...}, "groups":
// [seven arrays of characters]}. A character names its card by scene path;
// the card's parts are the same names on every card ("cardParts"). Returns
// the problems, each naming `fileLabel` and the place.
std::vector<std::string> LoadClassicCollection(const nlohmann::json& doc, const std::string& fileLabel,
                                               engine::Scene& scene, Zarkers& zarkers);

}  // namespace zark::classic
