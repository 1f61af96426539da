#include "art/character/Look.h"

#include <set>

#include "art/Glyphs.h"

namespace zark::art {

namespace {

using Json = nlohmann::json;

// Ties a JSON key to the Look member it fills and the table of names it accepts, so a new kind of
// part needs only a row in PartFields for Apply to read it.
struct PartField {
  const char* name;
  std::string Look::*field;
  const PartTable* table;  // nullptr for the body type
};

const std::vector<PartField>& PartFields() {
  static const std::vector<PartField> fields = {
      {"body", &Look::body, nullptr},           {"ears", &Look::ears, &EarStyles()},
      {"eyes", &Look::eyes, &EyeStyles()},      {"mouth", &Look::mouth, &MouthStyles()},
      {"feature", &Look::feature, &Features()}, {"headgear", &Look::headgear, &Headgear()},
      {"prop", &Look::prop, &Props()},          {"offhand", &Look::offhand, &OffhandProps()},
      {"back", &Look::back, &BackItems()},      {"pattern", &Look::pattern, &Patterns()},
      {"outfit", &Look::outfit, &Outfits()},
  };
  return fields;
}

const std::vector<std::pair<const char*, Rgba Palette::*>>& ColourFields() {
  static const std::vector<std::pair<const char*, Rgba Palette::*>> fields = {
      {"body", &Palette::body},     {"belly", &Palette::belly},   {"accent", &Palette::accent},
      {"detail", &Palette::detail}, {"outfit", &Palette::outfit}, {"pattern", &Palette::pattern}};
  return fields;
}

// A template because BodyTypes maps names to something other than the part painters, and both
// kinds of table are listed in errors.
template <class Table>
std::string Known(const Table& table) {
  std::string names;
  for (const auto& [name, painter] : table) names += (names.empty() ? "" : ", ") + name;
  return names;
}

// Applies the fields of `j` to `look`, noting the colours it sets in `set`;
// `where` names the object in errors.
void Apply(const Json& j, Look& look, const std::string& where, std::vector<std::string>& errors,
           std::set<std::string>& set) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    if (key == "skins" || key == "gadgets" || key == "starPowers") continue;
    if (key == "shine") {
      if (!it->is_boolean())
        errors.push_back(where + ".shine: expected true or false");
      else
        look.shine = it->get<bool>();
      continue;
    }
    if (key == "palette") {
      if (!it->is_object()) {
        errors.push_back(where + ".palette: expected an object");
        continue;
      }
      for (auto c = it->begin(); c != it->end(); ++c) {
        auto field = std::find_if(ColourFields().begin(), ColourFields().end(),
                                  [&](const auto& f) { return c.key() == f.first; });
        Rgba colour;
        if (field == ColourFields().end())
          errors.push_back(where + ".palette." + c.key() + ": not a palette colour");
        else if (!c->is_string() || !ParseHex(c->get<std::string>(), colour))
          errors.push_back(where + ".palette." + c.key() + ": expected \"#RRGGBB\"");
        else {
          look.palette.*(field->second) = colour;
          set.insert(c.key());
        }
      }
      continue;
    }
    auto part =
        std::find_if(PartFields().begin(), PartFields().end(), [&](const PartField& f) { return key == f.name; });
    if (part == PartFields().end()) {
      errors.push_back(where + "." + key + ": not a field of a look");
      continue;
    }
    std::string value = it->is_string() ? it->get<std::string>() : "";
    bool known = part->table ? part->table->count(value) > 0 : BodyTypes().count(value) > 0;
    if (!known) {
      errors.push_back(where + "." + key + ": \"" + value + "\" is not one of " +
                       (part->table ? Known(*part->table) : Known(BodyTypes())));
      continue;
    }
    look.*(part->field) = value;
  }
}

std::vector<std::string> Glyphs(const Json& j, const char* key, const std::string& where,
                                std::vector<std::string>& errors) {
  std::vector<std::string> out;
  if (!j.contains(key) || !j[key].is_array()) {
    errors.push_back(where + "." + key + ": expected an array of glyph names");
    return out;
  }
  for (const Json& g : j[key]) {
    std::string name = g.is_string() ? g.get<std::string>() : "";
    if (!GlyphTable().count(name)) errors.push_back(where + "." + key + ": \"" + name + "\" is not a glyph");
    out.push_back(name);
  }
  return out;
}

// Colours a look leaves out follow from its body and accent colours.
void DeriveColours(Palette& p, const std::set<std::string>& set) {
  // Goes by the recorded names, not by the palette's values, since an unset colour cannot be told
  // from its value alone.
  if (!set.count("belly")) p.belly = Lighter(p.body, 0.4f);
  if (!set.count("detail")) p.detail = Hex("#2A2238");
  if (!set.count("outfit")) p.outfit = p.accent;
  if (!set.count("pattern")) p.pattern = Darker(p.body, 0.22f);
}

}  // namespace

// A character with errors is still added to the result, so the caller must look at `errors` before
// relying on the map.
std::map<std::string, CharacterLooks> ReadLooks(const Json& doc, std::vector<std::string>& errors) {
  std::map<std::string, CharacterLooks> looks;
  if (!doc.is_object()) {
    errors.push_back("the looks file must hold one object per character");
    return looks;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const std::string where = it.key();
    const Json& j = it.value();
    if (!j.is_object()) {
      errors.push_back(where + ": expected an object");
      continue;
    }
    Look base;
    std::set<std::string> baseColours;
    Apply(j, base, where, errors, baseColours);
    for (const char* required : {"body", "accent"}) {
      // Checked on the base alone; a skin that sets the colour does not make up for it.
      if (!baseColours.count(required)) errors.push_back(where + ".palette." + required + ": required");
    }
    CharacterLooks character;
    // Without a "skins" key one empty set of changes stands in, giving a single skin equal to the
    // base. An explicit empty array gives none.
    const Json skins = j.value("skins", Json::array({Json::object()}));
    for (size_t s = 0; s < skins.size(); ++s) {
      // Each skin starts from the base, never from the skin before it.
      Look skin = base;
      std::set<std::string> colours = baseColours;
      if (skins[s].is_object()) Apply(skins[s], skin, where + ".skins[" + std::to_string(s) + "]", errors, colours);
      // Derived per skin, after its changes: if a skin alters only the body colour, an unset belly
      // follows the new body, while a belly given in the base stays.
      DeriveColours(skin.palette, colours);
      character.skins.push_back(skin);
    }
    character.gadgetGlyphs = Glyphs(j, "gadgets", where, errors);
    character.starPowerGlyphs = Glyphs(j, "starPowers", where, errors);
    looks[where] = std::move(character);
  }
  return looks;
}

}  // namespace zark::art
