#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/boxes/BoxOdds.h"
#include "game/ledger/LedgerEntry.h"
#include "game/state/DroppedItemDB.h"

namespace zark {

// "small", "big", "mega".
std::string_view BoxKindName(BoxType kind);
// The kind of one of those names; none for any other.
std::optional<BoxType> BoxKindFromName(std::string_view name);

// Every probability and expectation of `odds`, each under its own name.
std::vector<LedgerOdds> LedgerOddsOf(const BoxOdds& odds);

// A box as the ledger files it: its kind, the gems paid, its items and the
// odds it was bought at.
LedgerEntry BoxLedgerEntry(BoxType kind, int32_t gemPrice, const BoxOdds& odds,
                           const std::vector<DroppedItemDB>& items);

}  // namespace zark
