/*
 * Moves ad events from the network's thread to the frame loop. Each listener method packs its
 * arguments into a callable, and Hand posts that to the main-thread queue, where the same method
 * of `target` is run. Owed makes a promise to the queue and Delivered keeps it, which tells the
 * queue that an event is still on its way.
 */
#include "game/ads/AdEventRelay.h"

#include "engine/core/MainThreadQueue.h"

namespace zark {

AdEventRelay::AdEventRelay(platform::AdNetwork& network, engine::MainThreadQueue& mainThread, Target& target)
    : network_(network), mainThread_(mainThread), target_(target) {
  // The watch is set before the listeners and cleared after them, so no listener is registered
  // without it and an event can be promised first.
  network_.SetWatch(this);
  network_.SetRewardedVideoListener(this);
  network_.SetInterstitialListener(this);
}

AdEventRelay::~AdEventRelay() {
  network_.SetInterstitialListener(nullptr);
  network_.SetRewardedVideoListener(nullptr);
  network_.SetWatch(nullptr);
}

template <class Call>
void AdEventRelay::Hand(Call call) {
  // Captures the target itself, not the relay, so a task still queued when the relay is destroyed
  // does not touch the relay. The target must outlive such tasks.
  mainThread_.Post([&target = target_, call] { call(target); });
}

void AdEventRelay::Owed() { mainThread_.Promise(); }
// The event itself was posted during its delivery, just before.
void AdEventRelay::Delivered() {
  // Hand has queued the real work, so the callable here is empty.
  mainThread_.Keep([] {});
}

void AdEventRelay::onInterstitialLoaded(bool isPrecache) {
  Hand([isPrecache](Target& t) { t.onInterstitialLoaded(isPrecache); });
}
void AdEventRelay::onInterstitialFailedToLoad() {
  Hand([](Target& t) { t.onInterstitialFailedToLoad(); });
}
void AdEventRelay::onInterstitialShowFailed() {
  Hand([](Target& t) { t.onInterstitialShowFailed(); });
}
void AdEventRelay::onInterstitialShown() {
  Hand([](Target& t) { t.onInterstitialShown(); });
}
void AdEventRelay::onInterstitialClosed() {
  Hand([](Target& t) { t.onInterstitialClosed(); });
}
void AdEventRelay::onInterstitialClicked() {
  Hand([](Target& t) { t.onInterstitialClicked(); });
}
void AdEventRelay::onInterstitialExpired() {
  Hand([](Target& t) { t.onInterstitialExpired(); });
}
void AdEventRelay::onRewardedVideoLoaded(bool isPrecache) {
  Hand([isPrecache](Target& t) { t.onRewardedVideoLoaded(isPrecache); });
}
void AdEventRelay::onRewardedVideoFailedToLoad() {
  Hand([](Target& t) { t.onRewardedVideoFailedToLoad(); });
}
void AdEventRelay::onRewardedVideoShowFailed() {
  Hand([](Target& t) { t.onRewardedVideoShowFailed(); });
}
void AdEventRelay::onRewardedVideoShown() {
  Hand([](Target& t) { t.onRewardedVideoShown(); });
}
void AdEventRelay::onRewardedVideoClicked() {
  Hand([](Target& t) { t.onRewardedVideoClicked(); });
}
void AdEventRelay::onRewardedVideoClosed(bool finished) {
  Hand([finished](Target& t) { t.onRewardedVideoClosed(finished); });
}
void AdEventRelay::onRewardedVideoFinished(double amount, const std::string& name) {
  // Copies `name`: the network's string may be gone by the time the frame loop runs this.
  Hand([amount, name](Target& t) { t.onRewardedVideoFinished(amount, name); });
}
void AdEventRelay::onRewardedVideoExpired() {
  Hand([](Target& t) { t.onRewardedVideoExpired(); });
}

}  // namespace zark
