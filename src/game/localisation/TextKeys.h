#pragma once

#include <string>

#include "game/catalogue/Addressing.h"

namespace zark {

// Walks every translated text of every character, group by group, with its
// language key: name, description, skin names, gadget name and description,
// star-power name and description, then the super's name (whose key puts
// the group index before the character index).
template <class CatalogueT, class Visit>
void VisitCharacterTexts(CatalogueT& c, Visit&& visit) {
  for (size_t g = 0; g < c.zarkersDatabase.size(); ++g) {
    const std::string prefix = GroupPrefix(static_cast<int>(g));
    auto& entries = c.zarkersDatabase[g].zarkerInfo_;
    for (size_t x = 0; x < entries.size(); ++x) {
      auto& e = entries[x];
      const std::string n = std::to_string(x);
      visit(prefix + "CHARACTERNAME" + n, e.name);
      visit(prefix + "CHARACTERDESCRIPTION" + n, e.description);
      for (size_t s = 0; s < e.skins.size(); ++s) visit(prefix + "CHARACTERSKINNAME" + n + std::to_string(s), e.skins[s].name);
      for (size_t k = 0; k < e.gadgets.size(); ++k) {
        visit(prefix + "GADGETNAME" + n + std::to_string(k), e.gadgets[k].nameGadget);
        visit(prefix + "GADGETDESCRIPTION" + n + std::to_string(k), e.gadgets[k].descriptionGadget);
      }
      for (size_t k = 0; k < e.starPower.size(); ++k) {
        visit(prefix + "SPNAME" + n + std::to_string(k), e.starPower[k].nameStarPower);
        visit(prefix + "SPDESCRIPTION" + n + std::to_string(k), e.starPower[k].descriptionStarPower);
      }
      visit(prefix + "CHARACTERSUPER" + std::to_string(g) + n, e.nameSuper);
    }
  }
}

}  // namespace zark
