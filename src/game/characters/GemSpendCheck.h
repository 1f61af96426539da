#pragma once

#include <cstdint>
#include <functional>

namespace zark {

// Asked before gems are spent: true when the purchase may go on now; false
// when the player is asked first, and `retry` (the same purchase again) runs
// once the player agrees, when the check lets it through. An unset check
// lets every purchase through.
using GemSpendCheck = std::function<bool(int32_t gems, std::function<void()> retry)>;

inline bool MaySpendGems(const GemSpendCheck& check, int32_t gems, std::function<void()> retry) {
  return !check || check(gems, std::move(retry));
}

}  // namespace zark
