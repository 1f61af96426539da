/*
 * Checks that adding a 64-bit amount to a 32-bit field in place stops at the nearer end of the
 * field's range.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/state/SaturatingAdd.h"

namespace zark {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kHuge = std::numeric_limits<int64_t>::max();

TEST(SaturatingAdd, StopsAtTheEndsOfTheRangeInsteadOfWrapping) {
  struct Case {
    int32_t field;
    int64_t amount;
    int32_t sum;
  };
  // Case{kMax, kMin, -1} must not clamp, as 2147483647 - 2147483648 fits; -kHuge - 1 reaches the
  // lowest int64_t without overflowing.
  for (const Case& c :
       {Case{5, 7, 12}, Case{kMax, 1, kMax}, Case{kMax - 10, 100, kMax}, Case{kMin, -1, kMin}, Case{-5, kMin, kMin},
        Case{kMax, kMin, -1}, Case{0, kHuge, kMax}, Case{0, -kHuge - 1, kMin}, Case{kMin, kHuge, kMax}}) {
    int32_t field = c.field;
    SaturatingAdd(field, c.amount);
    EXPECT_EQ(field, c.sum) << c.field << " + " << c.amount;
  }
}

}  // namespace
}  // namespace zark
