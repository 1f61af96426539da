#pragma once

#include <string>

namespace zark::platform {
class AdNetwork;
}

namespace zark {

// Starts the ad network with the deployment's app key and loads one
// interstitial and one rewarded video; nothing is cached on its own.
void StartAds(platform::AdNetwork& ads, const std::string& appKey);

}  // namespace zark
