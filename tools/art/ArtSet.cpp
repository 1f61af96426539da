/*
 * Draws the game's pictures from JSON tables and writes them as PNG files below a content folder.
 * LoadSources has to run first: it fills the themes, looks and character table that the drawing
 * methods read, and checks that looks and characters match. WriteAll then draws characters,
 * catalogue pictures and the interface kit, passing one error list through all three so that a bad
 * entry does not stop the rest. The contact sheet uses the same looks and painters but puts the
 * characters together in one image.
 */
#include "art/ArtSet.h"

#include <fstream>
#include <sstream>

#include "art/character/Painter.h"
#include "art/icons/Icons.h"
#include "art/icons/ItemIcon.h"

namespace zark::art {

namespace {

using Json = nlohmann::json;

constexpr int kSkinSize = 256;
constexpr int kBadgeSize = 128;
constexpr int kItemSize = 128;

// Sets `error` only when it returns nothing. Parsing runs with exceptions turned off, so malformed
// text comes back as a discarded value and is reported like a missing file.
std::optional<Json> ReadJson(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot be read";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  Json doc = Json::parse(text.str(), nullptr, false);
  if (doc.is_discarded()) {
    error = path + ": not valid JSON";
    return std::nullopt;
  }
  return doc;
}

}  // namespace

ArtSet::ArtSet(std::string contentFolder, const std::string& fontFile)
    : folder_(std::move(contentFolder)), text_(fontFile) {
  // Paths are joined by plain concatenation from here on, so the folder has to end in a slash.
  if (!folder_.ends_with('/')) folder_ += '/';
}

// A table that cannot be read is reported and replaced by an empty object. Callers then get their
// default empty array from value(), and their loops do nothing.
Json ArtSet::Table(const std::string& file, std::vector<std::string>& errors) const {
  std::string error;
  auto doc = ReadJson(folder_ + "catalogue/" + file, error);
  if (!doc) {
    errors.push_back(error);
    return Json::object();
  }
  return *doc;
}

// An unreadable looks.json or themes.json ends the load at once, before any member is changed.
// Later problems are collected, so one run can list several mismatches between looks and
// catalogue.
std::vector<std::string> ArtSet::LoadSources(const std::string& sourcesFolder) {
  std::vector<std::string> errors;
  std::string error;
  const std::string folder = sourcesFolder.ends_with('/') ? sourcesFolder : sourcesFolder + "/";
  const std::string looksFile = folder + "looks.json";
  auto doc = ReadJson(looksFile, error);
  if (!doc) return {error};
  auto themes = ReadJson(folder + "themes.json", error);
  if (!themes) return {error};
  themes_ = *themes;
  looks_ = ReadLooks(*doc, errors);
  characters_ = Table("characters.json", errors);
  for (const Json& group : characters_.value("zarkersDatabase", Json::array())) {
    for (const Json& c : group.value("zarkerInfo_", Json::array())) {
      const std::string db = c.value("dbName", "");
      auto it = looks_.find(db);
      if (it == looks_.end()) {
        errors.push_back(looksFile + ": no look for the character \"" + db + "\"");
        continue;
      }
      // A list absent from the catalogue counts as empty, so the look must then have no entries
      // for it either. The counts have to agree because Characters pairs looks and catalogue
      // entries by index.
      auto count = [&](const char* key) { return c.value(key, Json::array()).size(); };
      if (it->second.skins.size() != count("skins"))
        errors.push_back(looksFile + ": " + db + ": one look per skin is needed (" + std::to_string(count("skins")) +
                         ")");
      if (it->second.gadgetGlyphs.size() != count("gadgets"))
        errors.push_back(looksFile + ": " + db + ": one glyph per gadget is needed");
      if (it->second.starPowerGlyphs.size() != count("starPower"))
        errors.push_back(looksFile + ": " + db + ": one glyph per star power is needed");
    }
  }
  return errors;
}

// An empty path means that the table names no picture, which is not an error. `written_` grows
// only after a successful save, and adds up over repeated calls.
void ArtSet::Save(const std::string& relative, const Canvas& canvas, std::vector<std::string>& errors) {
  if (relative.empty()) return;
  if (auto error = canvas.SavePng(folder_ + relative)) {
    errors.push_back(*error);
    return;
  }
  ++written_;
}

std::vector<std::string> ArtSet::WriteAll() {
  std::vector<std::string> errors;
  Characters(errors);
  Catalogue(errors);
  Interface(errors);
  return errors;
}

// Relies on LoadSources having returned no errors: at() throws for a character without a look, and
// the skin and glyph indices are not checked against the looks here.
void ArtSet::Characters(std::vector<std::string>& errors) {
  for (const Json& group : characters_.value("zarkersDatabase", Json::array())) {
    for (const Json& c : group.value("zarkerInfo_", Json::array())) {
      const CharacterLooks& looks = looks_.at(c.value("dbName", ""));
      const Json skins = c.value("skins", Json::array());
      for (size_t s = 0; s < skins.size(); ++s)
        Save(skins[s].value("skinIco", ""), CharacterPicture(looks.skins[s], kSkinSize), errors);
      // The face, the small badge and the accent of the item icons come from the first skin,
      // whatever other skins the character has.
      Save(c.value("zarkerFaceIco", ""), FacePicture(looks.skins[0], kBadgeSize), errors);
      Save(c.value("smallIco", ""), SmallPicture(looks.skins[0], kBadgeSize), errors);
      const Rgba accent = looks.skins[0].palette.accent;
      const Json gadgets = c.value("gadgets", Json::array()), powers = c.value("starPower", Json::array());
      for (size_t k = 0; k < gadgets.size(); ++k) {
        Save(gadgets[k].value("icoGadget", ""), ItemIcon(ItemKind::Gadget, looks.gadgetGlyphs[k], accent, kItemSize),
             errors);
      }
      for (size_t k = 0; k < powers.size(); ++k) {
        Save(powers[k].value("icoStarPower", ""),
             ItemIcon(ItemKind::StarPower, looks.starPowerGlyphs[k], accent, kItemSize), errors);
      }
    }
  }
}

namespace {

// The file name without folder and last extension: "art/maps/old.town.png" gives "old.town".
// Without a dot, rfind returns npos and the whole name is kept.
std::string Stem(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return name.substr(0, name.rfind('.'));
}

// A missing or malformed colour is recorded and a colour still returned, so the caller goes on and
// its other colours are checked in the same run.
Rgba ThemeColour(const Json& theme, const char* key, std::vector<std::string>& errors) {
  Rgba c;
  if (!theme.contains(key) || !theme[key].is_string() || !ParseHex(theme[key].get<std::string>(), c)) {
    errors.push_back(std::string("themes.json: ") + key + ": expected \"#RRGGBB\"");
  }
  return c;
}

}  // namespace

// The pointer leads into `themes_` and holds only until LoadSources replaces that document. On
// null the error has already been recorded, so callers just skip the picture.
const Json* ArtSet::Theme(const std::string& section, const std::string& path, std::vector<std::string>& errors) const {
  auto table = themes_.find(section);
  auto it = table != themes_.end() && table->is_object() ? table->find(Stem(path)) : themes_.end();
  if (table == themes_.end() || it == table->end()) {
    errors.push_back("themes.json: " + section + " has no entry \"" + Stem(path) + "\" for " + path);
    return nullptr;
  }
  return &*it;
}

void ArtSet::Catalogue(std::vector<std::string>& errors) {
  constexpr int kRankSize = 128, kCardWidth = 200, kCardHeight = 260, kPanelWidth = 640, kPanelHeight = 360;
  constexpr int kBattleSize = 128, kMapWidth = 512, kMapHeight = 288, kProfileSize = 128;
  const Json ranks = Table("ranks.json", errors).value("zarkerRanksSettings_", Json::array());
  // The painter gets the rank's position in the table, counted from 0, so reordering ranks.json
  // changes which badge each path receives.
  for (size_t k = 0; k < ranks.size(); ++k)
    Save(ranks[k].value("icoRank", ""), RankBadge(static_cast<int>(k), text_, kRankSize), errors);

  const Json rarities = Table("rarities.json", errors).value("rarityZarkersDBs", Json::array());
  for (size_t r = 0; r < rarities.size(); ++r) {
    // A rarity without a colour is drawn white. The fourth component is not used: alpha is fixed
    // at 1.
    const Json colour = rarities[r].value("rarityColor", Json::array({1, 1, 1, 1}));
    const Rgba c = {colour[0].get<float>(), colour[1].get<float>(), colour[2].get<float>(), 1};
    Save(rarities[r].value("rarityBG", ""), RarityCard(static_cast<int>(r), c, kCardWidth, kCardHeight), errors);
    Save(rarities[r].value("characterPanelDescriptionBG", ""),
         RarityPanel(static_cast<int>(r), c, kPanelWidth, kPanelHeight), errors);
  }

  for (const Json& type : Table("battle_types.json", errors).value("battlesTypes_", Json::array())) {
    const std::string path = type.value("icoBattleType", "");
    if (const Json* t = Theme("battle", path, errors)) {
      Save(path, BattleIcon(t->value("glyph", ""), ThemeColour(*t, "tile", errors), kBattleSize), errors);
    }
  }

  // The seed follows the map's place in the table and advances even when a theme is missing. The
  // third map gets seed 3 whether or not the second was drawn, so one bad entry does not alter the
  // maps after it.
  unsigned seed = 1;
  for (const Json& map : Table("maps.json", errors).value("mapsDatabase", Json::array())) {
    const std::string path = map.value("imageGameMode", "");
    if (const Json* t = Theme("maps", path, errors)) {
      MapTheme theme{ThemeColour(*t, "ground", errors), ThemeColour(*t, "groundAlt", errors),
                     ThemeColour(*t, "wall", errors),   ThemeColour(*t, "bush", errors),
                     ThemeColour(*t, "water", errors),  t->value("marker", "star"),
                     t->value("storm", false)};
      Save(path, MapPicture(theme, seed, kMapWidth, kMapHeight), errors);
    }
    ++seed;
  }

  for (const Json& icon : Table("profile.json", errors).value("profileIco", Json::array())) {
    // An entry that is not a string becomes an empty path, which is looked up in the themes like
    // the others.
    const std::string path = icon.is_string() ? icon.get<std::string>() : "";
    const Json* t = Theme("profile", path, errors);
    if (!t) continue;
    // A theme with "face" borrows the portrait of that character's first skin; any other is drawn
    // as an emblem from its glyph and two colours.
    if (t->contains("face")) {
      auto look = looks_.find(t->value("face", ""));
      if (look == looks_.end())
        errors.push_back("themes.json: profile " + Stem(path) + ": no such character");
      else
        Save(path, FacePicture(look->second.skins[0], kProfileSize), errors);
    } else {
      Save(path,
           EmblemBadge(t->value("glyph", ""), ThemeColour(*t, "colour", errors), ThemeColour(*t, "badge", errors),
                       kProfileSize),
           errors);
    }
  }

  // Currency icons are pictures of the interface kit.
  for (const Json& icon : Table("currencies.json", errors).value("coinsTypes", Json::array())) {
    const std::string path = icon.is_string() ? icon.get<std::string>() : "";
    // Nothing is drawn here, since Interface writes these files. The full path must match: a kit
    // picture named "coin" answers only to "art/ui/coin.png".
    bool inKit = std::any_of(InterfaceKit().begin(), InterfaceKit().end(),
                             [&](const KitPicture& k) { return "art/ui/" + k.name + ".png" == path; });
    if (!inKit) errors.push_back("currencies.json: " + path + " is not a picture of the interface kit");
  }
}

void ArtSet::Interface(std::vector<std::string>& errors) {
  for (const KitPicture& k : InterfaceKit()) {
    Canvas canvas(k.width, k.height);
    k.draw(canvas);
    Save("art/ui/" + k.name + ".png", canvas, errors);
  }
}

// Needs the looks and characters from LoadSources. The sheet goes to `path` as given, not below
// the content folder, and is not counted in `written_`.
std::vector<std::string> ArtSet::WriteContactSheet(const std::string& path) {
  constexpr int cell = 150, label = 170;
  std::vector<Json> characters;
  for (const Json& group : characters_.value("zarkersDatabase", Json::array())) {
    for (const Json& c : group.value("zarkerInfo_", Json::array())) characters.push_back(c);
  }
  const int columns = 2;  // two characters side by side, each with up to four skins, face, small badge and items
  // The eight cells are four skins, the face, the small badge and two for items, so a character
  // takes 170 + 8 * 150 = 1370 pixels.
  const int perCharacter = label + 8 * cell;
  // Rounds up, so that an odd last character still gets a row: five characters need (5 + 1) / 2 =
  // 3.
  const int rows = static_cast<int>((characters.size() + columns - 1) / columns);
  Canvas sheet(columns * perCharacter, rows * cell);
  sheet.Fill(Frame{}, Box({0, 0}, {1e5f, 1e5f}), Hex("#3B3F58"));
  for (size_t i = 0; i < characters.size(); ++i) {
    const Json& c = characters[i];
    const std::string db = c.value("dbName", "");
    const CharacterLooks& looks = looks_.at(db);
    const float x0 = static_cast<float>((i % columns) * perCharacter), y0 = static_cast<float>((i / columns) * cell);
    // Each panel is inset by 3 pixels on every side. Characters 0 and 3 of every four share one
    // shade and 1 and 2 the other, which makes a checkerboard over the two columns.
    sheet.Fill(Frame{},
               Box({x0 + perCharacter / 2.0f, y0 + cell / 2.0f}, {perCharacter / 2.0f - 3, cell / 2.0f - 3}, 8),
               Hex(i % 4 == 0 || i % 4 == 3 ? "#4A4F6C" : "#444962"));
    text_.Centred(sheet, db, x0 + label / 2.0f, y0 + cell / 2.0f, 22, {1, 1, 1, 1});
    float x = x0 + label;
    for (const Look& skin : looks.skins) {
      // A skin shrinks to the cell less its margins: 144 / 256 = 0.5625.
      sheet.Draw(CharacterPicture(skin, kSkinSize), x, y0 + 3, (cell - 6) / static_cast<float>(kSkinSize));
      x += cell;
    }
    // Starts again from a fixed column, so faces line up between rows even when a character has
    // fewer than four skins.
    x = x0 + label + 4 * cell;
    sheet.Draw(FacePicture(looks.skins[0], kBadgeSize), x + 10, y0 + 11, 1.0f);
    sheet.Draw(SmallPicture(looks.skins[0], kBadgeSize), x + cell + 10, y0 + 11, 1.0f);
    x += 2 * cell;
    const Rgba accent = looks.skins[0].palette.accent;
    // An icon is 128 * 0.55 = 70.4 pixels wide and steps by 72, so four fit in the two cells.
    // Gadgets take the upper line, star powers the lower.
    for (size_t k = 0; k < looks.gadgetGlyphs.size(); ++k) {
      sheet.Draw(ItemIcon(ItemKind::Gadget, looks.gadgetGlyphs[k], accent, kItemSize), x + 4 + k * 72.0f, y0 + 6,
                 0.55f);
    }
    for (size_t k = 0; k < looks.starPowerGlyphs.size(); ++k) {
      sheet.Draw(ItemIcon(ItemKind::StarPower, looks.starPowerGlyphs[k], accent, kItemSize), x + 4 + k * 72.0f, y0 + 76,
                 0.55f);
    }
  }
  if (auto error = sheet.SavePng(path)) return {*error};
  return {};
}

}  // namespace zark::art
