/*
 * Checks how GrantItem applies a dropped item to a player record: additions stop at the largest
 * 32-bit value, a character is unlocked by its position, and a position outside the list is
 * refused without changing anything.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/startup/RecordSetup.h"
#include "game/state/ItemGrant.h"
#include "support/FixtureCatalogue.h"

namespace zark {
namespace {

using Type = DroppedItemDB::type;
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// A record whose counters stand at the top of their range, as a save may hold them.
PlayerData FullRecord() {
  PlayerData p = CreateFirstRecord(testing::FixtureCatalogue({{"A", "B"}}));
  p.coins = kMax;
  // One below the top, so adding 50 crosses the limit partway: the result must be the maximum, not
  // a wrapped negative number.
  p.gems = kMax - 1;
  p.characterDB_[0].nowPowerPoints = kMax;
  return p;
}

// Puts the same count in all three amount fields and the same position in both index fields, so
// the type alone decides what is granted.
DroppedItemDB Item(Type type, int32_t count, int32_t position = 0) {
  DroppedItemDB item;
  item.type_ = type;
  item.countMoney = count;
  item.countGems = count;
  item.countPowerPoints = count;
  item.index = position;
  item.indexInStructure = position;
  return item;
}

TEST(GrantItem, AdditionsStopAtTheTopOfTheRange) {
  PlayerData p = FullRecord();
  EXPECT_TRUE(GrantItem(p, Item(Type::Coins, 50)));
  EXPECT_TRUE(GrantItem(p, Item(Type::Gems, 50)));
  EXPECT_TRUE(GrantItem(p, Item(Type::PowerPoints, 50)));
  EXPECT_EQ(p.coins, kMax);
  EXPECT_EQ(p.gems, kMax);
  EXPECT_EQ(p.characterDB_[0].nowPowerPoints, kMax);
}

TEST(GrantItem, ACharacterIsUnlockedAndABadPositionChangesNothing) {
  PlayerData p = FullRecord();
  EXPECT_TRUE(GrantItem(p, Item(Type::Zarker, 0, 1)));
  EXPECT_TRUE(p.characterDB_[1].earned);
  const PlayerData before = p;
  EXPECT_FALSE(GrantItem(p, Item(Type::Zarker, 0, 99)));
  EXPECT_FALSE(GrantItem(p, Item(Type::PowerPoints, 5, -1)));
  // Accepted, unlike the two bad positions above, yet the record must still equal the copy taken
  // before.
  EXPECT_TRUE(GrantItem(p, Item(Type::Gadget, 0)));
  EXPECT_EQ(p, before);
}

}  // namespace
}  // namespace zark
