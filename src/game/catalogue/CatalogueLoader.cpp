/*
 * Fills a Catalogue from the JSON tables of the content folder and checks it against the game's
 * rules. LoadCatalogue goes through the list in TableFiles, and a FileReader copies the values of
 * each document into the catalogue, adding what is wrong to one shared list of problems instead of
 * stopping. Only when that list is still empty does CheckCatalogue run the RuleChecker over the
 * finished tables. An empty list at the end means success; otherwise the catalogue may be only
 * partly filled.
 */
#include "game/catalogue/CatalogueLoader.h"

#include <array>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/storage/Files.h"
#include "game/catalogue/Addressing.h"

namespace zark {

namespace {

using Json = nlohmann::json;
// 16 MiB, or 16,777,216 bytes, is the limit handed to ReadFile for each table file.
constexpr size_t kMaxCatalogueFileBytes = 16u << 20;

// Reads one file's values, recording each problem with its file and path.
class FileReader {
 public:
  // `file` is the path that opens each message. The problem list is held by reference and has to
  // outlive the reader.
  FileReader(std::string file, std::vector<std::string>& problems) : file_(std::move(file)), problems_(problems) {}

  void Problem(const std::string& where, const std::string& what) {
    problems_.push_back(file_ + ": " + where + ": " + what);
  }

  // The pointer leads into the parsed document and is good only while that document lives. Null
  // means the key is absent, which is reported only when it was required; the readers below then
  // leave their target at its old value.
  const Json* Member(const Json& object, const std::string& key, const std::string& where, bool required = true) {
    auto it = object.find(key);
    if (it == object.end()) {
      if (required) Problem(where, "missing \"" + key + "\"");
      return nullptr;
    }
    return &*it;
  }

  void Int(const Json& object, const std::string& key, const std::string& where, int32_t& out) {
    const Json* v = Member(object, key, where);
    if (!v) return;
    // An integer above the signed 64-bit range is held unsigned: read as signed it would wrap.
    bool fits = v->is_number_unsigned()
                    ? v->get<uint64_t>() <= INT32_MAX
                    : v->is_number_integer() && v->get<int64_t>() >= INT32_MIN && v->get<int64_t>() <= INT32_MAX;
    // 3000000000 is held unsigned and fails against 2147483647, while -5 takes the signed branch
    // and passes. A number written as 3.0 is a float and fails both branches.
    if (!fits) {
      return Problem(where + "." + key, "expected a 32-bit integer");
    }
    // The value is known to fit by now, so reading an unsigned number as signed cannot wrap.
    out = static_cast<int32_t>(v->get<int64_t>());
  }

  void String(const Json& object, const std::string& key, const std::string& where, std::string& out,
              bool required = true) {
    const Json* v = Member(object, key, where, required);
    if (!v) return;
    // Problem returns void, so this reports and leaves in one statement, with `out` unchanged.
    if (!v->is_string()) return Problem(where + "." + key, "expected a string");
    out = v->get<std::string>();
  }

  void Bool(const Json& object, const std::string& key, const std::string& where, bool& out) {
    // Booleans are optional: a missing key keeps the default and is no problem.
    const Json* v = Member(object, key, where, false);
    if (!v) return;
    if (!v->is_boolean()) return Problem(where + "." + key, "expected true or false");
    out = v->get<bool>();
  }

  void Color(const Json& object, const std::string& key, const std::string& where, engine::Color& out) {
    const Json* v = Member(object, key, where);
    if (!v) return;
    // The size is tested before the elements are read by position. Whole numbers are accepted as
    // well as fractions.
    if (!v->is_array() || v->size() != 4 ||
        !std::all_of(v->begin(), v->end(), [](const Json& c) { return c.is_number(); })) {
      return Problem(where + "." + key, "expected a colour [r, g, b, a]");
    }
    out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(), (*v)[3].get<float>()};
  }

  template <class E, size_t N>
  void Enum(const Json& object, const std::string& key, const std::string& where,
            const std::array<const char*, N>& names, E& out) {
    const Json* v = Member(object, key, where);
    if (!v) return;
    if (v->is_string()) {
      // The position in `names` becomes the enum value, so each name table must follow the order
      // of its enum: "Epic" at position 3 of kRarityNames gives the enumerator with value 3. The
      // comparison is case-sensitive.
      for (size_t i = 0; i < N; ++i) {
        if (v->get<std::string>() == names[i]) {
          out = static_cast<E>(i);
          return;
        }
      }
    }
    // Reached for an unknown name and for a value that is no string; the message lists the names
    // that would have been accepted.
    std::string known;
    for (const char* n : names) known += std::string(known.empty() ? "" : ", ") + n;
    Problem(where + "." + key, "expected one of " + known);
  }

  void Strings(const Json& object, const std::string& key, const std::string& where, std::vector<std::string>& out,
               bool required = true) {
    const Json* v = Member(object, key, where, required);
    if (!v) return;
    if (!v->is_array()) return Problem(where + "." + key, "expected an array of strings");
    // Cleared only once the value is known to be an array, so a missing optional key leaves the
    // list as it was.
    out.clear();
    for (size_t i = 0; i < v->size(); ++i) {
      if (!(*v)[i].is_string()) {
        Problem(where + "." + key + "[" + std::to_string(i) + "]", "expected a string");
        // A bad element is left out, which moves the later ones down by one. The recorded problem
        // keeps its index in the JSON array.
        continue;
      }
      out.push_back((*v)[i].get<std::string>());
    }
  }

  // Reads an array of objects with `readItem`.
  template <class T>
  void Objects(const Json& object, const std::string& key, const std::string& where, std::vector<T>& out,
               const std::function<void(const Json&, const std::string&, T&)>& readItem, bool required = true) {
    const Json* v = Member(object, key, where, required);
    if (!v) return;
    // Top-level tables come with an empty `where`, so their path starts at the key itself. Deeper
    // ones build on it, as in "zarkersDatabase[0].zarkerInfo_[2].skins".
    std::string here = where.empty() ? key : where + "." + key;
    if (!v->is_array()) return Problem(here, "expected an array");
    out.clear();
    for (size_t i = 0; i < v->size(); ++i) {
      std::string at = here + "[" + std::to_string(i) + "]";
      // The braces give the fields their defaults, which remain wherever a key is missing or
      // refused.
      T item{};
      if (!(*v)[i].is_object()) {
        Problem(at, "expected an object");
      } else {
        readItem((*v)[i], at, item);
      }
      // An entry that is no object is still added, with its defaults, so positions in the list
      // match those in the file.
      out.push_back(std::move(item));
    }
  }

 private:
  std::string file_;
  std::vector<std::string>& problems_;
};

// These four tables are read by Enum, which casts a position to the enum: reordering one would
// silently change what the content means. The rarity names also follow the order of the
// catalogue's groups, which Groups checks.
const std::array<const char*, 7> kRarityNames = {"Common", "Rare",      "SuperRare", "Epic",
                                                 "Mythic", "Legendary", "Chromatic"};
const std::array<const char*, 5> kRoleNames = {"Destroyer", "Tank", "Support", "Killer", "Hybrid"};
const std::array<const char*, 3> kMoneyNames = {"coins", "gems", "starPoints"};
const std::array<const char*, 7> kRewardNames = {"Coins", "PowerPoints", "Gems", "Zarker", "Box", "BigBox", "MegaBox"};

// Only onStartSound and zarkPassReward may be left out; the other keys are required, and each one
// missing is a separate problem. `at` is the character's path in the file and starts the path of
// the nested lists too.
void ReadCharacter(FileReader& r, const Json& j, const std::string& at, ZarkerInfo& c) {
  r.String(j, "dbName", at, c.dbName);
  r.String(j, "name", at, c.name);
  r.String(j, "description", at, c.description);
  r.String(j, "smallIco", at, c.smallIco);
  r.String(j, "zarkerFaceIco", at, c.zarkerFaceIco);
  r.Strings(j, "onStartSound", at, c.onStartSound, false);
  r.Bool(j, "zarkPassReward", at, c.zarkPassReward);
  // The callback runs inside the Objects call, so capturing the reader by reference is enough. It
  // gets its own path, `sat`, so that a problem names the skin and not just the character.
  r.Objects<Skins>(j, "skins", at, c.skins, [&](const Json& s, const std::string& sat, Skins& skin) {
    r.String(s, "name", sat, skin.name);
    r.Enum(s, "typeMoney_", sat, kMoneyNames, skin.typeMoney_);
    r.Int(s, "cost", sat, skin.cost);
    r.String(s, "skinIco", sat, skin.skinIco);
  });
  r.Objects<Gadgets>(j, "gadgets", at, c.gadgets, [&](const Json& g, const std::string& gat, Gadgets& gadget) {
    r.String(g, "nameGadget", gat, gadget.nameGadget);
    r.String(g, "descriptionGadget", gat, gadget.descriptionGadget);
    r.String(g, "icoGadget", gat, gadget.icoGadget);
  });
  r.Objects<StarPower>(j, "starPower", at, c.starPower, [&](const Json& s, const std::string& sat, StarPower& sp) {
    r.String(s, "nameStarPower", sat, sp.nameStarPower);
    r.String(s, "descriptionStarPower", sat, sp.descriptionStarPower);
    r.String(s, "icoStarPower", sat, sp.icoStarPower);
  });
  r.Enum(j, "typeZarker_", at, kRoleNames, c.typeZarker_);
  r.Int(j, "attack", at, c.attack);
  r.Int(j, "defence", at, c.defence);
  r.Int(j, "practice", at, c.practice);
  r.String(j, "nameSuper", at, c.nameSuper);
}

void ReadReward(FileReader& r, const Json& j, const std::string& at, TrophyRoadItems& item) {
  r.Enum(j, "type_", at, kRewardNames, item.type_);
  // Int reports a missing key, so these two are read only when present; otherwise the defaults of
  // TrophyRoadItems stay. Rewards later checks a Zarker reward by whatever idCharacter it ended up
  // with.
  if (j.contains("idCharacter")) r.Int(j, "idCharacter", at, item.idCharacter);
  if (j.contains("count")) r.Int(j, "count", at, item.count);
}

using TableReader = std::function<void(FileReader&, const Json&, Catalogue&)>;

// Pairs a table file with the function that copies its parsed document into the catalogue.
struct TableFile {
  const char* file;
  TableReader read;
};

// Built once, at the first call. The order here is the order in which files are read and their
// problems listed. A new table needs an entry here, and a rule in RuleChecker::Run if its size or
// content matters.
const std::vector<TableFile>& TableFiles() {
  static const std::vector<TableFile> files = {
      {"characters.json",
       [](FileReader& r, const Json& doc, Catalogue& c) {
         // Two levels of Objects: the outer call reads the rarity groups, the inner one the
         // characters of each group, with the group's path as the start of theirs.
         r.Objects<ZarkersDB>(doc, "zarkersDatabase", "", c.zarkersDatabase,
                              [&](const Json& g, const std::string& at, ZarkersDB& group) {
                                r.Enum(g, "zarkerRarity_", at, kRarityNames, group.zarkerRarity_);
                                r.Objects<ZarkerInfo>(g, "zarkerInfo_", at, group.zarkerInfo_,
                                                      [&](const Json& j, const std::string& cat, ZarkerInfo& info) {
                                                        ReadCharacter(r, j, cat, info);
                                                      });
                              });
       }},
      {"ranks.json",
       [](FileReader& r, const Json& doc, Catalogue& c) {
         r.Objects<zarkerRanksSettings>(doc, "zarkerRanksSettings_", "", c.zarkerRanksSettings_,
                                        [&](const Json& j, const std::string& at, zarkerRanksSettings& rank) {
                                          r.Int(j, "trophyRequired", at, rank.trophyRequired);
                                          r.String(j, "icoRank", at, rank.icoRank);
                                        });
       }},
      {"power_levels.json",
       [](FileReader& r, const Json& doc, Catalogue& c) {
         r.Objects<ZarkerPowerPointsDB>(doc, "zarkerPowerPointsDBs", "", c.zarkerPowerPointsDBs,
                                        [&](const Json& j, const std::string& at, ZarkerPowerPointsDB& level) {
                                          r.Int(j, "powerPointsRequired", at, level.powerPointsRequired);
                                          r.Int(j, "needMoney", at, level.needMoney);
                                        });
       }},
      {"rarities.json",
       [](FileReader& r, const Json& doc, Catalogue& c) {
         r.Objects<RarityZarkersDB>(doc, "rarityZarkersDBs", "", c.rarityZarkersDBs,
                                    [&](const Json& j, const std::string& at, RarityZarkersDB& rarity) {
                                      r.String(j, "name", at, rarity.name);
                                      r.Color(j, "rarityColor", at, rarity.rarityColor);
                                      r.String(j, "rarityBG", at, rarity.rarityBG);
                                      r.String(j, "characterPanelDescriptionBG", at,
                                               rarity.characterPanelDescriptionBG);
                                    });
         // This second list comes from the same document, beside the objects above.
         r.Strings(doc, "charactersRarity", "", c.charactersRarity);
       }},
      {"texts.json",
       [](FileReader& r, const Json& doc, Catalogue& c) {
         r.Strings(doc, "phrases", "", c.phrases);
         r.Strings(doc, "notifications", "", c.notifications);
         r.Strings(doc, "charactersTypes", "", c.charactersTypes);
       }},
      {"currencies.json",
       [](FileReader& r, const Json& doc, Catalogue& c) { r.Strings(doc, "coinsTypes", "", c.coinsTypes); }},
      {"trophy_road.json",
       [](FileReader& r, const Json& doc, Catalogue& c) {
         r.Objects<TrophyRoadItems>(
             doc, "trophyRoadItems", "", c.trophyRoadItems,
             [&](const Json& j, const std::string& at, TrophyRoadItems& item) { ReadReward(r, j, at, item); });
       }},
      {"pass.json",
       [](FileReader& r, const Json& doc, Catalogue& c) {
         // Both lanes have the same shape, so one callback serves them.
         auto read = [&](const Json& j, const std::string& at, TrophyRoadItems& item) { ReadReward(r, j, at, item); };
         r.Objects<TrophyRoadItems>(doc, "ZarkPassItems", "", c.ZarkPassItems, read);
         r.Objects<TrophyRoadItems>(doc, "ZarkPassItemsReward", "", c.ZarkPassItemsReward, read);
       }},
      {"maps.json",
       [](FileReader& r, const Json& doc, Catalogue& c) {
         r.Objects<MapsDatabase>(doc, "mapsDatabase", "", c.mapsDatabase,
                                 [&](const Json& j, const std::string& at, MapsDatabase& map) {
                                   r.String(j, "nameGameMode", at, map.nameGameMode);
                                   r.String(j, "countPlayers", at, map.countPlayers);
                                   r.String(j, "descriptionGameMode", at, map.descriptionGameMode);
                                   // The mode is stored as a number rather than a name, so it goes
                                   // through a local integer and a range check instead of Enum. A
                                   // missing key leaves it 0, with the problem already recorded by
                                   // Int.
                                   int32_t mode = 0;
                                   r.Int(j, "typeGameMode_", at, mode);
                                   if (mode < 0 || mode >= kGameModeCount)
                                     r.Problem(at + ".typeGameMode_", "must be 0 to 14");
                                   // A mode outside the range is stored all the same; the problem
                                   // recorded above is what makes the load fail.
                                   map.typeGameMode_ = static_cast<typeGameMode>(mode);
                                   r.String(j, "imageGameMode", at, map.imageGameMode);
                                 });
       }},
      {"battle_types.json",
       [](FileReader& r, const Json& doc, Catalogue& c) {
         r.Objects<battlesTypes>(doc, "battlesTypes_", "", c.battlesTypes_,
                                 [&](const Json& j, const std::string& at, battlesTypes& type) {
                                   r.String(j, "nameBattleType", at, type.nameBattleType);
                                   r.String(j, "icoBattleType", at, type.icoBattleType);
                                   r.Int(j, "maxPlayers", at, type.maxPlayers);
                                 });
       }},
      {"profile.json",
       [](FileReader& r, const Json& doc, Catalogue& c) { r.Strings(doc, "profileIco", "", c.profileIco); }},
      {"languages.json", [](FileReader& r, const Json& doc,
                            Catalogue& c) { r.Strings(doc, "languagesIndexes", "", c.languagesIndexes); }},
      {"nicknames.json", [](FileReader& r, const Json& doc, Catalogue& c) { r.Strings(doc, "nicks", "", c.nicks); }},
  };
  return files;
}

std::string FilePath(const std::string& contentFolder, const std::string& file) {
  std::string folder = contentFolder;
  // "content" and "content/" both lead to "content/catalogue/ranks.json". An empty folder gets no
  // slash, so the path stays relative.
  if (!folder.empty() && !folder.ends_with('/')) folder += '/';
  return folder + "catalogue/" + file;
}

// Checks one rule set against the tables; `at(file)` names a table's file.
class RuleChecker {
 public:
  // Keeps references only, so the catalogue, the folder and the list must outlive the checker. The
  // folder serves the messages; no file is opened here.
  RuleChecker(const Catalogue& c, const std::string& contentFolder, std::vector<std::string>& problems)
      : c_(c), folder_(contentFolder), problems_(problems) {}

  // The rules do not stop one another: each adds its own problems and the run goes on, so one pass
  // shows them together. SIZE_MAX as the upper bound means that a table may be longer.
  void Run() {
    Groups();
    Count("ranks.json", "zarkerRanksSettings_", c_.zarkerRanksSettings_.size(), 35, 35);
    // Starts at 1 because each rank is compared with the one before it; an empty table or a single
    // rank passes. Equal values fail too: with 0, 20, 20 the problem is at position 2.
    for (size_t k = 1; k < c_.zarkerRanksSettings_.size(); ++k) {
      if (c_.zarkerRanksSettings_[k].trophyRequired <= c_.zarkerRanksSettings_[k - 1].trophyRequired) {
        Problem("ranks.json", "zarkerRanksSettings_[" + std::to_string(k) + "]",
                "trophyRequired must rise above the rank before it");
      }
    }
    // The table is indexed by level, so 12 entries are needed for level 11 to exist.
    Count("power_levels.json", "zarkerPowerPointsDBs", c_.zarkerPowerPointsDBs.size(), 12, SIZE_MAX);
    Count("rarities.json", "rarityZarkersDBs", c_.rarityZarkersDBs.size(), kGroupCount, kGroupCount);
    Count("rarities.json", "charactersRarity", c_.charactersRarity.size(), kGroupCount, kGroupCount);
    Count("texts.json", "charactersTypes", c_.charactersTypes.size(), kRoleCount, kRoleCount);
    Count("texts.json", "phrases", c_.phrases.size(), 14, SIZE_MAX);
    Count("texts.json", "notifications", c_.notifications.size(), 9, SIZE_MAX);
    Count("currencies.json", "coinsTypes", c_.coinsTypes.size(), kCurrencyCount, kCurrencyCount);
    Count("trophy_road.json", "trophyRoadItems", c_.trophyRoadItems.size(), kTrophyRoadStages, SIZE_MAX);
    Count("pass.json", "ZarkPassItems", c_.ZarkPassItems.size(), 1, SIZE_MAX);
    // With unequal lanes LastPassLevel would stop at the shorter one: lanes of 74 and 70 entries
    // would end the pass at level 69.
    if (c_.ZarkPassItems.size() != c_.ZarkPassItemsReward.size()) {
      Problem("pass.json", "ZarkPassItemsReward",
              "has " + std::to_string(c_.ZarkPassItemsReward.size()) + " levels, the free lane " +
                  std::to_string(c_.ZarkPassItems.size()) + ": the lanes must be equally long");
    }
    Count("maps.json", "mapsDatabase", c_.mapsDatabase.size(), kGameModeCount, kGameModeCount);
    Count("battle_types.json", "battlesTypes_", c_.battlesTypes_.size(), 1, SIZE_MAX);
    for (size_t i = 0; i < c_.battlesTypes_.size(); ++i) {
      int players = c_.battlesTypes_[i].maxPlayers;
      if (players != 6 && players != 10) {
        Problem("battle_types.json", "battlesTypes_[" + std::to_string(i) + "]", "maxPlayers must be 6 or 10");
      }
    }
    Count("profile.json", "profileIco", c_.profileIco.size(), 1, SIZE_MAX);
    Count("languages.json", "languagesIndexes", c_.languagesIndexes.size(), 1, SIZE_MAX);
    // An empty nickname table is accepted; only a blank name in it is a problem.
    for (size_t i = 0; i < c_.nicks.size(); ++i) {
      if (c_.nicks[i].empty()) Problem("nicknames.json", "nicks[" + std::to_string(i) + "]", "is empty");
    }
    // The last argument picks the rule for Zarker rewards: false looks in group 0, true in the
    // pass group.
    Rewards("trophy_road.json", "trophyRoadItems", c_.trophyRoadItems, false);
    Rewards("pass.json", "ZarkPassItems", c_.ZarkPassItems, true);
    Rewards("pass.json", "ZarkPassItemsReward", c_.ZarkPassItemsReward, true);
  }

 private:
  // Takes the bare file name and rebuilds the path, so these messages have the same form as those
  // of FileReader.
  void Problem(const std::string& file, const std::string& entry, const std::string& what) {
    problems_.push_back(FilePath(folder_, file) + ": " + entry + ": " + what);
  }

  void Count(const std::string& file, const std::string& table, size_t size, size_t min, size_t max) {
    // Both bounds are inclusive. With 34 ranks the message ends in "has 34 entries, needs exactly
    // 35".
    if (size >= min && size <= max) return;
    std::string want = min == max ? "exactly " + std::to_string(min) : "at least " + std::to_string(min);
    Problem(file, table, "has " + std::to_string(size) + " entries, needs " + want);
  }

  void Groups() {
    const std::string file = "characters.json";
    Count(file, "zarkersDatabase", c_.zarkersDatabase.size(), kGroupCount, kGroupCount);
    // Shared by the groups, so a dbName must be unique in the whole catalogue and not just within
    // its rarity.
    std::set<std::string> names;
    for (size_t g = 0; g < c_.zarkersDatabase.size(); ++g) {
      const auto& group = c_.zarkersDatabase[g];
      std::string at = "zarkersDatabase[" + std::to_string(g) + "]";
      // A group's index is its rarity, so the group at index 2 must say SuperRare. The loop also
      // covers surplus groups when the count is wrong, and for those the message says "absent"
      // instead of reading past the names.
      if (static_cast<size_t>(group.zarkerRarity_) != g) {
        Problem(file, at,
                "zarkerRarity_ is " + std::string(kRarityNames[static_cast<size_t>(group.zarkerRarity_)]) +
                    " but the group at this index must be " + (g < kRarityNames.size() ? kRarityNames[g] : "absent"));
      }
      // The other groups may be empty under these rules.
      if (g == 0 && group.zarkerInfo_.empty()) Problem(file, at, "group 0 needs the starting character");
      for (size_t j = 0; j < group.zarkerInfo_.size(); ++j) {
        const auto& e = group.zarkerInfo_[j];
        std::string entry = at + ".zarkerInfo_[" + std::to_string(j) + "] (\"" + e.dbName + "\")";
        if (e.dbName.empty()) Problem(file, entry, "dbName is empty");
        // insert gives false for a name already in the set. Empty names are kept out, as they have
        // just been reported.
        if (!e.dbName.empty() && !names.insert(e.dbName).second) Problem(file, entry, "dbName is used twice");
        if (e.skins.empty()) Problem(file, entry, "has no skin");
        if (e.gadgets.empty()) Problem(file, entry, "has no gadget");
        if (e.starPower.empty()) Problem(file, entry, "has no star power");
        // Checked in one direction only: a character of group 6 need not carry the mark unless a
        // pass reward names it, which Rewards checks.
        if (e.zarkPassReward && g != kPassGroup) Problem(file, entry, "a pass character must be in group 6");
      }
    }
  }

  void Rewards(const std::string& file, const std::string& table, const std::vector<TrophyRoadItems>& items,
               bool pass) {
    for (size_t i = 0; i < items.size(); ++i) {
      const auto& item = items[i];
      // For the other reward types idCharacter is not looked at.
      if (item.type_ != TypeValues::Zarker) continue;
      std::string at = table + "[" + std::to_string(i) + "]";
      if (pass) {
        // A pass reward's idCharacter is used as the index in the group directly, without the
        // shift by one of the trophy road.
        const ZarkerInfo* e = FindEntry(c_, kPassGroup, item.idCharacter);
        if (!e) {
          Problem(file, at, "idCharacter " + std::to_string(item.idCharacter) + " is not a character of group 6");
        } else if (!e->zarkPassReward) {
          Problem(file, at, "names \"" + e->dbName + "\", which is not marked zarkPassReward");
        }
      } else if (!FindEntry(c_, 0, TrophyRoadCharacterIndex(item.idCharacter)) || item.idCharacter < 0) {
        // Ids count from the second entry: 0 names entry 1. The test for a negative id is needed
        // because -1 would become entry 0, the starting character, and be found.
        Problem(file, at,
                "idCharacter " + std::to_string(item.idCharacter) +
                    " names no character of group 0 (it gives entry idCharacter + 1)");
      }
    }
  }

  const Catalogue& c_;
  const std::string& folder_;
  std::vector<std::string>& problems_;
};

}  // namespace

// Works on a catalogue that is already filled; `contentFolder` only serves to name the files in
// the messages.
std::vector<std::string> CheckCatalogue(const Catalogue& catalogue, const std::string& contentFolder) {
  std::vector<std::string> problems;
  RuleChecker(catalogue, contentFolder, problems).Run();
  return problems;
}

// Writes straight into the caller's catalogue as it goes. A missing or unreadable file is recorded
// and the next one tried, so a single run reports the trouble in all the tables.
std::vector<std::string> LoadCatalogue(const std::string& contentFolder, Catalogue& catalogue) {
  std::vector<std::string> problems;
  for (const auto& table : TableFiles()) {
    std::string path = FilePath(contentFolder, table.file);
    auto read = engine::ReadFile(path, kMaxCatalogueFileBytes);
    if (!read.bytes) {
      problems.push_back(path + ": missing table file (" + read.error + ")");
      continue;
    }
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next test catches together with documents that are no object.
    Json doc = Json::parse(*read.bytes, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
      problems.push_back(path + ": not a JSON object");
      continue;
    }
    FileReader reader(path, problems);
    table.read(reader, doc, catalogue);
  }
  // The rules are left out after a reading problem, since gaps in the tables would set off further
  // messages that only repeat the first cause.
  if (!problems.empty()) return problems;
  return CheckCatalogue(catalogue, contentFolder);
}

}  // namespace zark
