#pragma once

#include <string>
#include <vector>

#include "game/catalogue/Catalogue.h"

namespace zark::testing {

// A small catalogue that passes every rule: one group per entry of
// `groups`, each character named by its dbName with one skin, gadget and
// star power; seven groups are always made (missing ones get one character).
Catalogue FixtureCatalogue(const std::vector<std::vector<std::string>>& groups = {});

// A character entry with `gadgets` gadgets, `starPowers` star powers, `skins` skins.
ZarkerInfo FixtureCharacter(const std::string& dbName, int gadgets = 1, int starPowers = 1, int skins = 1);

}  // namespace zark::testing
