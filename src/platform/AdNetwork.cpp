#include "platform/AdNetwork.h"

namespace zark::platform {

void AdNetwork::Initialize(const std::string& appKey) {
  // The local network serves its own placements; the key only identifies the game.
  (void)appKey;
  initialized_ = true;
}

void AdNetwork::SetAutoCache(bool interstitial, bool rewardedVideo) {
  autoCacheInterstitial_ = interstitial;
  autoCacheRewardedVideo_ = rewardedVideo;
}

bool AdNetwork::ShowInterstitial() {
  if (!interstitialLoaded_) return false;
  interstitialLoaded_ = false;
  ++interstitialsShown_;
  return true;
}

}  // namespace zark::platform
