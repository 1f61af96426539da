/*
 * Checks a player record against the catalogue and returns one message for each broken rule; an
 * empty list means that all the rules hold. BrokenRecordRules hands a single Rules collector
 * through the checks of the plain fields, the characters and the claim lists. A failed check adds
 * its message and the run goes on, so one call reports all the damage it finds. Since checking
 * continues after a failure, code that uses a stored number as an index tests its range first.
 * LoadTestCatalogue supplies a catalogue to check against, or throws.
 */
#include "support/RecordInvariants.h"

#include <climits>
#include <cmath>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "game/catalogue/CatalogueLoader.h"

namespace zark::testing {

namespace {

// The highest power level; the lowest is 1, so a record with level 0 or 12 breaks the rule.
constexpr int kMaxPowerLevel = 11;

class Rules {
 public:
  // Values are taken as 64-bit, so the record's 32-bit fields and the catalogue's sizes compare
  // without overflow or sign trouble.
  void NotNegative(const std::string& field, int64_t value) {
    if (value < 0) broken.push_back(fmt::format("{} is negative ({})", field, value));
  }
  // lo <= value <= hi
  void Between(const std::string& field, int64_t value, int64_t lo, int64_t hi) {
    if (value < lo || value > hi) broken.push_back(fmt::format("{} is {}, outside {}..{}", field, value, lo, hi));
  }
  void Index(const std::string& field, int64_t value, size_t size) {
    // An empty table gives the range 0..-1, so every index into it is reported.
    Between(field, value, 0, static_cast<int64_t>(size) - 1);
  }
  void Length(const std::string& field, size_t length, size_t expected) {
    if (length != expected) broken.push_back(fmt::format("{} has {} elements, not {}", field, length, expected));
  }
  void AtLeast(const std::string& field, size_t length, size_t expected) {
    if (length < expected) broken.push_back(fmt::format("{} has {} elements, fewer than {}", field, length, expected));
  }
  void Fraction(const std::string& field, float value) {
    // The finite test is needed for NaN: both comparisons are false for it, so it would otherwise
    // pass as a fraction.
    if (!std::isfinite(value) || value < 0.0f || value > 1.0f) {
      broken.push_back(fmt::format("{} is {}, outside 0..1", field, value));
    }
  }
  void Check(bool holds, const std::string& rule) {
    if (!holds) broken.push_back(rule);
  }

  std::vector<std::string> broken;
};

void CheckCharacter(Rules& rules, const CharacterDB& c, const ZarkersDB& group, size_t indexInGroup,
                    const Catalogue& catalogue, const std::string& at) {
  // The entry is read without a range check, so the caller must pass an index that exists in the
  // group.
  const ZarkerInfo& entry = group.zarkerInfo_[indexInGroup];
  rules.Check(c.DBName == entry.dbName,
              fmt::format("{} is \"{}\", not the catalogue's \"{}\"", at, c.DBName, entry.dbName));
  rules.Check(c.indexInStructure == static_cast<int32_t>(indexInGroup),
              fmt::format("{}.indexInStructure is {}, not {}", at, c.indexInStructure, indexInGroup));
  rules.Check(c.rarity_ == group.zarkerRarity_, fmt::format("{}.rarity_ is not its group's", at));
  rules.Check(c.nowInZarkPass == entry.zarkPassReward,
              fmt::format("{}.nowInZarkPass is {}, the catalogue says {}", at, c.nowInZarkPass, entry.zarkPassReward));
  rules.NotNegative(at + ".countTrophy", c.countTrophy);
  rules.NotNegative(at + ".nowPowerPoints", c.nowPowerPoints);
  rules.Between(at + ".nowStrength", c.nowStrength, 1, kMaxPowerLevel);
  rules.Index(at + ".rank", c.rank, catalogue.zarkerRanksSettings_.size());
  rules.Index(at + ".nowSkin", c.nowSkin, entry.skins.size());
  // -1 means that nothing is chosen and is allowed; any other value must be an index into the
  // character's own list.
  if (c.nowGadget != -1) rules.Index(at + ".nowGadget", c.nowGadget, entry.gadgets.size());
  if (c.nowSP != -1) rules.Index(at + ".nowSP", c.nowSP, entry.starPower.size());
  // The earned lists may be longer than the catalogue's but not shorter, so that each catalogue
  // item has its flag.
  rules.AtLeast(at + ".earnedGadget", c.earnedGadget.size(), entry.gadgets.size());
  rules.AtLeast(at + ".earnedSP", c.earnedSP.size(), entry.starPower.size());
  rules.AtLeast(at + ".earnedSkin", c.earnedSkin.size(), entry.skins.size());
}

void CheckCharacters(Rules& rules, const PlayerData& p, const Catalogue& catalogue) {
  size_t position = 0;
  for (size_t g = 0; g < catalogue.zarkersDatabase.size(); ++g) {
    const ZarkersDB& group = catalogue.zarkersDatabase[g];
    // The records form one flat list in catalogue order, so `position` runs on across groups: with
    // groups of 3 and 2, position 4 is group 1, index 1.
    for (size_t j = 0; j < group.zarkerInfo_.size(); ++j, ++position) {
      // Missing records are skipped here to avoid reading past the list; the length rule after the
      // loops reports them once.
      if (position >= p.characterDB_.size()) continue;
      CheckCharacter(rules, p.characterDB_[position], group, j, catalogue, fmt::format("characterDB_[{}]", position));
      if (static_cast<int32_t>(position) == p.nowSelectedCharacterID_database) {
        // The selection is stored twice, as a flat position and as group with index, and both must
        // lead to the same record.
        rules.Check(
            p.selectedCharRarity == static_cast<int32_t>(g) && p.selectedCharIdInStructure == static_cast<int32_t>(j),
            fmt::format("the selected character (group {}, index {}) is not record {}", p.selectedCharRarity,
                        p.selectedCharIdInStructure, position));
        rules.Check(p.characterDB_[position].earned, fmt::format("the selected character {} is not earned", position));
      }
    }
  }
  // Past the catalogue's: characters it does not have, kept as stored, each name once.
  rules.AtLeast("characterDB_", p.characterDB_.size(), static_cast<size_t>(catalogue.CharacterCount()));
  // The set starts with all the catalogue's names, so an extra record fails both when it repeats a
  // catalogue character and when it repeats another extra.
  std::set<std::string> names;
  for (const auto& group : catalogue.zarkersDatabase) {
    for (const auto& entry : group.zarkerInfo_) names.insert(entry.dbName);
  }
  for (size_t i = static_cast<size_t>(catalogue.CharacterCount()); i < p.characterDB_.size(); ++i) {
    rules.Check(
        names.insert(p.characterDB_[i].DBName).second,
        fmt::format("characterDB_[{}] \"{}\" past the catalogue's repeats a name", i, p.characterDB_[i].DBName));
  }
}

}  // namespace

std::vector<std::string> BrokenRecordRules(const PlayerData& p, const Catalogue& catalogue) {
  Rules rules;
  rules.NotNegative("coins", p.coins);
  rules.NotNegative("gems", p.gems);
  rules.NotNegative("starPoints", p.starPoints);
  rules.NotNegative("trophy", p.trophy);
  rules.NotNegative("maxTrophy", p.maxTrophy);
  rules.NotNegative("zarkPassCanReceiveCount", p.zarkPassCanReceiveCount);
  // A cooldown that has run out rests at -1.
  rules.Between("cooldownMinigame0", p.cooldownMinigame0, -1, INT32_MAX);
  rules.Between("cooldownMinigame1", p.cooldownMinigame1, -1, INT32_MAX);
  rules.NotNegative("openedSmallCases", p.openedSmallCases);
  rules.NotNegative("openedBigCases", p.openedBigCases);
  rules.NotNegative("openedMegaCases", p.openedMegaCases);
  // Has no upper limit, unlike the colour components. The finite test also rejects infinity, which
  // would satisfy the comparison.
  rules.Check(std::isfinite(p.nowZarkPassProgress) && p.nowZarkPassProgress >= 0.0f,
              fmt::format("nowZarkPassProgress is {}", p.nowZarkPassProgress));
  const auto& colour = p.account_color_nick;
  rules.Fraction("account_color_nick.r", colour.r);
  rules.Fraction("account_color_nick.g", colour.g);
  rules.Fraction("account_color_nick.b", colour.b);
  rules.Fraction("account_color_nick.a", colour.a);

  // Measured against the record's own list, not the catalogue's, because characters past the
  // catalogue's are kept.
  rules.Index("nowSelectedCharacterID_database", p.nowSelectedCharacterID_database, p.characterDB_.size());
  rules.Index("characterIcoID", p.characterIcoID, catalogue.profileIco.size());
  rules.Index("selectedBattleType", p.selectedBattleType, catalogue.battlesTypes_.size());
  CheckCharacters(rules, p, catalogue);

  const size_t road = catalogue.trophyRoadItems.size();
  const size_t pass = catalogue.ZarkPassItemsReward.size();
  // The upper end is the length itself, not the last index: the value counts progress and may
  // stand just past the final stage.
  rules.Between("trophyRoadNowStage", p.trophyRoadNowStage, 0, static_cast<int64_t>(road));
  rules.Between("nowZarkPassLVL", p.nowZarkPassLVL, 0, static_cast<int64_t>(pass));
  // The start-up never shortens a claim list: a catalogue update may bring its
  // stages back, so a longer list is kept, as the item lists are.
  rules.AtLeast("receivedTrophyStage", p.receivedTrophyStage.size(), road);
  rules.AtLeast("receivedZarkPassStageFree", p.receivedZarkPassStageFree.size(), pass);
  rules.AtLeast("receivedZarkPassStageCommercial", p.receivedZarkPassStageCommercial.size(), pass);
  for (size_t i = 0; i < p.canReceiveTrophyRoadStage.size(); ++i) {
    const int32_t stage = p.canReceiveTrophyRoadStage[i];
    const std::string at = fmt::format("canReceiveTrophyRoadStage[{}]", i);
    rules.Index(at, stage, road);
    // A stage outside the road is already reported above. This guard keeps such a value, for
    // example -1 or 9999, from being used as an index.
    if (stage >= 0 && static_cast<size_t>(stage) < p.receivedTrophyStage.size()) {
      // A stage cannot both wait to be claimed and be claimed: with stage 0 claimed, a waiting
      // list of {0, 1} breaks the rule at its first entry.
      rules.Check(!p.receivedTrophyStage[static_cast<size_t>(stage)],
                  fmt::format("{} waits for claimed stage {}", at, stage));
    }
  }
  return rules.broken;
}

Catalogue LoadTestCatalogue(const std::string& contentDir) {
  Catalogue catalogue;
  auto problems = LoadCatalogue(contentDir, catalogue);
  // Any problem stops the test at once, since records cannot be judged against a partly loaded
  // catalogue; only the first problem is named.
  if (!problems.empty()) throw std::runtime_error("the catalogue does not load: " + problems.front());
  return catalogue;
}

}  // namespace zark::testing
