/*
 * Builds a new player's record from the catalogue and fits a stored record to the catalogue in
 * use. Both paths make characters through the same helper and lengthen their item lists the same
 * way, so records follow catalogue order, group by group. Reconciling adds what is absent, while
 * guarding corrects stored numbers and reports the corrections. Run the guard after reconciling,
 * so that the selection is measured against the completed character list.
 */
#include "game/startup/RecordSetup.h"

#include <algorithm>

#include "game/catalogue/Addressing.h"
#include "game/state/FirstRecordValues.h"

namespace zark {

namespace {

// Highest level a stored character may have; with the lower bound of 1, a saved 14 becomes 11 and
// a saved 0 becomes 1.
constexpr int kMaxLevel = 11;

// Appends `false` until `flags` is `length` long; longer lists stay.
void GrowTo(std::vector<bool>& flags, size_t length) {
  // A bare resize would also cut a longer list and lose stored flags, hence the length test first.
  if (flags.size() < length) flags.resize(length, false);
}

void GrowItemLists(CharacterDB& c, const ZarkerInfo& entry) {
  GrowTo(c.earnedGadget, entry.gadgets.size());
  GrowTo(c.earnedSP, entry.starPower.size());
  GrowTo(c.earnedSkin, entry.skins.size());
  // A character comes wearing its default skin, so it owns it; older saves
  // that say otherwise are put right as they are read.
  if (!c.earnedSkin.empty()) c.earnedSkin[0] = true;
}

// Searches by name across all groups. The pointer refers into the catalogue itself, so it holds
// only while the catalogue's lists stay unchanged; null means no entry has that name.
const ZarkerInfo* EntryByName(const Catalogue& catalogue, const std::string& dbName) {
  for (const auto& group : catalogue.zarkersDatabase) {
    for (const auto& entry : group.zarkerInfo_) {
      if (entry.dbName == dbName) return &entry;
    }
  }
  return nullptr;
}

}  // namespace

// Neither index is checked, so both must name an existing entry. The item lists are left for
// GrowItemLists to size.
CharacterDB NewCharacterRecord(const Catalogue& catalogue, int group, int indexInGroup) {
  CharacterDB c;
  c.DBName = catalogue.zarkersDatabase[group].zarkerInfo_[indexInGroup].dbName;
  c.indexInStructure = indexInGroup;
  c.rarity_ = catalogue.zarkersDatabase[group].zarkerRarity_;
  return c;
}

PlayerData CreateFirstRecord(const Catalogue& catalogue) {
  PlayerData p = FirstRecordValues();
  for (size_t g = 0; g < catalogue.zarkersDatabase.size(); ++g) {
    const auto& entries = catalogue.zarkersDatabase[g].zarkerInfo_;
    for (size_t j = 0; j < entries.size(); ++j) {
      CharacterDB c = NewCharacterRecord(catalogue, static_cast<int>(g), static_cast<int>(j));
      GrowItemLists(c, entries[j]);
      c.nowInZarkPass = entries[j].zarkPassReward;
      p.characterDB_.push_back(std::move(c));
    }
  }
  // One unclaimed flag per stage; the free and the paid pass lanes share one reward table, so
  // their lists have equal length.
  p.receivedTrophyStage.assign(catalogue.trophyRoadItems.size(), false);
  p.receivedZarkPassStageCommercial.assign(catalogue.ZarkPassItemsReward.size(), false);
  p.receivedZarkPassStageFree.assign(catalogue.ZarkPassItemsReward.size(), false);
  // The first character is owned from the start; the test covers a catalogue without characters.
  if (!p.characterDB_.empty()) p.characterDB_[0].earned = true;
  return p;
}

void ReconcileRecord(PlayerData& p, const Catalogue& catalogue) {
  auto& records = p.characterDB_;
  int position = -1;
  for (size_t g = 0; g < catalogue.zarkersDatabase.size(); ++g) {
    const auto& entries = catalogue.zarkersDatabase[g].zarkerInfo_;
    for (size_t j = 0; j < entries.size(); ++j) {
      const auto& entry = entries[j];
      bool found =
          std::any_of(records.begin(), records.end(), [&](const CharacterDB& c) { return c.DBName == entry.dbName; });
      // Counts entries across all groups, starting from -1 so that the first is 0. With groups of
      // 3 and 2 entries, the second entry of the second group is at 4.
      ++position;
      if (!found) {
        // Every earlier entry has been found or inserted by now, so with distinct names the list
        // holds at least `position` records and the insertion point is valid.
        records.insert(records.begin() + position,
                       NewCharacterRecord(catalogue, static_cast<int>(g), static_cast<int>(j)));
      }
      if (position < static_cast<int>(records.size())) GrowItemLists(records[position], entry);
    }
  }

  // Pass marks: the first marked record loses its mark, then group 6's pass
  // characters are marked where the group's records begin.
  auto marked = std::find_if(records.begin(), records.end(), [](const CharacterDB& c) { return c.nowInZarkPass; });
  if (marked != records.end()) marked->nowInZarkPass = false;
  if (catalogue.zarkersDatabase.size() > static_cast<size_t>(kPassGroup)) {
    // Found only after the insertions above, which could have invalidated an iterator taken
    // earlier.
    auto first = std::find_if(records.begin(), records.end(),
                              [](const CharacterDB& c) { return c.rarity_ == static_cast<rarity>(kPassGroup); });
    const auto& passGroup = catalogue.zarkersDatabase[kPassGroup].zarkerInfo_;
    for (size_t j = 0; j < passGroup.size() && first != records.end(); ++j) {
      // Turns an index within the group into one in the whole list: if the group's records begin
      // at 20, its third entry (j = 2) is record 22.
      size_t at = static_cast<size_t>(first - records.begin()) + j;
      if (passGroup[j].zarkPassReward && at < records.size()) records[at].nowInZarkPass = true;
    }
  }

  // Claim lists made for a shorter catalogue grow with unclaimed stages.
  GrowTo(p.receivedTrophyStage, catalogue.trophyRoadItems.size());
  GrowTo(p.receivedZarkPassStageFree, catalogue.ZarkPassItemsReward.size());
  GrowTo(p.receivedZarkPassStageCommercial, catalogue.ZarkPassItemsReward.size());

  // Drops waiting stages already marked as claimed. A stage outside the claim list is kept here,
  // because there is no flag to read for it; GuardRecordIndexes removes those beyond the road.
  std::erase_if(p.canReceiveTrophyRoadStage, [&](int32_t stage) {
    return stage >= 0 && static_cast<size_t>(stage) < p.receivedTrophyStage.size() && p.receivedTrophyStage[stage];
  });
  if (p.zarkPassCanReceiveCount < 0) p.zarkPassCanReceiveCount = 0;
}

std::vector<std::string> GuardRecordIndexes(PlayerData& p, const Catalogue& catalogue) {
  std::vector<std::string> changes;
  // The line is composed before the assignment, since it quotes the old value: an icon 40 gives
  // "Saved profile icon 40 is out of range; set to 0".
  auto reset = [&](int32_t& field, int32_t value, const std::string& name) {
    changes.push_back("Saved " + name + " " + std::to_string(field) + " is out of range; set to " +
                      std::to_string(value));
    field = value;
  };
  auto inRange = [](int32_t value, size_t size) { return value >= 0 && static_cast<size_t>(value) < size; };

  // The selection is stored twice, as an index into the records and as a rarity with an index
  // inside it. If either fails, all three fields go back to 0 together, under a single log line.
  bool selectionValid = inRange(p.nowSelectedCharacterID_database, p.characterDB_.size()) &&
                        FindEntry(catalogue, p.selectedCharRarity, p.selectedCharIdInStructure);
  if (!selectionValid) {
    reset(p.nowSelectedCharacterID_database, 0, "selected character");
    p.selectedCharRarity = 0;
    p.selectedCharIdInStructure = 0;
  }
  if (!inRange(p.characterIcoID, catalogue.profileIco.size())) reset(p.characterIcoID, 0, "profile icon");
  if (!inRange(p.selectedBattleType, catalogue.battlesTypes_.size())) reset(p.selectedBattleType, 0, "battle type");

  for (auto& c : p.characterDB_) {
    const std::string who = "character " + c.DBName + " ";
    const ZarkerInfo* entry = EntryByName(catalogue, c.DBName);
    if (!entry) continue;  // not in the catalogue: kept as stored
    if (c.nowStrength < 1 || c.nowStrength > kMaxLevel)
      reset(c.nowStrength, std::clamp(c.nowStrength, 1, kMaxLevel), who + "level");
    int32_t maxRank = static_cast<int32_t>(catalogue.zarkerRanksSettings_.size()) - 1;
    // An empty rank table makes maxRank -1; the inner max then keeps the upper bound at 0, because
    // std::clamp requires a low bound no greater than the high one.
    if (c.rank < 0 || c.rank > maxRank) reset(c.rank, std::clamp(c.rank, 0, std::max(maxRank, 0)), who + "rank");
    if (!inRange(c.nowSkin, entry->skins.size())) reset(c.nowSkin, 0, who + "skin");
    // For gadgets and star powers -1 is a valid value as well as the fallback, so it is let
    // through before the range test; a skin has no such value and falls back to 0.
    if (c.nowGadget != -1 && !inRange(c.nowGadget, entry->gadgets.size())) reset(c.nowGadget, -1, who + "gadget");
    if (c.nowSP != -1 && !inRange(c.nowSP, entry->starPower.size())) reset(c.nowSP, -1, who + "star power");
  }

  // Comparing sizes yields one line for the whole list, however many stages were dropped.
  size_t before = p.canReceiveTrophyRoadStage.size();
  std::erase_if(p.canReceiveTrophyRoadStage,
                [&](int32_t stage) { return !inRange(stage, catalogue.trophyRoadItems.size()); });
  if (p.canReceiveTrophyRoadStage.size() != before) {
    changes.push_back("Saved trophy-road stages outside the road were dropped from the waiting list");
  }
  return changes;
}

}  // namespace zark
