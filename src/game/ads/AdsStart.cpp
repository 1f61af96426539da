/*
 * Switches automatic caching off before the two loads, so each kind is requested once, explicitly.
 */
#include "game/ads/AdsStart.h"

#include "platform/AdNetwork.h"

namespace zark {

void StartAds(platform::AdNetwork& ads, const std::string& appKey) {
  ads.Initialize(appKey);
  ads.SetAutoCache(false, false);
  ads.LoadInterstitial();
  ads.LoadRewardedVideo();
}

}  // namespace zark
