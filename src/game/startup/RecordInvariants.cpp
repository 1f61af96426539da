/*
 * Checks a saved player record against the catalogue and mends what does not fit. Each rule pairs
 * a test that only reads with a repair that changes the record and logs what it did.
 * BrokenInvariants runs the tests alone, while RepairRecord goes through the same list in order
 * and repairs where a test fails. Most rules tie a record position to a catalogue entry by
 * counting entries group after group, so the character list has to be put in order before the
 * others can be trusted to look at the right character.
 */
#include "game/startup/RecordInvariants.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "game/catalogue/Addressing.h"
#include "game/startup/RecordSetup.h"

namespace zark {

namespace {

// Upper end of nowStrength, whose lowest value is 1.
constexpr int32_t kMaxLevel = 11;

using Log = std::vector<std::string>;

// The sign is tested first, because a negative number cast to size_t would become a huge one.
bool InRange(int32_t value, size_t size) { return value >= 0 && static_cast<size_t>(value) < size; }

// Calls `visit(group, index, entry)` for every catalogue entry in record order.
template <class Visit>
void EachEntry(const Catalogue& catalogue, Visit&& visit) {
  // Record order is group after group. With groups of 3 and 2 entries, group 1 index 1 is visited
  // fifth and so belongs to record position 4.
  for (size_t g = 0; g < catalogue.zarkersDatabase.size(); ++g) {
    const auto& entries = catalogue.zarkersDatabase[g].zarkerInfo_;
    for (size_t j = 0; j < entries.size(); ++j) visit(static_cast<int>(g), static_cast<int>(j), entries[j]);
  }
}

// The catalogue entry of each record position; nullptr past the catalogue.
const ZarkerInfo* EntryAt(const Catalogue& catalogue, size_t position, int* group = nullptr, int* index = nullptr) {
  const ZarkerInfo* found = nullptr;
  size_t at = 0;
  EachEntry(catalogue, [&](int g, int j, const ZarkerInfo& entry) {
    // `at` counts every visited entry, and the walk goes on to the end even after a match. When
    // nothing matches, `group` and `index` keep the values the caller gave them.
    if (at++ != position || found) return;
    found = &entry;
    if (group) *group = g;
    if (index) *index = j;
  });
  return found;
}

// --- characters: one record per catalogue entry, in catalogue order, then those it no longer has ---

std::set<std::string> CatalogueNames(const Catalogue& c) {
  std::set<std::string> names;
  EachEntry(c, [&](int, int, const ZarkerInfo& entry) { names.insert(entry.dbName); });
  return names;
}

// Records past the catalogue's are characters it does not have (kept from a newer
// catalogue, untouched), each name once.
bool CharactersFollowCatalogue(const PlayerData& p, const Catalogue& c) {
  const auto count = static_cast<size_t>(c.CharacterCount());
  // Tested before the walk, which reads one record per entry without checking bounds.
  if (p.characterDB_.size() < count) return false;
  size_t at = 0;
  bool holds = true;
  EachEntry(c, [&](int g, int j, const ZarkerInfo& entry) {
    const CharacterDB& record = p.characterDB_[at++];
    // Name, index and rarity must all agree; a record with the right name in the wrong place
    // fails.
    holds = holds && record.DBName == entry.dbName && record.indexInStructure == j &&
            record.rarity_ == c.zarkersDatabase[static_cast<size_t>(g)].zarkerRarity_;
  });
  std::set<std::string> names = CatalogueNames(c);
  // The set starts with the catalogue's names, so insert refuses a leftover that repeats either a
  // catalogue character or an earlier leftover.
  for (size_t i = count; holds && i < p.characterDB_.size(); ++i) holds = names.insert(p.characterDB_[i].DBName).second;
  return holds;
}

// Rebuilds the list in three steps: one record per catalogue entry, found by name or newly made;
// then the stored records left over, each name once; then the log. The first stored record of a
// name wins, and its progress comes along unchanged.
void MatchCharactersByName(PlayerData& p, const Catalogue& c, Log& log) {
  std::vector<CharacterDB> stored = std::move(p.characterDB_);
  std::vector<bool> used(stored.size(), false);
  p.characterDB_.clear();
  int added = 0;
  EachEntry(c, [&](int g, int j, const ZarkerInfo& entry) {
    auto it =
        std::find_if(stored.begin(), stored.end(), [&](const CharacterDB& r) { return r.DBName == entry.dbName; });
    if (it == stored.end()) {
      p.characterDB_.push_back(NewCharacterRecord(c, g, j));
      ++added;
      return;
    }
    used[static_cast<size_t>(it - stored.begin())] = true;
    // Copied rather than moved, since the search for later entries still compares the names in
    // `stored`.
    CharacterDB record = *it;
    // Index and rarity come from the catalogue, as the character may have changed its place or
    // group since the save.
    record.indexInStructure = j;
    record.rarity_ = c.zarkersDatabase[static_cast<size_t>(g)].zarkerRarity_;
    p.characterDB_.push_back(std::move(record));
  });
  // A character the catalogue no longer has stays as it was stored, after the catalogue's.
  std::set<std::string> names = CatalogueNames(c);
  std::vector<std::string> kept;
  std::map<std::string, int> repeated;
  for (size_t i = 0; i < stored.size(); ++i) {
    if (used[i]) continue;
    // A leftover whose name is already in the set repeats a record that has been placed, so it is
    // counted and dropped.
    if (!names.insert(stored[i].DBName).second) {
      ++repeated[stored[i].DBName];
      continue;
    }
    // The name is noted before the next line moves the record away.
    kept.push_back(stored[i].DBName);
    p.characterDB_.push_back(std::move(stored[i]));
  }
  // One line for each kind of change however many records it touched: a save may hold thousands.
  auto some = [](const auto& list, auto nameOf) {
    std::string text;
    size_t shown = 0;
    for (const auto& item : list) {
      // At most five names are written out: a list of seven ends in ", ..." after the fifth.
      if (shown++ == 5) return text + ", ...";
      text += (text.empty() ? "" : ", ") + nameOf(item);
    }
    return text;
  };
  if (!repeated.empty()) {
    int dropped = 0;
    // `times` counts only the surplus records: a name stored four times adds 3 and is listed as
    // "x3".
    for (const auto& [name, times] : repeated) dropped += times;
    log.push_back(std::to_string(dropped) + " saved character records repeat an earlier one of the same name (" +
                  some(repeated, [](const auto& entry) { return entry.first + " x" + std::to_string(entry.second); }) +
                  "); the later ones are dropped");
  }
  if (!kept.empty()) {
    log.push_back(std::to_string(kept.size()) + " saved characters are not in the catalogue (" +
                  some(kept, [](const std::string& name) { return name; }) +
                  "); they are kept as stored, after the catalogue's");
  }
  log.push_back("Saved characters were matched to the catalogue by name (" + std::to_string(added) + " added)");
}

// The pass marks come from the catalogue alone: the reconcile sets them by
// position, which names other characters while the records are out of order.
bool PassMarksFollowCatalogue(const PlayerData& p, const Catalogue& c) {
  size_t at = 0;
  bool holds = true;
  EachEntry(c, [&](int, int, const ZarkerInfo& entry) {
    // Positions past the end of the record are skipped, so a short list is not read beyond its
    // end; its length is the first rule's concern.
    if (at < p.characterDB_.size()) holds = holds && p.characterDB_[at].nowInZarkPass == entry.zarkPassReward;
    ++at;
  });
  return holds;
}

// Writes every mark again, right or wrong; records after the catalogue's keep theirs.
void MarkPassCharacters(PlayerData& p, const Catalogue& c, Log& log) {
  size_t at = 0;
  EachEntry(c, [&](int, int, const ZarkerInfo& entry) {
    if (at < p.characterDB_.size()) p.characterDB_[at].nowInZarkPass = entry.zarkPassReward;
    ++at;
  });
  log.push_back("Saved pass marks were set from the catalogue");
}

// --- lists that follow catalogue tables ---

bool ItemListsCoverCatalogue(const PlayerData& p, const Catalogue& c) {
  for (size_t i = 0; i < p.characterDB_.size(); ++i) {
    const ZarkerInfo* e = EntryAt(c, i);
    // Past the catalogue there is nothing to measure against, so those records always pass.
    if (!e) continue;
    const CharacterDB& r = p.characterDB_[i];
    if (r.earnedGadget.size() < e->gadgets.size() || r.earnedSP.size() < e->starPower.size() ||
        r.earnedSkin.size() < e->skins.size()) {
      return false;
    }
  }
  return true;
}

// Lists only ever grow, at the end, so what is owned keeps its position: {true} against two
// gadgets becomes {true, false}. A list longer than the catalogue's is left as it is.
void GrowItemLists(PlayerData& p, const Catalogue& c, Log& log) {
  for (size_t i = 0; i < p.characterDB_.size(); ++i) {
    const ZarkerInfo* e = EntryAt(c, i);
    if (!e) continue;
    CharacterDB& r = p.characterDB_[i];
    if (r.earnedGadget.size() < e->gadgets.size()) r.earnedGadget.resize(e->gadgets.size(), false);
    if (r.earnedSP.size() < e->starPower.size()) r.earnedSP.resize(e->starPower.size(), false);
    if (r.earnedSkin.size() < e->skins.size()) r.earnedSkin.resize(e->skins.size(), false);
  }
  log.push_back("Saved item lists shorter than the catalogue's grew with unowned items");
}

// Longer lists pass; only a missing flag breaks the rule.
bool ClaimListsCoverCatalogue(const PlayerData& p, const Catalogue& c) {
  return p.receivedTrophyStage.size() >= c.trophyRoadItems.size() &&
         p.receivedZarkPassStageFree.size() >= c.ZarkPassItemsReward.size() &&
         p.receivedZarkPassStageCommercial.size() >= c.ZarkPassItemsReward.size();
}

void GrowClaimLists(PlayerData& p, const Catalogue& c, Log& log) {
  // Never shortens a list, so claims on stages beyond the present tables survive.
  auto grow = [](std::vector<bool>& flags, size_t length) {
    if (flags.size() < length) flags.resize(length, false);
  };
  grow(p.receivedTrophyStage, c.trophyRoadItems.size());
  grow(p.receivedZarkPassStageFree, c.ZarkPassItemsReward.size());
  grow(p.receivedZarkPassStageCommercial, c.ZarkPassItemsReward.size());
  log.push_back("Saved claim lists shorter than the catalogue's grew with unclaimed stages");
}

// --- counters ---

// Each counter with the least value play leaves in it: the cooldowns count
// down to -1, the others never go below 0.
template <class Record, class Visit>
void EachCounter(Record& p, Visit&& visit) {
  // `Record` is const for the test and mutable for the repair, so both go through this one list
  // and a counter added here is covered by both.
  visit("coins", p.coins, 0);
  visit("gems", p.gems, 0);
  visit("starPoints", p.starPoints, 0);
  visit("trophy", p.trophy, 0);
  visit("maxTrophy", p.maxTrophy, 0);
  visit("zarkPassCanReceiveCount", p.zarkPassCanReceiveCount, 0);
  visit("cooldownMinigame0", p.cooldownMinigame0, -1);
  visit("cooldownMinigame1", p.cooldownMinigame1, -1);
  visit("openedSmallCases", p.openedSmallCases, 0);
  visit("openedBigCases", p.openedBigCases, 0);
  visit("openedMegaCases", p.openedMegaCases, 0);
  // Characters the catalogue does not have are included, since their counters need no catalogue
  // entry to be judged.
  for (auto& c : p.characterDB_) {
    visit("nowPowerPoints of " + c.DBName, c.nowPowerPoints, 0);
    visit("countTrophy of " + c.DBName, c.countTrophy, 0);
  }
}

bool CountersNotNegative(const PlayerData& p, const Catalogue&) {
  bool holds = true;
  EachCounter(p, [&](const std::string&, int32_t value, int32_t least) { holds = holds && value >= least; });
  return holds;
}

void ClampCounters(PlayerData& p, const Catalogue&, Log& log) {
  EachCounter(p, [&](const std::string& name, int32_t& value, int32_t least) {
    // Coins of -40 become 0 and a cooldown of -5 becomes -1, while a cooldown of -1 stays.
    if (value >= least) return;
    log.push_back("Saved " + name + " " + std::to_string(value) + " is below " + std::to_string(least) + "; set to " +
                  std::to_string(least));
    value = least;
  });
}

// The highest level a record may stand at; never below the first.
int32_t PassLevels(const Catalogue& c) { return std::max(LastPassLevel(c), 0); }

bool PassWithinLanes(const PlayerData& p, const Catalogue& c) {
  // Boxes raise the progress past the last level; only its sign and finiteness matter.
  return p.nowZarkPassLVL >= 0 && p.nowZarkPassLVL <= PassLevels(c) && std::isfinite(p.nowZarkPassProgress) &&
         p.nowZarkPassProgress >= 0.0f;
}

void ClampPass(PlayerData& p, const Catalogue& c, Log& log) {
  // In a pass whose last level is 30, a saved 40 becomes 30 and a saved -2 becomes 0.
  const int32_t level = std::clamp(p.nowZarkPassLVL, 0, PassLevels(c));
  // NaN has to be caught by isfinite, because std::max(NaN, 0.0f) gives NaN back. Infinite
  // progress also restarts at 0.
  const float progress = std::isfinite(p.nowZarkPassProgress) ? std::max(p.nowZarkPassProgress, 0.0f) : 0.0f;
  log.push_back("Saved pass level " + std::to_string(p.nowZarkPassLVL) + " and progress " +
                std::to_string(p.nowZarkPassProgress) + " are put within the pass's " + std::to_string(PassLevels(c)) +
                " levels");
  p.nowZarkPassLVL = level;
  p.nowZarkPassProgress = progress;
}

bool TrophyRoadWithinRoad(const PlayerData& p, const Catalogue& c) {
  const auto stages = c.trophyRoadItems.size();
  // The stage may equal the number of stages, meaning the whole road is reached: on a road of 10,
  // 0 to 10 are valid, while the waiting list may name only 0 to 9.
  if (p.trophyRoadNowStage < 0 || static_cast<size_t>(p.trophyRoadNowStage) > stages) return false;
  return std::all_of(p.canReceiveTrophyRoadStage.begin(), p.canReceiveTrophyRoadStage.end(),
                     [&](int32_t s) { return InRange(s, stages); });
}

void ClampTrophyRoad(PlayerData& p, const Catalogue& c, Log& log) {
  const auto stages = static_cast<int32_t>(c.trophyRoadItems.size());
  // The rule fails for the stage or for the waiting list, so each is tested again and only the
  // faulty one is changed and logged.
  if (p.trophyRoadNowStage < 0 || p.trophyRoadNowStage > stages) {
    log.push_back("Saved trophy-road stage " + std::to_string(p.trophyRoadNowStage) + " is outside the road; set to " +
                  std::to_string(std::clamp(p.trophyRoadNowStage, 0, stages)));
    p.trophyRoadNowStage = std::clamp(p.trophyRoadNowStage, 0, stages);
  }
  // std::erase_if returns how many elements it removed, so the line is logged only if something
  // was dropped.
  if (std::erase_if(p.canReceiveTrophyRoadStage, [&](int32_t s) { return !InRange(s, c.trophyRoadItems.size()); })) {
    log.push_back("Saved trophy-road stages outside the road were dropped from the waiting list");
  }
}

// A claimed stage was reached, so the road stands past it; a stage behind it
// would put the claimed stage on the waiting list again.
int32_t PastHighestClaim(const PlayerData& p, const Catalogue& c) {
  // Claim lists may run past the road (kept for a later catalogue); only the road's stages count.
  const size_t stages = std::min(p.receivedTrophyStage.size(), c.trophyRoadItems.size());
  // Searched from the top, so gaps below do not matter: with stages 0, 1 and 4 claimed, the answer
  // is 5. With none claimed it is 0.
  for (size_t k = stages; k > 0; --k) {
    if (p.receivedTrophyStage[k - 1]) return static_cast<int32_t>(k);
  }
  return 0;
}

bool TrophyRoadPastClaims(const PlayerData& p, const Catalogue& c) {
  return p.trophyRoadNowStage >= PastHighestClaim(p, c);
}

// Relies on ClampTrophyRoad having run: with the stage at 0 or more, this rule fails only if some
// stage is claimed, so `past` is at least 1. It is also never more than the road's length, so the
// earlier rule still holds.
void AdvanceTrophyRoadPastClaims(PlayerData& p, const Catalogue& c, Log& log) {
  const int32_t past = PastHighestClaim(p, c);
  log.push_back("Saved trophy-road stage " + std::to_string(p.trophyRoadNowStage) + " lies behind claimed stage " +
                std::to_string(past - 1) + "; set to " + std::to_string(past));
  p.trophyRoadNowStage = past;
}

// --- per-character values that index catalogue tables ---

bool CharacterValuesInRange(const PlayerData& p, const Catalogue& c) {
  const auto ranks = c.zarkerRanksSettings_.size();
  for (size_t i = 0; i < p.characterDB_.size(); ++i) {
    const CharacterDB& r = p.characterDB_[i];
    const ZarkerInfo* e = EntryAt(c, i);
    if (!e) continue;  // a character the catalogue does not have keeps its values
    if (r.nowStrength < 1 || r.nowStrength > kMaxLevel) return false;
    // Without a rank table there is no upper limit, and any rank from 0 up passes.
    if (r.rank < 0 || (ranks > 0 && static_cast<size_t>(r.rank) >= ranks)) return false;
    // Skin 0 is accepted even when the character has no skins. Gadget and star power use -1 for
    // nothing equipped, which a skin may not.
    if (!InRange(r.nowSkin, e->skins.size()) && !(r.nowSkin == 0 && e->skins.empty())) return false;
    if (r.nowGadget != -1 && !InRange(r.nowGadget, e->gadgets.size())) return false;
    if (r.nowSP != -1 && !InRange(r.nowSP, e->starPower.size())) return false;
  }
  return true;
}

void ClampCharacterValues(PlayerData& p, const Catalogue& c, Log& log) {
  // GuardRecordIndexes changes the record itself; the lines it returns are passed on to the log.
  for (const auto& line : GuardRecordIndexes(p, c)) log.push_back(line);
}

// --- selection, icon and battle type ---

bool StartingCharacterEarned(const PlayerData& p, const Catalogue&) {
  // An empty record fails this rule too, although the repair can do nothing for it.
  return !p.characterDB_.empty() && p.characterDB_[0].earned;
}

void EarnStartingCharacter(PlayerData& p, const Catalogue&, Log& log) {
  if (p.characterDB_.empty()) return;
  p.characterDB_[0].earned = true;
  log.push_back("Saved starting character " + p.characterDB_[0].DBName + " was not earned; it is");
}

bool SelectionIsAnEarnedCharacter(const PlayerData& p, const Catalogue& c) {
  // Must come first, as the last condition below reads the record at this position.
  if (!InRange(p.nowSelectedCharacterID_database, p.characterDB_.size())) return false;
  // The selection is stored twice, as a record position and as group and index; both have to lead
  // to the same record.
  return RecordPosition(c, p.selectedCharRarity, p.selectedCharIdInStructure) == p.nowSelectedCharacterID_database &&
         p.characterDB_[static_cast<size_t>(p.nowSelectedCharacterID_database)].earned;
}

// Prefers to keep the player's choice. If group and index still name an earned character, only the
// record position is corrected: with the character now at record 7 and 4 saved, 7 is stored.
// Otherwise the choice falls to record 0, which the rule before this one has made earned.
void SelectStartingCharacter(PlayerData& p, const Catalogue& c, Log& log) {
  const std::string was = "Saved selection (record " + std::to_string(p.nowSelectedCharacterID_database) + ", group " +
                          std::to_string(p.selectedCharRarity) + " index " +
                          std::to_string(p.selectedCharIdInStructure) + ")";
  // Records put back in catalogue order move; the group and index still name the character.
  const int named = RecordPosition(c, p.selectedCharRarity, p.selectedCharIdInStructure);
  if (InRange(named, p.characterDB_.size()) && p.characterDB_[static_cast<size_t>(named)].earned) {
    log.push_back(was + " names another record; record " + std::to_string(named) + " is selected");
    p.nowSelectedCharacterID_database = named;
    return;
  }
  log.push_back(was + " is not an earned character; the starting character is selected");
  int group = 0;
  int index = 0;
  // Asks for the group and index of position 0 instead of assuming 0 and 0: if group 0 has no
  // entries, the first character stands in a later group. An empty catalogue leaves both at 0.
  EntryAt(c, 0, &group, &index);
  p.nowSelectedCharacterID_database = 0;
  p.selectedCharRarity = group;
  p.selectedCharIdInStructure = index;
}

bool IconAndBattleTypeExist(const PlayerData& p, const Catalogue& c) {
  // An empty table is treated as having one entry, so 0 is always valid. Otherwise the repair,
  // which sets 0, could never satisfy this rule.
  return InRange(p.characterIcoID, std::max<size_t>(c.profileIco.size(), 1)) &&
         InRange(p.selectedBattleType, std::max<size_t>(c.battlesTypes_.size(), 1));
}

void ResetIconAndBattleType(PlayerData& p, const Catalogue& c, Log& log) {
  // Icon and battle type are tested separately, so a valid one is kept when only the other is
  // wrong.
  if (!InRange(p.characterIcoID, std::max<size_t>(c.profileIco.size(), 1))) {
    log.push_back("Saved profile icon " + std::to_string(p.characterIcoID) + " is out of range; set to 0");
    p.characterIcoID = 0;
  }
  if (!InRange(p.selectedBattleType, std::max<size_t>(c.battlesTypes_.size(), 1))) {
    log.push_back("Saved battle type " + std::to_string(p.selectedBattleType) + " is out of range; set to 0");
    p.selectedBattleType = 0;
  }
}

bool NickColourIsAColour(const PlayerData& p, const Catalogue&) {
  const auto& k = p.account_color_nick;
  // Comparisons with NaN are false, so a NaN channel fails here as well.
  return std::ranges::all_of(std::array{k.r, k.g, k.b, k.a}, [](float v) { return v >= 0.0f && v <= 1.0f; });
}

void ClampNickColour(PlayerData& p, const Catalogue&, Log& log) {
  auto& k = p.account_color_nick;
  // std::clamp would let NaN through, so that becomes 1 first; 1.5 becomes 1 and -0.2 becomes 0.
  for (float* v : {&k.r, &k.g, &k.b, &k.a}) *v = std::isnan(*v) ? 1.0f : std::clamp(*v, 0.0f, 1.0f);
  log.push_back("Saved nickname colour was put within 0..1");
}

}  // namespace

// The table is built on the first call and shared from then on. Other orders matter besides the
// first: the road is clamped before its stage is moved past the claims, and the starting character
// is earned before the selection may fall back to it.
const std::vector<RecordInvariant>& RecordInvariants() {
  // In repair order: the characters first, as the later rules read them.
  static const std::vector<RecordInvariant> rules = {
      {"characters follow the catalogue by name", CharactersFollowCatalogue, MatchCharactersByName},
      {"pass marks follow the catalogue", PassMarksFollowCatalogue, MarkPassCharacters},
      {"item lists cover the catalogue", ItemListsCoverCatalogue, GrowItemLists},
      {"claim lists cover the catalogue", ClaimListsCoverCatalogue, GrowClaimLists},
      {"counters are not negative", CountersNotNegative, ClampCounters},
      {"the pass level and progress lie within the pass", PassWithinLanes, ClampPass},
      {"trophy-road stages lie within the road", TrophyRoadWithinRoad, ClampTrophyRoad},
      {"the trophy-road stage is past every claimed stage", TrophyRoadPastClaims, AdvanceTrophyRoadPastClaims},
      {"levels, ranks and equipment lie within the catalogue", CharacterValuesInRange, ClampCharacterValues},
      {"the starting character is earned", StartingCharacterEarned, EarnStartingCharacter},
      {"the selection is an earned character and its record", SelectionIsAnEarnedCharacter, SelectStartingCharacter},
      {"the profile icon and battle type exist", IconAndBattleTypeExist, ResetIconAndBattleType},
      {"the nickname colour lies within 0..1", NickColourIsAColour, ClampNickColour},
  };
  return rules;
}

// Changes nothing. It tests every rule against the record as it stands, so one misplaced character
// list may make several later rules fail as well.
std::vector<std::string> BrokenInvariants(const PlayerData& record, const Catalogue& catalogue) {
  std::vector<std::string> broken;
  for (const auto& rule : RecordInvariants()) {
    if (!rule.holds(record, catalogue)) broken.push_back(rule.name);
  }
  return broken;
}

std::vector<std::string> RepairRecord(PlayerData& record, const Catalogue& catalogue) {
  std::vector<std::string> log;
  for (const auto& rule : RecordInvariants()) {
    // Each test runs just before its own repair, on the record as the earlier repairs left it, so
    // a fault already mended in passing is not repaired twice. A record that meets every rule
    // comes back unchanged, with an empty log.
    if (!rule.holds(record, catalogue)) rule.repair(record, catalogue, log);
  }
  return log;
}

}  // namespace zark
