#pragma once

#include "game/catalogue/CatalogueRecords.h"
#include "game/ledger/LedgerEntry.h"
#include "game/startup/RewardReveal.h"
#include "game/state/DroppedItemDB.h"

namespace zark {

// A claimed reward of a track as the ledger files it; `character` is the
// character a character reward gives.
LedgerEntry RewardLedgerEntry(const TrophyRoadItems& reward, RewardTrack track, const DroppedItemDB& character);

}  // namespace zark
