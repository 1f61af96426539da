#pragma once

#include <string>
#include <vector>

#include "game/catalogue/Catalogue.h"
#include "game/state/PlayerData.h"

namespace zark {

// A character record for catalogue entry (group, indexInGroup), with the
// values of a new record and empty item lists.
CharacterDB NewCharacterRecord(const Catalogue& catalogue, int group, int indexInGroup);

// The first record of a new player.
PlayerData CreateFirstRecord(const Catalogue& catalogue);

// Brings a stored record in line with the current catalogue: missing
// characters are inserted at their catalogue position, item and claim lists
// grow to the catalogue's lengths, every default skin is owned, the pass
// marks follow group 6, claimed stages leave the waiting list, a negative
// pass count becomes 0. Nothing stored is removed, reordered or shortened.
void ReconcileRecord(PlayerData& record, const Catalogue& catalogue);

// Puts back in range every index of the record that names a catalogue
// entry (selection, skins, gadgets, star powers, icon, battle type, level,
// rank, waiting stages), so no later read goes out of bounds. Returns one
// line per value changed.
std::vector<std::string> GuardRecordIndexes(PlayerData& record, const Catalogue& catalogue);

}  // namespace zark
