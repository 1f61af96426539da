#pragma once

#include <string>

#include "game/catalogue/Catalogue.h"

namespace zark {

// The development export: one "key=text" line per translated text of the
// catalogue, with its current text, in the order translators work through:
// phrases, every character's texts, rarity names, roles, rarity texts,
// notifications, battle types.
std::string ExportCatalogueTexts(const Catalogue& catalogue);

}  // namespace zark
