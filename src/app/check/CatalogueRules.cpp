/*
 * Holds the catalogue to its content rules and lists each breach with its table file and entry.
 * Run calls one method per subject; each reads the shared catalogue and appends to the shared
 * problem list, so a breach in one subject does not hide those in the next. Methods leave early
 * where a table they would index is too short. The methods do not depend on each other, and their
 * order only sets the order of the report.
 */
#include "app/check/CatalogueRules.h"

#include <unicode/utf8.h>

#include <cctype>
#include <map>
#include <set>

#include "app/check/ColourVision.h"
#include "game/catalogue/Addressing.h"

namespace zark::app {

namespace {

// Several messages below spell out 8, 9, 201, 16 and 12 as text, so a changed constant needs its
// message changed too.
constexpr int kSoloSurvival = 8;
constexpr int kDuoSurvival = 9;
constexpr int kNicknames = 201;
constexpr int kMaxNicknameLength = 16;  // characters that fit a slot of the battle board
constexpr int kMinProfileIcons = 12;
// A distance in CIELAB as PerceivedDistance gives it; exactly 12 passes.
constexpr double kMinRarityColourDistance = 12.0;
// The least number of characters by group position: group 0 needs 1, group 6 needs 3. Groups
// beyond the list have no minimum.
const std::vector<size_t> kMinGroupSizes = {1, 4, 4, 4, 4, 4, 3};

// Indexed by the number of a TypeValues, so the order must follow that enum.
const char* const kRewardNames[] = {"Coins", "PowerPoints", "Gems", "Zarker", "Box", "BigBox", "MegaBox"};

// Holds the catalogue by reference, so the catalogue must outlive the object.
class Rules {
 public:
  Rules(const Catalogue& c, const std::string& contentFolder) : c_(c) {
    folder_ = contentFolder.ends_with('/') ? contentFolder : contentFolder + "/";
  }

  std::vector<std::string> Run() {
    Groups();
    Characters();
    TrophyRoad();
    Pass();
    Battles();
    Nicknames();
    Profile();
    Languages();
    Costs();
    RarityColours();
    // The list is a member and would be copied without the move. It is given away here, so an
    // object serves for one Run.
    return std::move(problems_);
  }

 private:
  void Problem(const std::string& file, const std::string& entry, const std::string& what) {
    problems_.push_back(folder_ + "catalogue/" + file + ": " + entry + ": " + what);
  }
  static std::string At(const std::string& table, size_t i) { return table + "[" + std::to_string(i) + "]"; }
  static std::string Entry(size_t g, size_t j, const ZarkerInfo& e) {
    return At(At("zarkersDatabase", g) + ".zarkerInfo_", j) + " (\"" + e.dbName + "\")";
  }

  void Groups() {
    // Stops at the end of the shorter list, so neither is read past its end.
    for (size_t g = 0; g < c_.zarkersDatabase.size() && g < kMinGroupSizes.size(); ++g) {
      size_t size = c_.zarkersDatabase[g].zarkerInfo_.size();
      if (size < kMinGroupSizes[g]) {
        Problem("characters.json", At("zarkersDatabase", g),
                "has " + std::to_string(size) + " characters, needs at least " + std::to_string(kMinGroupSizes[g]));
      }
    }
  }

  void Characters() {
    for (size_t g = 0; g < c_.zarkersDatabase.size(); ++g) {
      const auto& entries = c_.zarkersDatabase[g].zarkerInfo_;
      for (size_t j = 0; j < entries.size(); ++j) {
        const ZarkerInfo& e = entries[j];
        const std::string at = Entry(g, j, e);
        Range(at, "skins", e.skins.size(), 1, 4);
        Range(at, "gadgets", e.gadgets.size(), 1, 2);
        Range(at, "starPower", e.starPower.size(), 1, 2);
        Range(at, "onStartSound", e.onStartSound.size(), 0, 3);
        for (auto [name, value] : {std::pair{"attack", e.attack}, {"defence", e.defence}, {"practice", e.practice}}) {
          if (value < 0 || value > 5)
            Problem("characters.json", at + "." + name, "is " + std::to_string(value) + ", ratings run 0 to 5");
        }
        for (size_t s = 0; s < e.skins.size(); ++s) {
          const Skins& skin = e.skins[s];
          if (s == 0 && skin.cost != 0)
            Problem("characters.json", At(at + ".skins", s), "the default skin must cost nothing");
          if (s > 0 && skin.cost <= 0)
            Problem("characters.json", At(at + ".skins", s), "a skin beyond the default needs a price");
        }
      }
    }
  }

  // Both limits are allowed values: skins may number 1 to 4, and a minimum of 0 lets the list of
  // start sounds be empty.
  void Range(const std::string& at, const std::string& list, size_t size, size_t min, size_t max) {
    if (size >= min && size <= max) return;
    Problem("characters.json", at + "." + list,
            "has " + std::to_string(size) + ", needs " + std::to_string(min) + " to " + std::to_string(max));
  }

  // Amounts of currency and power points must give something.
  void Amounts(const std::string& file, const std::string& table, const std::vector<TrophyRoadItems>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
      // The count matters only for these three kinds; for characters and boxes it is not looked
      // at.
      TypeValues t = items[i].type_;
      bool counted = t == TypeValues::Coins || t == TypeValues::Gems || t == TypeValues::PowerPoints;
      if (counted && items[i].count <= 0)
        Problem(file, At(table, i), "gives a count of " + std::to_string(items[i].count));
    }
  }

  // Common characters come only from the road: each one after the starting
  // character must be named by exactly one road reward.
  void TrophyRoad() {
    const auto& road = c_.trophyRoadItems;
    // A wrong length is reported but does not end the method, since the checks below work on a
    // road of any length.
    if (road.size() != kTrophyRoadStages) {
      Problem("trophy_road.json", "trophyRoadItems",
              "has " + std::to_string(road.size()) + " stages, needs exactly " + std::to_string(kTrophyRoadStages));
    }
    Amounts("trophy_road.json", "trophyRoadItems", road);
    std::set<int> kinds;
    // Counts the road rewards per character, keyed by position in group 0. The reward's own id
    // goes through TrophyRoadCharacterIndex first, so it must not be compared with positions
    // directly.
    std::map<int, int> namedCharacter;
    for (const auto& item : road) {
      kinds.insert(static_cast<int>(item.type_));
      if (item.type_ == TypeValues::Zarker) ++namedCharacter[TrophyRoadCharacterIndex(item.idCharacter)];
    }
    for (int kind = 0; kind < 7; ++kind) {
      if (!kinds.count(kind))
        Problem("trophy_road.json", "trophyRoadItems", std::string("has no ") + kRewardNames[kind] + " reward");
    }
    if (c_.zarkersDatabase.empty()) return;
    const auto& commons = c_.zarkersDatabase[0].zarkerInfo_;
    // Starts at 1 because the starting character needs no reward. A character named by two stages
    // is reported with 2, one named by none with 0.
    for (size_t j = 1; j < commons.size(); ++j) {
      int times = namedCharacter.count(static_cast<int>(j)) ? namedCharacter[static_cast<int>(j)] : 0;
      if (times != 1) {
        Problem("characters.json", Entry(0, j, commons[j]),
                "is given by " + std::to_string(times) + " trophy-road rewards, needs exactly one");
      }
    }
  }

  // Pass characters never drop from boxes: each must be a pass reward, and
  // the bought lane ends on one of them.
  void Pass() {
    for (auto [table, lane] :
         {std::pair{"ZarkPassItems", &c_.ZarkPassItems}, {"ZarkPassItemsReward", &c_.ZarkPassItemsReward}}) {
      if (lane->size() != kPassLevels) {
        Problem("pass.json", table,
                "has " + std::to_string(lane->size()) + " levels, needs exactly " + std::to_string(kPassLevels));
      }
      Amounts("pass.json", table, *lane);
    }
    // Without the pass group there is nothing to match, and the index below would run past the
    // end.
    if (c_.zarkersDatabase.size() <= kPassGroup) return;
    // Gathers characters from both lanes, so a reward in either is enough. Here idCharacter is
    // used as the position in the pass group as it stands, unlike on the trophy road.
    std::set<int> given;
    for (const auto* lane : {&c_.ZarkPassItems, &c_.ZarkPassItemsReward}) {
      for (const auto& item : *lane) {
        if (item.type_ == TypeValues::Zarker) given.insert(item.idCharacter);
      }
    }
    const auto& group = c_.zarkersDatabase[kPassGroup].zarkerInfo_;
    bool anyPassCharacter = false;
    for (size_t j = 0; j < group.size(); ++j) {
      // The group may also hold characters without this flag; they need no pass level.
      if (!group[j].zarkPassReward) continue;
      anyPassCharacter = true;
      if (!given.count(static_cast<int>(j)))
        Problem("characters.json", Entry(kPassGroup, j, group[j]), "is a pass character that no pass level gives");
    }
    if (!anyPassCharacter) Problem("characters.json", At("zarkersDatabase", kPassGroup), "has no pass character");
    // back() must not be called on an empty lane.
    if (c_.ZarkPassItemsReward.empty()) return;
    const auto& last = c_.ZarkPassItemsReward.back();
    // The pointer stays null when the last reward is not a character, so one test below covers
    // that case and a character without the pass flag.
    const ZarkerInfo* e = last.type_ == TypeValues::Zarker ? FindEntry(c_, kPassGroup, last.idCharacter) : nullptr;
    if (!e || !e->zarkPassReward) {
      Problem("pass.json", At("ZarkPassItemsReward", c_.ZarkPassItemsReward.size() - 1),
              "the final bought-lane reward must be a pass character");
    }
  }

  void Battles() {
    const auto& types = c_.battlesTypes_;
    // Position 9 exists only from ten types on: with nine, the last position is 8 and the problem
    // is reported.
    if (types.size() <= kDuoSurvival) {
      Problem("battle_types.json", "battlesTypes_",
              "has " + std::to_string(types.size()) + " types, needs the survival types at 8 and 9");
    }
    for (size_t i = 0; i < types.size(); ++i) {
      // Positions alone tell survival from team types: 8 and 9 need 10 players, all others 6. A
      // type at position 3 with 10 players is therefore reported.
      const bool survival = i == kSoloSurvival || i == kDuoSurvival;
      const int want = survival ? 10 : 6;
      if (types[i].maxPlayers != want) {
        Problem("battle_types.json", At("battlesTypes_", i),
                std::string(survival ? "is a survival type" : "is a team type") + " and needs maxPlayers " +
                    std::to_string(want));
      }
    }
  }

  void Nicknames() {
    if (c_.nicks.size() != kNicknames) {
      Problem("nicknames.json", "nicks", "has " + std::to_string(c_.nicks.size()) + " nicknames, needs exactly 201");
    }
    for (size_t i = 0; i < c_.nicks.size(); ++i) {
      const std::string& nick = c_.nicks[i];
      // Counts code points, not bytes: "Zoë" is 4 bytes long in UTF-8 but counts as 3.
      int32_t characters = 0;
      bool valid = true;
      // U8_NEXT itself moves k past what it read, also on malformed bytes, so the loop ends and
      // its step only counts. It sets ch below zero for malformed bytes, which marks the whole
      // name invalid.
      for (int32_t k = 0, n = static_cast<int32_t>(nick.size()); k < n; ++characters) {
        UChar32 ch;
        U8_NEXT(reinterpret_cast<const uint8_t*>(nick.data()), k, n, ch);
        valid = valid && ch >= 0;
      }
      if (!valid) Problem("nicknames.json", At("nicks", i), "is not valid UTF-8");
      if (characters > kMaxNicknameLength) {
        Problem("nicknames.json", At("nicks", i), "\"" + nick + "\" is longer than 16 characters");
      }
    }
  }

  void Profile() {
    if (c_.profileIco.size() < kMinProfileIcons) {
      Problem("profile.json", "profileIco",
              "has " + std::to_string(c_.profileIco.size()) + " icons, needs at least 12");
    }
  }

  // The device-language rule compares two lower-case letters, so only such
  // codes can ever be picked from the device.
  void Languages() {
    for (size_t i = 0; i < c_.languagesIndexes.size(); ++i) {
      const std::string& code = c_.languagesIndexes[i];
      // The casts are needed because islower is undefined for negative values, which a plain char
      // can hold for non-ASCII bytes. "en" passes; "EN" and "eng" do not.
      bool twoLetters = code.size() == 2 && std::islower(static_cast<unsigned char>(code[0])) &&
                        std::islower(static_cast<unsigned char>(code[1]));
      if (!twoLetters)
        Problem("languages.json", At("languagesIndexes", i), "\"" + code + "\" is not two lower-case letters");
    }
  }

  // Each level costs more than the one before it, in power points and coins.
  void Costs() {
    const auto& levels = c_.zarkerPowerPointsDBs;
    // Starts at 3 because 2 is the first level that must have a price, so 3 is the first with a
    // priced level before it. Both prices must rise: going from 80 points and 100 coins to 80 and
    // 150 is reported, as the points stand still.
    for (size_t l = 3; l < levels.size() && l < 12; ++l) {
      if (levels[l].powerPointsRequired <= levels[l - 1].powerPointsRequired ||
          levels[l].needMoney <= levels[l - 1].needMoney) {
        Problem("power_levels.json", At("zarkerPowerPointsDBs", l), "must cost more than the level before it");
      }
    }
    for (size_t l = 2; l < levels.size() && l < 12; ++l) {
      if (levels[l].powerPointsRequired <= 0 || levels[l].needMoney <= 0) {
        Problem("power_levels.json", At("zarkerPowerPointsDBs", l), "needs a price in power points and coins");
      }
    }
    if (!c_.zarkerRanksSettings_.empty() && c_.zarkerRanksSettings_[0].trophyRequired != 0) {
      Problem("ranks.json", At("zarkerRanksSettings_", 0),
              "the first rank is where every character starts: 0 trophies");
    }
  }

  void RarityColours() {
    const auto& r = c_.rarityZarkersDBs;
    for (size_t a = 0; a < r.size(); ++a) {
      // Starting after a compares each pair once: four rarities make six pairs. Each pair is tried
      // under each vision in kVisions, so one pair can be reported several times.
      for (size_t b = a + 1; b < r.size(); ++b) {
        for (Vision v : kVisions) {
          double d = PerceivedDistance(r[a].rarityColor, r[b].rarityColor, v);
          if (d >= kMinRarityColourDistance) continue;
          // The cast cuts the fraction off, so a distance of 11.9 is shown as 11 and a failing
          // pair never reads as 12.
          Problem("rarities.json", At("rarityZarkersDBs", a) + " and [" + std::to_string(b) + "]",
                  "colours are only " + std::to_string(static_cast<int>(d)) + " apart with " + VisionName(v) +
                      ", need at least 12");
        }
      }
    }
  }

  const Catalogue& c_;
  std::string folder_;
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> CheckAuthoredCatalogue(const Catalogue& catalogue, const std::string& contentFolder) {
  return Rules(catalogue, contentFolder).Run();
}

}  // namespace zark::app
