/*
 * Fills a box slot by slot with random drops and writes the star powers and gadgets won straight
 * into the player's records. FillSlots hands the box to FillSmallOrBig or FillMega, whose first
 * slot holds coins and whose other slots go through DropSystem, which repeats TryRoll until a roll
 * succeeds. The lock, the chance table and the drops pass from slot to slot in s_, so ResetForBox
 * has to run before each box. Candidates are never listed for a choice: Count and Nth run the same
 * walk, once to size the draw and once to fetch the item.
 */
#include "game/boxes/DropRoller.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace zark {

namespace {

constexpr int kMaxLevel = 11;

using Type = DroppedItemDB::type;

bool Contains(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool Flag(const std::vector<bool>& flags, size_t i) { return i < flags.size() && flags[i]; }

}  // namespace

RollOutcome OutcomeOf(const DroppedItemDB& item) {
  switch (item.type_) {
    case Type::Zarker:
      return {RollOutcome::Kind::Character, item.rarity};
    case Type::StarPower:
      return {RollOutcome::Kind::StarPower, 0};
    case Type::Gadget:
      return {RollOutcome::Kind::Gadget, 0};
    case Type::PowerPoints:
      return {RollOutcome::Kind::PowerPoints, 0};
    default:
      return {RollOutcome::Kind::Nothing, 0};
  }
}

void DropRoller::CheckUnlockedChars() {
  // Levels or earned flags may have changed since the last box, so the cached power-point list is
  // dropped.
  powerPointItemsKnown_ = false;
  for (bool DropRollState::*flag : kLockedFlagOfRarity) s_.*flag = false;
  s_.countLockedZarkers.fill(0);
  for (const auto& c : record_.characterDB_) {
    const int r = static_cast<int>(c.rarity_);
    if (c.earned || r < 0 || r >= static_cast<int>(kLockedFlagOfRarity.size())) continue;
    s_.*kLockedFlagOfRarity[r] = true;
    ++s_.countLockedZarkers[r];
  }
}

void DropRoller::ResetForBox() {
  s_.historyDroppedPowerPoints.clear();
  CheckUnlockedChars();
  s_.Lock = false;
  s_.droppedItems.clear();
  // Has to follow CheckUnlockedChars, whose flags decide which chances are on.
  ApplyChanceTable(s_);
}

// A try fails when a test passes but has no candidate left, and the next one draws new numbers.
// Once every test fails the loop ends, since the fall back to power points counts as success even
// when it adds nothing.
void DropRoller::DropSystem() {
  while (!TryRoll()) {
  }
}

bool DropRoller::TryRoll() {
  const int a = random_.Range(0, DropRollState::kScale + 1);
  std::optional<int> b;
  // While locked every test fails; b is still drawn when its test is reached.
  const bool open = !s_.Lock;
  for (const RollTest& test : kRollTests) {
    // Drawn at most once per roll, so all B tests compare the same number.
    if (test.draw == RollTest::Draw::B && !b) b = random_.Range(0, DropRollState::kScale + 1);
    const int drawn = test.draw == RollTest::Draw::A ? a : *b;
    // The bound is inclusive: a threshold of 1138 passes for draws 0 to 1138, and -1 for none. The
    // first test to pass takes the roll, so the order of kRollTests matters.
    if (open && drawn <= s_.*test.threshold) return Take(test);
  }
  RollPowerPoints();
  return true;
}

bool DropRoller::Take(const RollTest& test) {
  switch (test.outcome.kind) {
    case RollOutcome::Kind::Character: {
      const bool flipped = test.flipRarity >= 0 && random_.Range(0, 2) == 1;
      return RollCharacter(flipped ? test.flipRarity : test.outcome.rarity);
    }
    default:
      return RollItem(test.outcome.kind == RollOutcome::Kind::StarPower);  // the tests give no power points
  }
}

int DropRoller::FirstRecordOf(int rarityValue) const {
  const auto& records = record_.characterDB_;
  for (size_t i = 0; i < records.size(); ++i) {
    if (static_cast<int>(records[i].rarity_) == rarityValue) return static_cast<int>(i);
  }
  return -1;
}

// Relies on the records of one rarity standing side by side: with the first at 4 and a catalogue
// group of 3, it looks at 4, 5 and 6, or fewer if the records end sooner. Here index is the place
// within the rarity and indexInStructure the record's position, the reverse of what
// EachItemCandidate fills in.
template <class Sink>
void DropRoller::EachCharacterCandidate(int rarityValue, Sink&& take) const {
  const int start = FirstRecordOf(rarityValue);
  if (start < 0 || rarityValue >= static_cast<int>(catalogue_.zarkersDatabase.size())) return;
  const int groupSize = static_cast<int>(catalogue_.zarkersDatabase[rarityValue].zarkerInfo_.size());
  const int end = std::min(start + groupSize, static_cast<int>(record_.characterDB_.size()));
  for (int p = start; p < end; ++p) {
    const CharacterDB& record = record_.characterDB_[p];
    if (record.earned || Contains(s_.zarkersNowDroppedIDS, p)) continue;
    if (rarityValue == static_cast<int>(rarity::Chromatic) && record.nowInZarkPass) continue;
    if (!take(DroppedItemDB{.type_ = Type::Zarker, .rarity = rarityValue, .index = p - start, .indexInStructure = p})) {
      return;
    }
  }
}

template <class Each>
int DropRoller::Count(Each&& each) {
  int count = 0;
  each([&count](const DroppedItemDB&) {
    ++count;
    return true;
  });
  return count;
}

// With k = 2 the first two candidates are passed over and the third ends the walk. k has to be
// below the Count of the same walk, with nothing changed in between, or a default item comes back.
template <class Each>
DroppedItemDB DropRoller::Nth(Each&& each, int k) {
  DroppedItemDB found;
  each([&](const DroppedItemDB& item) {
    if (k-- > 0) return true;
    found = item;
    return false;
  });
  return found;
}

bool DropRoller::RollCharacter(int rarityValue) {
  const auto limited = [&](auto&& take) { EachCharacterCandidate(rarityValue, take); };
  const int n = Count(limited);
  // Returns before drawing, unlike RollItem, so a failed character roll uses no number for the
  // choice.
  if (n == 0) return false;
  const DroppedItemDB item = Nth(limited, random_.Range(0, n));
  s_.droppedItems.push_back(item);
  // The record is not marked as earned here; this entry keeps the character from being offered
  // again, in later boxes too, as ResetForBox leaves the list alone.
  s_.zarkersNowDroppedIDS.push_back(item.indexInStructure);
  return true;
}

// Pairs records with catalogue entries by position alone, so the records have to follow the
// catalogue group by group. With groups of 2 and 3 entries, p = 3 is j = 1 of the second group.
// Entries past the last record are not visited.
template <class Visit>
void DropRoller::WalkRecords(Visit&& visit) const {
  const CharacterDB* record = record_.characterDB_.data();
  const CharacterDB* const end = record + record_.characterDB_.size();
  int p = 0;
  for (const auto& group : catalogue_.zarkersDatabase) {
    const size_t groupSize = group.zarkerInfo_.size();
    for (size_t j = 0; j < groupSize; ++j, ++p, ++record) {
      if (record == end) return;
      if (!visit(p, static_cast<int32_t>(j), group.zarkerInfo_[j], *record)) return;
    }
  }
}

// Each missing star power or gadget is its own candidate, so a character missing two is twice as
// likely to be picked as one missing one. A flag list shorter than the catalogue's reads as not
// owned.
template <class Sink>
void DropRoller::EachItemCandidate(bool starPower, Sink&& take) const {
  const int level = starPower ? kStarPowerDropLevel : kGadgetDropLevel;
  WalkRecords([&](int p, int32_t j, const ZarkerInfo& entry, const CharacterDB& record) {
    if (!record.earned || record.nowStrength < level) return true;
    const size_t count = starPower ? entry.starPower.size() : entry.gadgets.size();
    for (size_t i = 0; i < count; ++i) {
      if (Flag(starPower ? record.earnedSP : record.earnedGadget, i)) continue;
      const auto id = static_cast<int32_t>(i);
      if (!take(DroppedItemDB{.type_ = starPower ? Type::StarPower : Type::Gadget,
                              .rarity = static_cast<int32_t>(record.rarity_),
                              .index = p,
                              .starPowerID = starPower ? id : 0,
                              .gadgetID = starPower ? 0 : id,
                              .indexInStructure = j})) {
        return false;
      }
    }
    return true;
  });
}

bool DropRoller::RollItem(bool starPower) {
  const auto candidates = [&](auto&& take) { EachItemCandidate(starPower, take); };
  const int n = Count(candidates);
  const int k = random_.Range(0, n);  // drawn even with no candidate
  if (n == 0) return false;
  const DroppedItemDB item = Nth(candidates, k);
  CharacterDB& record = record_.characterDB_[item.index];
  auto& owned = starPower ? record.earnedSP : record.earnedGadget;
  const int32_t id = starPower ? item.starPowerID : item.gadgetID;
  if (owned.size() <= static_cast<size_t>(id)) owned.resize(id + 1, false);
  // A character's first star power or gadget is equipped at once.
  if (std::none_of(owned.begin(), owned.end(), [](bool b) { return b; })) {
    (starPower ? record.nowSP : record.nowGadget) = id;
  }
  // Set after the test above, which would otherwise never find all flags off. The record changes
  // at once, so the next slot no longer offers this item.
  owned[id] = true;
  s_.droppedItems.push_back(item);
  return true;
}

// Built on the first call after CheckUnlockedChars and then reused. This holds because no roll
// changes earned or nowStrength; code that does so within a box has to clear
// powerPointItemsKnown_.
const std::vector<DroppedItemDB>& DropRoller::PowerPointItems() const {
  if (powerPointItemsKnown_) return powerPointItems_;
  powerPointItems_.clear();
  WalkRecords([this](int p, int32_t j, const ZarkerInfo&, const CharacterDB& record) {
    if (record.earned && record.nowStrength <= kMaxLevel - 1) {
      powerPointItems_.push_back(DroppedItemDB{.type_ = Type::PowerPoints,
                                               .rarity = static_cast<int32_t>(record.rarity_),
                                               .index = p,
                                               .indexInStructure = j});
    }
    return true;
  });
  powerPointItemsKnown_ = true;
  return powerPointItems_;
}

template <class Sink>
void DropRoller::EachPowerPointCandidate(Sink&& take) const {
  const auto& history = s_.historyDroppedPowerPoints;
  for (const DroppedItemDB& item : PowerPointItems()) {
    // A character takes power points at most once a box.
    const bool had = !history.empty() && std::any_of(history.begin(), history.end(), [&](const DroppedItemDB& h) {
      return h.index == item.index && h.rarity == item.rarity;
    });
    if (!had && !take(item)) return;
  }
}

void DropRoller::RollPowerPoints() {
  const auto candidates = [&](auto&& take) { EachPowerPointCandidate(take); };
  const int n = Count(candidates);
  if (n == 0) return;
  DroppedItemDB item = Nth(candidates, random_.Range(0, n));
  const BoxRules& rules = RulesOf(s_.boxType);
  item.countPowerPoints = random_.Range(rules.powerPointMin, rules.powerPointMax);
  s_.historyDroppedPowerPoints.push_back(item);
  s_.droppedItems.push_back(item);
}

// This count and the three below draw no random number and follow the current state: power points
// already given in this box lower the last one.
int DropRoller::CharacterCandidates(int rarityValue) const {
  return Count([&](auto&& take) { EachCharacterCandidate(rarityValue, take); });
}
int DropRoller::StarPowerCandidates() const {
  return Count([&](auto&& take) { EachItemCandidate(true, take); });
}
int DropRoller::GadgetCandidates() const {
  return Count([&](auto&& take) { EachItemCandidate(false, take); });
}
int DropRoller::PowerPointCandidates() const {
  return Count([&](auto&& take) { EachPowerPointCandidate(take); });
}

DroppedItemDB DropRoller::Coins(const BoxRules& rules) {
  DroppedItemDB coins;
  coins.type_ = Type::Coins;
  coins.countMoney = random_.Range(rules.coinMin, rules.coinMax);
  return coins;
}

void DropRoller::RollRecorded(std::optional<RollOutcome>& first) {
  const size_t before = s_.droppedItems.size();
  DropSystem();
  if (first) return;
  // A roll without a power-point candidate adds no item, and back() would then be an older one,
  // such as the coins.
  first = s_.droppedItems.size() > before ? OutcomeOf(s_.droppedItems.back()) : RollOutcome{};
}

void DropRoller::FillSmallOrBig(const BoxRules& rules, std::optional<RollOutcome>& first) {
  const int baseSlots = rules.baseSlots;
  int count = baseSlots;
  // The box grows once at most: with 3 base slots the chance is drawn before slots 0, 1 and 2
  // until it succeeds, and the box then has 4.
  for (int i = 0; i < count; ++i) {
    // Before each slot, while the box still has its base size, it may grow by one.
    if (count == baseSlots && random_.Range(0, kExtraSlotDraws) < kExtraSlotBelow) count = baseSlots + 1;
    if (i == 0) {
      s_.droppedItems.push_back(Coins(rules));
    } else {
      RollRecorded(first);
    }
    if (std::any_of(s_.droppedItems.begin(), s_.droppedItems.end(), [](const auto& d) { return d.IsSpecial(); })) {
      s_.Lock = true;
    }
  }
}

void DropRoller::FillMega(std::optional<RollOutcome>& first) {
  const int canTakePowerPoints =
      static_cast<int>(std::count_if(record_.characterDB_.begin(), record_.characterDB_.end(),
                                     [](const CharacterDB& c) { return c.earned && c.nowStrength <= kMaxLevel - 1; }));
  MegaSlots slots{MegaStartSlots(canTakePowerPoints)};
  for (int i = 0; i < slots.total; ++i) {
    if (i == 0) {
      s_.droppedItems.push_back(Coins(RulesOf(BoxType::MegaBox)));
    } else {
      RollRecorded(first);
    }
    // A slot may have added nothing, so the list can be shorter than i + 1 and its size is tested
    // first.
    if (i < static_cast<int>(s_.droppedItems.size()) && s_.droppedItems[i].IsSpecial() && slots.AddSpecial()) {
      s_.Lock = true;
    }
  }
}

void DropRoller::MoveSpecialItemsToEnd() {
  auto& items = s_.droppedItems;
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i].IsSpecial()) continue;
    DroppedItemDB moved = items[i];
    items.push_back(moved);
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

std::optional<RollOutcome> DropRoller::FillSlots(BoxType kind) {
  // RollPowerPoints takes its amounts from the rules of this kind, so it is set before any slot is
  // filled.
  s_.boxType = kind;
  std::optional<RollOutcome> first;
  const BoxRules& rules = RulesOf(kind);
  if (rules.slotPerSpecial) {
    FillMega(first);
  } else {
    FillSmallOrBig(rules, first);
  }
  if (rules.specialAlone) {
    // FillSmallOrBig locks only after a special drops, so something is left once the coins and
    // power points are removed.
    if (s_.Lock && !s_.droppedItems.empty())
      std::erase_if(s_.droppedItems, [](const auto& d) { return !d.IsSpecial(); });
  } else {
    // Two passes are needed, as the item that slides into an erased place is stepped over. Coins,
    // S1, S2, power points become coins, S2, power points, S1 after the first, and coins, power
    // points, S2, S1 after the second.
    MoveSpecialItemsToEnd();
    MoveSpecialItemsToEnd();
  }
  return first;
}

}  // namespace zark
