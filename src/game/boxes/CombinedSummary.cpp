/*
 * Flattens the items of many boxes into one list, then sorts it. Each item is either added to an
 * earlier entry that SameStack accepts or appended as a new one, and the sort runs only after all
 * amounts are summed, so entries rank by their totals. SameStack and AddAmount have to agree on
 * which kinds stack: a kind joined by the first but ignored by the second would lose its amount.
 */
#include "game/boxes/CombinedSummary.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include "game/state/SaturatingAdd.h"

namespace zark {

namespace {

using Type = DroppedItemDB::type;

// By kind, best first: the rank of each type_ value.
constexpr int KindRank(Type type) {
  switch (type) {
    case Type::Zarker:
      return 5;
    case Type::StarPower:
      return 4;
    case Type::Gadget:
      return 3;
    case Type::PowerPoints:
      return 2;
    case Type::Gems:
      return 1;
    case Type::Coins:
      return 0;
  }
  return 0;
}

int RarityRank(const DroppedItemDB& item) {
  if (item.type_ == Type::Coins || item.type_ == Type::Gems) return 0;
  return item.rarity == static_cast<int32_t>(rarity::TrophyRoad) ? static_cast<int>(rarity::Common) : item.rarity;
}

// Kinds that carry no amount count as 1, so two of the same kind and rarity tie and keep their box
// order.
int32_t AmountOf(const DroppedItemDB& item) {
  switch (item.type_) {
    case Type::PowerPoints:
      return item.countPowerPoints;
    case Type::Coins:
      return item.countMoney;
    case Type::Gems:
      return item.countGems;
    default:
      return 1;
  }
}

// Adds `item`'s amount to `stack`, an item SameStack as it.
void AddAmount(DroppedItemDB& stack, const DroppedItemDB& item) {
  switch (stack.type_) {
    case Type::PowerPoints:
      SaturatingAdd(stack.countPowerPoints, item.countPowerPoints);
      break;
    case Type::Coins:
      SaturatingAdd(stack.countMoney, item.countMoney);
      break;
    case Type::Gems:
      SaturatingAdd(stack.countGems, item.countGems);
      break;
    default:
      break;
  }
}

// Whether `a` and `b` add up to one item of the summary.
bool SameStack(const DroppedItemDB& a, const DroppedItemDB& b) {
  if (a.type_ != b.type_) return false;
  switch (a.type_) {
    case Type::Coins:
    case Type::Gems:
      return true;
    case Type::PowerPoints:
      return a.index == b.index;  // the same record
    default:
      return false;
  }
}

}  // namespace

std::vector<DroppedItemDB> CombinedBestFirst(const std::vector<std::vector<DroppedItemDB>>& boxes) {
  std::vector<DroppedItemDB> combined;
  for (const auto& box : boxes) {
    for (const DroppedItemDB& item : box) {
      auto stack =
          std::find_if(combined.begin(), combined.end(), [&](const DroppedItemDB& c) { return SameStack(c, item); });
      if (stack == combined.end()) {
        combined.push_back(item);
      } else {
        AddAmount(*stack, item);
      }
    }
  }
  auto key = [](const DroppedItemDB& item) {
    return std::make_tuple(KindRank(item.type_), RarityRank(item), AmountOf(item));
  };
  // The tuples compare field by field: 20 power points come before 5 of the same rarity, and both
  // before 17 coins. The comparison has to stay strict, as std::stable_sort does not allow equal
  // items to come before each other.
  std::stable_sort(combined.begin(), combined.end(),
                   [&](const DroppedItemDB& a, const DroppedItemDB& b) { return key(a) > key(b); });
  return combined;
}

}  // namespace zark
