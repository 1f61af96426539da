#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/component/Connection.h"

namespace zark {

// What gems are spent on, for the question asked first to name it.
struct GemPurchase {
  enum class What { SmallBoxes, BigBoxes, MegaBoxes, Skin, Pass, PassWithLevels, Coins };
  What what;
  int64_t count = 1;  // boxes, the pass's levels, or coins
  std::string name;   // a skin's
};

// Asked before gems are spent: true when the purchase may go on now; false
// when the player is asked first, and `retry` (the same purchase again) runs
// once the player agrees, when the check lets it through. An unmade check
// lets every purchase through.
using GemSpendCheck = engine::Required<bool(int32_t gems, const GemPurchase& purchase, std::function<void()> retry)>;

inline bool MaySpendGems(const GemSpendCheck& check, int32_t gems, const GemPurchase& purchase,
                         std::function<void()> retry) {
  return !check || check(gems, purchase, std::move(retry));
}

}  // namespace zark
