#pragma once

#include <string>
#include <vector>

#include "game/catalogue/Catalogue.h"
#include "game/state/PlayerData.h"

namespace zark::testing {

// Every rule of the player record that the game relies on, checked against
// the catalogue: one line per broken rule, empty when the record is sound.
// Written from the record's rules alone, apart from the game's own repair,
// so that a repair which misses a case is caught.
std::vector<std::string> BrokenRecordRules(const PlayerData& record, const Catalogue& catalogue);

// The catalogue of a content folder; throws when it does not load.
Catalogue LoadTestCatalogue(const std::string& contentDir = ZARKBOX_TEST_CONTENT_DIR);

}  // namespace zark::testing
