#pragma once

#include <optional>
#include <vector>

#include "game/boxes/BoxRules.h"
#include "game/boxes/DropRollState.h"
#include "game/catalogue/Catalogue.h"
#include "game/state/PlayerData.h"

namespace zark::engine {
class Random;
}

namespace zark {

// The roll of one box slot and the filling of a whole box, free of screens:
// the box component, the odds and the simulation all use it.
class DropRoller {
 public:
  DropRoller(DropRollState& state, PlayerData& record, const Catalogue& catalogue, engine::Random& random)
      : s_(state), record_(record), catalogue_(catalogue), random_(random) {}

  // Counts the locked characters per rarity and sets the locked flags. The
  // record may have changed since: the power-point candidates are found anew.
  void CheckUnlockedChars();
  // The roll's part of a box's reset: counts, chance table, Lock, lists.
  void ResetForBox();
  // One roll: appends at most one item to droppedItems; gadgets and star
  // powers are owned from this moment.
  void DropSystem();
  // Every slot of a box of `kind`, after ResetForBox: the coin slot, the
  // rolls, and the box's trimming or reordering of its special items.
  // Returns what the box's first roll gave (none when it had no roll).
  std::optional<RollOutcome> FillSlots(BoxType kind);

  // Candidates counted as the roll sees them now.
  int CharacterCandidates(int rarity) const;
  int StarPowerCandidates() const;
  int GadgetCandidates() const;
  int PowerPointCandidates() const;

 private:
  // One attempt; false when it was void and must be drawn anew.
  bool TryRoll();
  // What a passed test gives; false when it was void.
  bool Take(const RollTest& test);
  bool RollCharacter(int rarity);
  bool RollItem(bool starPower);
  void RollPowerPoints();
  int FirstRecordOf(int rarity) const;
  // Calls visit(record position, group position, entry, record) in catalogue order.
  template <class Visit>
  void WalkRecords(Visit&& visit) const;
  // Each calls take(item) for every candidate of its kind, in the roll's
  // order, with the item the roll would append for it, until take returns
  // false. Candidates are counted and then walked to the one drawn, so a
  // roll keeps no list and allocates nothing, but for power points.
  template <class Sink>
  void EachCharacterCandidate(int rarity, Sink&& take) const;
  template <class Sink>
  void EachItemCandidate(bool starPower, Sink&& take) const;
  template <class Sink>
  void EachPowerPointCandidate(Sink&& take) const;
  template <class Each>
  static int Count(Each&& each);
  // Candidate k (from 0, below the count) of one of the Each functions.
  template <class Each>
  static DroppedItemDB Nth(Each&& each, int k);
  // The power-point item of every record that can take power points (earned,
  // below the top level), in the roll's order. Power points are most rolls'
  // outcome and the walk over the large records most of their cost, so it is
  // made once, at the first power-point roll or count since CheckUnlockedChars
  // (every box's reset calls it): a roll changes no record's earned flag or
  // level, and a box is rolled with its record unchanged.
  const std::vector<DroppedItemDB>& PowerPointItems() const;
  void FillSmallOrBig(const BoxRules& rules, std::optional<RollOutcome>& first);
  void FillMega(std::optional<RollOutcome>& first);
  void RollRecorded(std::optional<RollOutcome>& first);
  DroppedItemDB Coins(const BoxRules& rules);
  void MoveSpecialItemsToEnd();

  DropRollState& s_;
  PlayerData& record_;
  const Catalogue& catalogue_;
  engine::Random& random_;
  mutable std::vector<DroppedItemDB> powerPointItems_;
  mutable bool powerPointItemsKnown_ = false;
};

// The classification of an item as a roll outcome.
RollOutcome OutcomeOf(const DroppedItemDB& item);

}  // namespace zark
