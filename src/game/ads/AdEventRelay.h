#pragma once

#include "platform/AdNetwork.h"

namespace zark::engine {
class MainThreadQueue;
}

namespace zark {

// Registers with the ad network for both placements and hands each event,
// which arrives on the network's thread, to the frame loop, where `target`
// receives it. Every event is promised to the queue as soon as the network
// owes it, so a frame loop on virtual time waits for it instead of racing it.
// Destroying the relay unregisters it once no event is being delivered.
class AdEventRelay final : public platform::InterstitialListener,
                           public platform::RewardedVideoListener,
                           public platform::AdDeliveryWatch {
 public:
  class Target : public platform::InterstitialListener, public platform::RewardedVideoListener {};

  AdEventRelay(platform::AdNetwork& network, engine::MainThreadQueue& mainThread, Target& target);
  ~AdEventRelay() override;
  AdEventRelay(const AdEventRelay&) = delete;
  AdEventRelay& operator=(const AdEventRelay&) = delete;

  void onInterstitialLoaded(bool isPrecache) override;
  void onInterstitialFailedToLoad() override;
  void onInterstitialShowFailed() override;
  void onInterstitialShown() override;
  void onInterstitialClosed() override;
  void onInterstitialClicked() override;
  void onInterstitialExpired() override;
  void onRewardedVideoLoaded(bool isPrecache) override;
  void onRewardedVideoFailedToLoad() override;
  void onRewardedVideoShowFailed() override;
  void onRewardedVideoShown() override;
  void onRewardedVideoClicked() override;
  void onRewardedVideoClosed(bool finished) override;
  void onRewardedVideoFinished(double amount, const std::string& name) override;
  void onRewardedVideoExpired() override;

  void Owed() override;
  void Delivered() override;

 private:
  template <class Call>
  void Hand(Call call);

  platform::AdNetwork& network_;
  engine::MainThreadQueue& mainThread_;
  Target& target_;
};

}  // namespace zark
