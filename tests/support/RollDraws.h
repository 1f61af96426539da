#pragma once

#include <cstdint>

#include "game/boxes/BoxRules.h"
#include "game/boxes/DropRollState.h"

// Scripted draws named by what they do to a roll, built from the thresholds
// the roller reads, so that a test keeps its meaning when a chance is tuned.
namespace zark::testing {

// Against the chance table: a test passes with a draw at most its chance.
constexpr int Within(int32_t chance) { return chance; }    // the last draw that passes
constexpr int Past(int32_t chance) { return chance + 1; }  // the first draw that fails
inline constexpr int kPassesEvery = 0;
inline constexpr int kPassesNone = DropRollState::kScale;
using Chances = DropRollState;

// The box's extra slot: a draw below kExtraSlotBelow adds one.
inline constexpr int kAddsASlot = kExtraSlotBelow - 1;  // the last that adds one
inline constexpr int kAddsNoSlot = kExtraSlotBelow;     // the first that adds none

}  // namespace zark::testing
