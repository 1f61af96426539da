#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace zark::platform {

// The two placements, as flags that initialisation and loading combine.
enum AdType : int { INTERSTITIAL = 1, REWARDED_VIDEO = 2 };

// One of our own house ads: a picture from the content and the language
// key of its headline, with the name of what it shows (may be empty).
struct HouseAd {
  std::string picture;
  std::string headlineKey;
  std::string subject;
};

// Interstitial events, called on the network's own thread.
class InterstitialListener {
 public:
  virtual ~InterstitialListener() = default;
  virtual void onInterstitialLoaded(bool isPrecache) = 0;
  virtual void onInterstitialFailedToLoad() = 0;
  virtual void onInterstitialShowFailed() = 0;
  virtual void onInterstitialShown() = 0;
  virtual void onInterstitialClosed() = 0;
  virtual void onInterstitialClicked() = 0;
  virtual void onInterstitialExpired() = 0;
};

// Rewarded-video events, called on the network's own thread.
class RewardedVideoListener {
 public:
  virtual ~RewardedVideoListener() = default;
  virtual void onRewardedVideoLoaded(bool isPrecache) = 0;
  virtual void onRewardedVideoFailedToLoad() = 0;
  virtual void onRewardedVideoShowFailed() = 0;
  virtual void onRewardedVideoShown() = 0;
  virtual void onRewardedVideoClicked() = 0;
  virtual void onRewardedVideoClosed(bool finished) = 0;
  virtual void onRewardedVideoFinished(double amount, const std::string& name) = 0;
  virtual void onRewardedVideoExpired() = 0;
};

// Where an ad is drawn: full screen, for `seconds` with a countdown and a
// close control. Called on the thread that called Show (the frame loop); it
// answers through AdNetwork::Clicked and AdNetwork::Closed.
class AdScreenHost {
 public:
  virtual ~AdScreenHost() = default;
  virtual void Present(AdType type, const HouseAd& ad, int seconds) = 0;
};

// Told of every event the network owes before it is delivered (Owed, on
// the thread that causes it) and once it has been delivered (Delivered, on
// the network's thread), so that a frame loop on virtual time can wait for it.
class AdDeliveryWatch {
 public:
  virtual ~AdDeliveryWatch() = default;
  virtual void Owed() = 0;
  virtual void Delivered() = 0;
};

// Our local ad network. Loading takes a set delay and fills at a set rate
// per placement; a loaded ad expires after a while; showing one hands a
// house ad to the screen host. Every event reaches the listeners from the
// network's own thread, in the order it happened.
class AdNetwork {
 public:
  static constexpr int kInterstitialSeconds = 5;
  static constexpr int kRewardedVideoSeconds = 10;
  static constexpr double kExpirySeconds = 3600.0;

  AdNetwork();
  ~AdNetwork();
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;

  // 48 lower-case hexadecimal characters.
  static bool IsAppKey(const std::string& appKey);
  // False, and no ads, for a malformed key.
  bool Initialize(const std::string& appKey, int adTypes);
  bool initialized() const;

  // A listener is removed (nullptr) only once no event is being delivered to it.
  void SetInterstitialListener(InterstitialListener* listener);
  void SetRewardedVideoListener(RewardedVideoListener* listener);
  void SetWatch(AdDeliveryWatch* watch);
  void SetScreen(AdScreenHost* screen);
  void SetAutoCache(int adTypes, bool autoCache);
  // Rates between 0 (never fills) and 1 (always); delays and expiry in real seconds.
  void SetFillRate(int adTypes, double rate);
  void SetLoadDelay(double seconds);
  void SetExpiry(double seconds);
  void SetInventory(std::vector<HouseAd> ads);

  // Starts loading each placement of `adTypes` that holds no ad and is not
  // loading already; its loaded or failed event follows.
  void Cache(int adTypes);
  bool IsLoaded(AdType type) const;
  // Shows the placement's ad (shown event) or reports a show failure; from
  // the frame loop, which the screen host draws on.
  bool Show(AdType type);

  // From the screen host: the ad on show was pressed, or has closed, at its
  // end (`watchedToEnd`) or by the close control.
  void Clicked();
  void Closed(bool watchedToEnd);

  bool autoCache(AdType type) const;

 private:
  using Clock = std::chrono::steady_clock;
  struct Placement {
    bool loaded = false;
    bool loading = false;
    bool autoCache = true;
    double fillRate = 1.0;
    uint64_t generation = 0;  // of the loaded ad, for its expiry
  };
  struct Job {
    Clock::time_point due;
    uint64_t order;
    std::function<void()> run;
  };

  Placement& PlacementOf(AdType type) { return type == INTERSTITIAL ? interstitial_ : rewardedVideo_; }
  const Placement& PlacementOf(AdType type) const { return type == INTERSTITIAL ? interstitial_ : rewardedVideo_; }
  // Queues an owed event for delivery at `due`; `mutex_` held.
  void QueueEvent(Clock::time_point due, std::function<void()> deliver);
  void QueueJob(Clock::time_point due, std::function<void()> run);
  void StartLoad(AdType type);
  void Expire(AdType type, uint64_t generation);
  // Calls a listener of `type` with the delivery lock held.
  void Deliver(AdType type, const std::function<void(InterstitialListener&)>& toInterstitial,
               const std::function<void(RewardedVideoListener&)>& toVideo);
  void Work();
  static Clock::duration Seconds(double seconds);

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Job> jobs_;
  uint64_t nextOrder_ = 0;
  bool stopping_ = false;
  bool initialized_ = false;
  int adTypes_ = 0;
  Placement interstitial_;
  Placement rewardedVideo_;
  double loadDelaySeconds_ = 0.0;
  double expirySeconds_ = kExpirySeconds;
  std::vector<HouseAd> inventory_;
  size_t nextAd_ = 0;
  int showing_ = 0;  // the AdType on the screen, 0 for none
  std::mt19937_64 fill_{std::random_device{}()};

  // Held while an event is delivered, so a listener or watch is never
  // removed in the middle of a call.
  std::mutex deliveryMutex_;
  InterstitialListener* interstitialListener_ = nullptr;
  RewardedVideoListener* rewardedVideoListener_ = nullptr;
  AdDeliveryWatch* watch_ = nullptr;
  AdScreenHost* screen_ = nullptr;  // used on the frame loop only

  std::thread worker_;
};

}  // namespace zark::platform
