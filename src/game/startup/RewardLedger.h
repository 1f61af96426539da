#pragma once

#include "game/catalogue/CatalogueRecords.h"
#include "game/ledger/LedgerEntry.h"
#include "game/startup/RewardReveal.h"
#include "game/state/DroppedItemDB.h"

namespace zark {

// A claimed reward of a track as the ledger files it; `given` is the item a
// character reward or a power-point reward gives (its character and amount).
LedgerEntry RewardLedgerEntry(const TrophyRoadItems& reward, RewardTrack track, const DroppedItemDB& given);

}  // namespace zark
