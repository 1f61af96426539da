#pragma once

#include <cstdint>

#include "game/catalogue/Enumerations.h"

namespace zark {

// One item of a box or a reward. A new item is all zeros (a character).
// Zarker items keep the group position in `index` and the record position in
// `indexInStructure`; gadget, star-power and power-point items the other way
// round.
struct DroppedItemDB {
  enum class type : int32_t { Zarker = 0, Gadget = 1, StarPower = 2, PowerPoints = 3, Coins = 4, Gems = 5 };

  type type_ = type::Zarker;
  int32_t rarity = 0;
  int32_t index = 0;
  int32_t starPowerID = 0;
  int32_t gadgetID = 0;
  int32_t ammoID = 0;
  int32_t countPowerPoints = 0;
  int32_t countMoney = 0;
  int32_t indexInStructure = 0;
  int32_t countGems = 0;

  // Characters, gadgets and star powers: the items a box holds few of.
  bool IsSpecial() const { return type_ == type::Zarker || type_ == type::Gadget || type_ == type::StarPower; }
  friend bool operator==(const DroppedItemDB&, const DroppedItemDB&) = default;
};

}  // namespace zark
