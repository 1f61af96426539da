#pragma once

#include "game/state/DroppedItemDB.h"
#include "game/state/PlayerData.h"

namespace zark {

// Gives a revealed item to the player: a character is unlocked, power
// points, coins and gems are added (never past their range). Gadgets and
// star powers are owned from the roll on and add nothing here. False when
// the item names no character record.
bool GrantItem(PlayerData& record, const DroppedItemDB& item);

}  // namespace zark
