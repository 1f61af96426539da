#pragma once

#include <cstdint>
#include <string>

#include "game/catalogue/Catalogue.h"

namespace zark {

// The rules that tie catalogue positions to the player record.

// Position in characterDB_ of entry (group, indexInGroup): the sizes of the
// groups before it plus the index. -1 when the entry does not exist.
int RecordPosition(const Catalogue& catalogue, int group, int indexInGroup);

// The entry of a group and index, or nullptr when out of range.
const ZarkerInfo* FindEntry(const Catalogue& catalogue, int group, int indexInGroup);

// The text-key prefix of a group ("COMMON" ... "CHROMATIC"; empty past 6).
std::string GroupPrefix(int group);

// Trophy-road stage k is reached at 85 x (k + 1) total trophies.
inline constexpr int kTrophiesPerStage = 85;
// A trophy-road Zarker reward names idCharacter; its character is entry
// idCharacter + 1 of group 0 (entry 0 is the starting character).
inline int TrophyRoadCharacterIndex(int idCharacter) { return idCharacter + 1; }
// The highest pass level: the last one both lanes have a reward for. The
// head-up refresh climbs no further, and a stored level above it is
// repaired at load.
int32_t LastPassLevel(const Catalogue& catalogue);
// A pass Zarker reward's character is entry idCharacter of this group.
inline constexpr int kPassGroup = 6;

}  // namespace zark
