#pragma once

#include <vector>

#include "game/state/DroppedItemDB.h"

namespace zark {

// The items of many boxes as one summary, best first. Like amounts are
// added together: all the coins (and gems) in one item, each character's
// power points in one. The order is by kind (characters, star powers,
// gadgets, power points, gems, coins), then by rarity (a character's own,
// the character's for its items and power points; highest first, the trophy
// road's counted as common), then by amount (largest first); items alike in
// all three keep the order the boxes gave them.
std::vector<DroppedItemDB> CombinedBestFirst(const std::vector<std::vector<DroppedItemDB>>& boxes);

}  // namespace zark
