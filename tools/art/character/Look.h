#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "art/character/Parts.h"

namespace zark::art {

// How one character looks in one skin: a body type and one part of each
// kind, by the names of the part tables, with its colours.
struct Look {
  std::string body = "round";
  std::string ears = "none";
  std::string eyes = "round";
  std::string mouth = "smile";
  std::string feature = "none";
  std::string headgear = "none";
  std::string prop = "none";
  std::string offhand = "none";
  std::string back = "none";
  std::string pattern = "none";
  std::string outfit = "none";
  bool shine = false;  // a soft glow behind the character for special skins
  Palette palette;
};

// A character's looks: its base look and one look per skin (each skin
// written as changes to the base), and the glyphs of its item icons.
struct CharacterLooks {
  std::vector<Look> skins;
  std::vector<std::string> gadgetGlyphs;
  std::vector<std::string> starPowerGlyphs;
};

// Reads the looks file: {"dbName": {base fields..., "skins": [{changes}, ...],
// "gadgets": [glyph...], "starPowers": [glyph...]}}. Unknown part names,
// colours and fields are errors, each naming the character and the field.
std::map<std::string, CharacterLooks> ReadLooks(const nlohmann::json& doc, std::vector<std::string>& errors);

}  // namespace zark::art
