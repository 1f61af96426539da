#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/boxes/DropRollState.h"
#include "game/characters/GemSpendCheck.h"

namespace zark {

// The box rules, in one place: the roll draws by them and the exact odds
// sum over them, so the two cannot disagree.

// What decided one roll: the kind, and the rarity for a character.
struct RollOutcome {
  enum class Kind { Character, StarPower, Gadget, PowerPoints, Nothing };
  Kind kind = Kind::Nothing;
  int rarity = 0;  // characters only
  // Characters, gadgets and star powers: the items a box holds few of.
  bool IsSpecial() const { return kind == Kind::Character || kind == Kind::StarPower || kind == Kind::Gadget; }
  friend bool operator==(const RollOutcome&, const RollOutcome&) = default;
};

// What one kind of box holds. Ranges are [min, max), as Random::Range draws.
struct BoxRules {
  // Small and big boxes: the slots before the extra one. Mega boxes: the
  // most slots before specials, one more than the characters that can
  // still take power points otherwise.
  int baseSlots;
  int coinMin, coinMax;              // the first slot is always coins
  int powerPointMin, powerPointMax;  // one power-point item
  bool specialAlone;                 // a special item is all the box gives
  bool slotPerSpecial;               // specials earn slots; no extra-slot draw
  int gemPrice;                      // none: the box is only ever given
  float passProgress;                // added to the pass in 32-bit float arithmetic
};

inline constexpr std::array<BoxRules, 3> kBoxRules = {{
    {2, 10, 51, 4, 16, true, false, 0, 0.01f},       // SmallBox
    {3, 23, 150, 8, 41, false, false, 30, 0.02f},    // BigBox
    {6, 100, 600, 15, 121, false, true, 80, 0.05f},  // MegaBox
}};

constexpr const BoxRules& RulesOf(BoxType kind) { return kBoxRules[static_cast<size_t>(kind)]; }

// `count` boxes of `kind`, as the gem question names them.
inline GemPurchase BoxPurchase(BoxType kind, int count) {
  constexpr GemPurchase::What kWhat[] = {GemPurchase::What::SmallBoxes, GemPurchase::What::BigBoxes,
                                         GemPurchase::What::MegaBoxes};
  return {kWhat[static_cast<size_t>(kind)], count, {}};
}

// Small and big boxes: before each slot, while the box still has its base
// size, a draw in [0, kExtraSlotDraws) below kExtraSlotBelow adds one slot.
inline constexpr int kExtraSlotDraws = 101;
inline constexpr int kExtraSlotBelow = 85;
inline constexpr double kExtraSlotChance = static_cast<double>(kExtraSlotBelow) / kExtraSlotDraws;

// The slots a mega box starts with, from the characters that can take power points.
inline int MegaStartSlots(int canTakePowerPoints) {
  return std::min(canTakePowerPoints + 1, RulesOf(BoxType::MegaBox).baseSlots);
}

// A mega box's slots as it fills: each of its first three special items
// earns one more slot, and the third locks the roll.
struct MegaSlots {
  static constexpr int kSpecialsWithSlot = 3;
  int total = 0;
  int specials = 0;
  // Counts a special item; true when the roll locks now.
  bool AddSpecial() {
    if (specials >= kSpecialsWithSlot) return false;
    ++total;
    return ++specials == kSpecialsWithSlot;
  }
};

// Which locked flag a locked character of each rarity value sets: a rarity
// turns on the test that can give it.
inline constexpr std::array<bool DropRollState::*, 7> kLockedFlagOfRarity = {
    &DropRollState::hasLockedRare,       // Common
    &DropRollState::hasLockedRare,       // Rare
    &DropRollState::hasLockedSuperRare,  // SuperRare
    &DropRollState::hasLockedEpic,       // Epic
    &DropRollState::hasLockedMythic,     // Mythic
    &DropRollState::hasLockedLegendary,  // Legendary
    &DropRollState::hasLockedLegendary,  // Chromatic
};

// One test of a roll attempt: it passes when its draw is at most its
// threshold (a threshold of -1 never passes).
struct RollTest {
  enum class Draw { A, B };  // a is drawn first; b only once a b test is reached
  int32_t DropRollState::*threshold;
  int32_t chance;                   // on 0..DropRollState::kScale
  bool DropRollState::*lockedFlag;  // the test is off without it; none: always on
  Draw draw;
  RollOutcome outcome;
  int flipRarity;  // -1, or the rarity a coin flip of 1 gives instead
};

// The tests in the order the roll makes them; when none passes, the roll
// gives power points.
inline constexpr std::array<RollTest, 7> kRollTests = {{
    {&DropRollState::LegendaryChance,
     DropRollState::kLegendaryChance,
     &DropRollState::hasLockedLegendary,
     RollTest::Draw::A,
     {RollOutcome::Kind::Character, 5},
     -1},
    {&DropRollState::MificChance,
     DropRollState::kMythicChance,
     &DropRollState::hasLockedMythic,
     RollTest::Draw::A,
     {RollOutcome::Kind::Character, 4},
     -1},
    {&DropRollState::EpicChance,
     DropRollState::kEpicChance,
     &DropRollState::hasLockedEpic,
     RollTest::Draw::A,
     {RollOutcome::Kind::Character, 3},
     6},
    {&DropRollState::StarPowerChance,
     DropRollState::kStarPowerChance,
     nullptr,
     RollTest::Draw::A,
     {RollOutcome::Kind::StarPower, 0},
     -1},
    {&DropRollState::SuperRareChance,
     DropRollState::kSuperRareChance,
     &DropRollState::hasLockedSuperRare,
     RollTest::Draw::A,
     {RollOutcome::Kind::Character, 2},
     -1},
    {&DropRollState::GadgetChance,
     DropRollState::kGadgetChance,
     nullptr,
     RollTest::Draw::B,
     {RollOutcome::Kind::Gadget, 0},
     -1},
    {&DropRollState::RareChance,
     DropRollState::kRareChance,
     &DropRollState::hasLockedRare,
     RollTest::Draw::A,
     {RollOutcome::Kind::Character, 1},
     -1},
}};

// The chance table a roll starts from: a test tied to a rarity is off
// while no character of that rarity is locked.
inline void ApplyChanceTable(DropRollState& s) {
  for (const RollTest& test : kRollTests) s.*test.threshold = !test.lockedFlag || s.*test.lockedFlag ? test.chance : -1;
}

}  // namespace zark
