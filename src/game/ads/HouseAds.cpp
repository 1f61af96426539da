/*
 * Builds the list of house ads: two fixed ones, then one per character of the catalogue's last
 * groups.
 */
#include "game/ads/HouseAds.h"

#include "game/ads/AdTexts.h"
#include "game/catalogue/Catalogue.h"

namespace zark {

namespace {
constexpr size_t kRarestGroups = 2;
}  // namespace

std::vector<platform::HouseAd> HouseAds(const Catalogue& catalogue) {
  std::vector<platform::HouseAd> ads = {
      {"art/ui/box_mega.png", adtexts::kMegaBox, ""},
      {"art/ui/pass_gold.png", adtexts::kPass, ""},
  };
  const size_t groups = catalogue.zarkersDatabase.size();
  // The comparison keeps the unsigned subtraction from wrapping: 5 groups start at index 3, a
  // single group at 0.
  for (size_t g = groups > kRarestGroups ? groups - kRarestGroups : 0; g < groups; ++g) {
    for (const auto& character : catalogue.zarkersDatabase[g].zarkerInfo_) {
      ads.push_back({character.zarkerFaceIco, adtexts::kCharacter, character.name});
    }
  }
  return ads;
}

}  // namespace zark
