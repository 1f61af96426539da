#pragma once

#include <array>
#include <cstdint>

#include "game/boxes/DropRollState.h"

namespace zark {

// What buying a box of each kind costs and what it adds to the pass.
struct BoxPrice {
  int32_t gems;
  float passProgress;  // added in 32-bit float arithmetic
};

inline constexpr std::array<BoxPrice, 3> kBoxPrices = {{
    {0, 0.01f},   // SmallBox
    {30, 0.02f},  // BigBox
    {80, 0.05f},  // MegaBox
}};

inline const BoxPrice& PriceOf(BoxType kind) { return kBoxPrices[static_cast<size_t>(kind)]; }

}  // namespace zark
