/*
 * Simulates an ad network with one worker thread and a list of timed jobs. Cache starts a load,
 * whose job marks the placement loaded or failed; a loaded ad then expires or is taken by Show,
 * which passes it to the screen host, and Closed frees the screen again. State lives under mutex_,
 * while listeners are called under deliveryMutex_ with mutex_ released. Where both locks are
 * needed, deliveryMutex_ comes first. Cache and Show need a successful Initialize before they have
 * any effect.
 */
#include "platform/AdNetwork.h"

#include <algorithm>
#include <cmath>

namespace zark::platform {

AdNetwork::AdNetwork() = default;

AdNetwork::~AdNetwork() {
  {
    // Setting the flag under the lock means the worker cannot check it, miss the wake-up and then
    // sleep. The lock is released before the join because the worker needs it to leave its loop.
    // Jobs still queued are discarded, and the destructor must not run on the worker itself.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

bool AdNetwork::IsAppKey(const std::string& appKey) {
  return appKey.size() == 48 && std::all_of(appKey.begin(), appKey.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool AdNetwork::Initialize(const std::string& appKey, int adTypes) {
  if (!IsAppKey(appKey)) return false;
  std::lock_guard lock(mutex_);
  // A repeated call with a well-formed key succeeds but keeps the first call's ad types and
  // worker.
  if (initialized_) return true;
  initialized_ = true;
  adTypes_ = adTypes;
  worker_ = std::thread([this] { Work(); });
  return true;
}

bool AdNetwork::initialized() const {
  std::lock_guard lock(mutex_);
  return initialized_;
}

void AdNetwork::SetInterstitialListener(InterstitialListener* listener) {
  // Waits for a delivery in progress, so after the call the previous listener is not called again.
  // A listener must not call this from inside an event: that thread already holds the lock.
  std::lock_guard delivery(deliveryMutex_);
  interstitialListener_ = listener;
}

void AdNetwork::SetRewardedVideoListener(RewardedVideoListener* listener) {
  std::lock_guard delivery(deliveryMutex_);
  rewardedVideoListener_ = listener;
}

void AdNetwork::SetWatch(AdDeliveryWatch* watch) {
  // QueueEvent reads the watch under mutex_ and Deliver reads it under deliveryMutex_, so changing
  // it takes both.
  std::lock_guard delivery(deliveryMutex_);
  std::lock_guard lock(mutex_);
  watch_ = watch;
}

void AdNetwork::SetScreen(AdScreenHost* screen) { screen_ = screen; }

void AdNetwork::SetAutoCache(int adTypes, bool autoCache) {
  std::lock_guard lock(mutex_);
  if (adTypes & INTERSTITIAL) interstitial_.autoCache = autoCache;
  if (adTypes & REWARDED_VIDEO) rewardedVideo_.autoCache = autoCache;
}

bool AdNetwork::autoCache(AdType type) const {
  std::lock_guard lock(mutex_);
  return PlacementOf(type).autoCache;
}

void AdNetwork::SetFillRate(int adTypes, double rate) {
  // NaN fails both comparisons in std::clamp and would come back unchanged, so it is turned into 0
  // first.
  const double held = std::isnan(rate) ? 0.0 : std::clamp(rate, 0.0, 1.0);
  std::lock_guard lock(mutex_);
  if (adTypes & INTERSTITIAL) interstitial_.fillRate = held;
  if (adTypes & REWARDED_VIDEO) rewardedVideo_.fillRate = held;
}

void AdNetwork::SetLoadDelay(double seconds) {
  std::lock_guard lock(mutex_);
  // Applies to loads started from now on; a queued job keeps its due time.
  loadDelaySeconds_ = seconds;
}

void AdNetwork::SetExpiry(double seconds) {
  std::lock_guard lock(mutex_);
  expirySeconds_ = seconds;
}

void AdNetwork::SetInventory(std::vector<HouseAd> ads) {
  std::lock_guard lock(mutex_);
  inventory_ = std::move(ads);
  nextAd_ = 0;
}

AdNetwork::Clock::duration AdNetwork::Seconds(double seconds) {
  // NaN and negative delays are none; the longest is a day.
  const double held = std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, 86400.0);
  // The upper bound also keeps the conversion to integer clock ticks from overflowing.
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(held));
}

// Needs mutex_ held. The wake-up makes the worker look again, as the new job may be due before the
// one it is waiting for.
void AdNetwork::QueueJob(Clock::time_point due, std::function<void()> run) {
  jobs_.push_back({due, nextOrder_++, std::move(run)});
  wake_.notify_all();
}

void AdNetwork::QueueEvent(Clock::time_point due, std::function<void()> deliver) {
  // Announced before the job is queued, so the watch cannot see a delivery ahead of its debt.
  // mutex_ is held here, so Owed must not call back into methods that lock it.
  if (watch_) watch_->Owed();
  QueueJob(due, std::move(deliver));
}

void AdNetwork::Cache(int adTypes) {
  std::lock_guard lock(mutex_);
  if (!initialized_) return;
  for (AdType type : {INTERSTITIAL, REWARDED_VIDEO}) {
    // The type must be both requested and initialised: a request of 3 on a network initialised
    // with 1 gives 1 for interstitials and 3 & 2 & 1 = 0 for rewarded video.
    if (!(adTypes & type & adTypes_)) continue;
    Placement& placement = PlacementOf(type);
    if (placement.loaded || placement.loading) continue;
    StartLoad(type);
  }
}

void AdNetwork::StartLoad(AdType type) {
  PlacementOf(type).loading = true;
  if (watch_) watch_->Owed();
  QueueJob(Clock::now() + Seconds(loadDelaySeconds_), [this, type] {
    bool filled = false;
    {
      std::lock_guard lock(mutex_);
      Placement& placement = PlacementOf(type);
      placement.loading = false;
      // The draw lies in [0, 1), so with the strict comparison a rate of 0 never fills and a rate
      // of 1 does each time.
      filled = std::uniform_real_distribution<double>(0.0, 1.0)(fill_) < placement.fillRate;
      if (filled) {
        placement.loaded = true;
        // Ties the expiry job to this ad. If ad 1 is shown and ad 2 loads, the job for generation
        // 1 finds generation 2 and does nothing.
        const uint64_t generation = ++placement.generation;
        QueueJob(Clock::now() + Seconds(expirySeconds_), [this, type, generation] { Expire(type, generation); });
      }
    }
    // Delivered after mutex_ is released, so a listener may call IsLoaded or Cache from its event.
    if (filled) {
      Deliver(
          type, [](InterstitialListener& l) { l.onInterstitialLoaded(false); },
          [](RewardedVideoListener& l) { l.onRewardedVideoLoaded(false); });
    } else {
      Deliver(
          type, [](InterstitialListener& l) { l.onInterstitialFailedToLoad(); },
          [](RewardedVideoListener& l) { l.onRewardedVideoFailedToLoad(); });
    }
  });
}

void AdNetwork::Expire(AdType type, uint64_t generation) {
  {
    std::lock_guard lock(mutex_);
    Placement& placement = PlacementOf(type);
    if (!placement.loaded || placement.generation != generation) return;
    placement.loaded = false;
    // Counted as owed only now, since a stale expiry delivers nothing and would leave the watch
    // waiting.
    if (watch_) watch_->Owed();
  }
  Deliver(
      type, [](InterstitialListener& l) { l.onInterstitialExpired(); },
      [](RewardedVideoListener& l) { l.onRewardedVideoExpired(); });
}

bool AdNetwork::IsLoaded(AdType type) const {
  std::lock_guard lock(mutex_);
  return initialized_ && PlacementOf(type).loaded;
}

bool AdNetwork::Show(AdType type) {
  HouseAd ad;
  {
    std::lock_guard lock(mutex_);
    if (!initialized_) return false;
    Placement& placement = PlacementOf(type);
    // A refusal for another reason than a missing ad leaves the loaded ad in place for a later
    // try.
    if (!placement.loaded || !screen_ || showing_ != 0 || inventory_.empty()) {
      QueueEvent(Clock::now(), [this, type] {
        Deliver(
            type, [](InterstitialListener& l) { l.onInterstitialShowFailed(); },
            [](RewardedVideoListener& l) { l.onRewardedVideoShowFailed(); });
      });
      return false;
    }
    placement.loaded = false;
    showing_ = type;
    // Takes the ads in turn: with three ads and nextAd_ at 4, 4 % 3 picks index 1. The copy stays
    // valid if SetInventory replaces the list.
    ad = inventory_[nextAd_++ % inventory_.size()];
    QueueEvent(Clock::now(), [this, type] {
      Deliver(
          type, [](InterstitialListener& l) { l.onInterstitialShown(); },
          [](RewardedVideoListener& l) { l.onRewardedVideoShown(); });
    });
  }
  // Called without mutex_, because the host may answer with Clicked or Closed at once. The shown
  // event is already queued and so precedes theirs.
  screen_->Present(type, ad, type == INTERSTITIAL ? kInterstitialSeconds : kRewardedVideoSeconds);
  return true;
}

void AdNetwork::Clicked() {
  std::lock_guard lock(mutex_);
  if (showing_ == 0) return;
  const auto type = static_cast<AdType>(showing_);
  QueueEvent(Clock::now(), [this, type] {
    Deliver(
        type, [](InterstitialListener& l) { l.onInterstitialClicked(); },
        [](RewardedVideoListener& l) { l.onRewardedVideoClicked(); });
  });
}

void AdNetwork::Closed(bool watchedToEnd) {
  std::lock_guard lock(mutex_);
  if (showing_ == 0) return;
  const auto type = static_cast<AdType>(showing_);
  // Cleared at the first report, so a second Closed does nothing and another ad can be shown.
  showing_ = 0;
  // Queued ahead of the closed event, so the reward reaches the listener first.
  if (type == REWARDED_VIDEO && watchedToEnd) {
    QueueEvent(Clock::now(), [this] {
      Deliver(REWARDED_VIDEO, nullptr, [](RewardedVideoListener& l) { l.onRewardedVideoFinished(1.0, "reward"); });
    });
  }
  QueueEvent(Clock::now(), [this, type, watchedToEnd] {
    Deliver(
        type, [](InterstitialListener& l) { l.onInterstitialClosed(); },
        [watchedToEnd](RewardedVideoListener& l) { l.onRewardedVideoClosed(watchedToEnd); });
  });
}

void AdNetwork::Deliver(AdType type, const std::function<void(InterstitialListener&)>& toInterstitial,
                        const std::function<void(RewardedVideoListener&)>& toVideo) {
  std::lock_guard delivery(deliveryMutex_);
  if (type == INTERSTITIAL && interstitialListener_ && toInterstitial) toInterstitial(*interstitialListener_);
  if (type == REWARDED_VIDEO && rewardedVideoListener_ && toVideo) toVideo(*rewardedVideoListener_);
  // Reported even when no listener is set, to balance the earlier Owed.
  if (watch_) watch_->Delivered();
}

// Runs the due jobs one by one, earliest first and in queueing order among
// equals, so events arrive in the order they happened.
void AdNetwork::Work() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (jobs_.empty()) {
      wake_.wait(lock);
      continue;
    }
    auto next = std::min_element(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // A copy: the list may grow, and move, while the thread waits.
    const Clock::time_point due = next->due;
    if (due > Clock::now()) {
      // May wake early for a new job or for shutdown, so the loop starts over and picks the
      // earliest job again.
      wake_.wait_until(lock, due);
      continue;
    }
    // Moved out and erased before unlocking, because the running job or another thread may add to
    // the list and invalidate `next`. Jobs take mutex_ themselves, so it must be free while they
    // run.
    Job job = std::move(*next);
    jobs_.erase(next);
    lock.unlock();
    job.run();
    lock.lock();
  }
}

}  // namespace zark::platform
