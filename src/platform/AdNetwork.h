#pragma once

#include <string>

namespace zark::platform {

// Our local ad network: placements for interstitials and rewarded videos
// that the game initialises, loads and shows.
class AdNetwork {
 public:
  void Initialize(const std::string& appKey);
  void SetAutoCache(bool interstitial, bool rewardedVideo);
  void LoadInterstitial() { interstitialLoaded_ = initialized_; }
  void LoadRewardedVideo() { rewardedVideoLoaded_ = initialized_; }
  // Shows the loaded interstitial; false when none is loaded.
  bool ShowInterstitial();
  int interstitialsShown() const { return interstitialsShown_; }

  bool initialized() const { return initialized_; }
  bool interstitialLoaded() const { return interstitialLoaded_; }
  bool rewardedVideoLoaded() const { return rewardedVideoLoaded_; }
  bool autoCacheInterstitial() const { return autoCacheInterstitial_; }
  bool autoCacheRewardedVideo() const { return autoCacheRewardedVideo_; }

 private:
  bool initialized_ = false;
  bool autoCacheInterstitial_ = true;
  bool autoCacheRewardedVideo_ = true;
  bool interstitialLoaded_ = false;
  bool rewardedVideoLoaded_ = false;
  int interstitialsShown_ = 0;
};

}  // namespace zark::platform
