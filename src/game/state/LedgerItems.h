#pragma once

#include <string>

#include "game/ledger/LedgerEntry.h"
#include "game/state/DroppedItemDB.h"
#include "game/state/PlayerData.h"

namespace zark {

// An item as the ledger files it.
LedgerItem LedgerItemOf(const DroppedItemDB& item);

// The record's currencies and trophies at one moment, to file what an event changed.
struct RecordPurse {
  int64_t gems = 0;
  int64_t coins = 0;
  int64_t trophies = 0;
  static RecordPurse Of(const PlayerData& p) { return {p.gems, p.coins, p.trophy}; }
};

// An entry of what `after` gained or spent since `before`.
LedgerEntry PurseChange(LedgerKind kind, std::string subject, RecordPurse before, const PlayerData& after);

}  // namespace zark
