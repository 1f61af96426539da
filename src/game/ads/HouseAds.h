#pragma once

#include <vector>

#include "platform/AdNetwork.h"

namespace zark {

struct Catalogue;

// Our own ads, from the content: the mega box, the pass, and each character
// of the two rarest groups, in that order.
std::vector<platform::HouseAd> HouseAds(const Catalogue& catalogue);

}  // namespace zark
