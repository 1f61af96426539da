#pragma once

#include <cstdint>
#include <limits>

namespace zark {

// Adds to a field of the player record without ever wrapping: the sum stops
// at the ends of the field's 32-bit range.
inline void SaturatingAdd(int32_t& field, int64_t amount) {
  constexpr int64_t kLowest = std::numeric_limits<int32_t>::min();
  constexpr int64_t kHighest = std::numeric_limits<int32_t>::max();
  // An amount past the range could overflow the 64-bit sum.
  if (amount > kHighest - kLowest) amount = kHighest - kLowest;
  if (amount < kLowest - kHighest) amount = kLowest - kHighest;
  const int64_t sum = static_cast<int64_t>(field) + amount;
  field = static_cast<int32_t>(sum < kLowest ? kLowest : sum > kHighest ? kHighest : sum);
}

}  // namespace zark
