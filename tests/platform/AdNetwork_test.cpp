/*
 * Drives the ad network from the test thread and checks the events it sends back from a thread of
 * its own. Recorder is both listeners and the delivery watch: the network announces each event it
 * owes and each one it has delivered, and Settled waits for the two counts to meet instead of
 * sleeping. Screen stands in for the display and keeps what it was asked to present. Apart from
 * the key cases, a test starts the network with a valid key, caches a placement, lets the load
 * settle and only then shows it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/AdNetwork.h"
#include "support/CaseName.h"

namespace zark::platform {
namespace {

using namespace std::chrono_literals;

// Keeps every event by name with the thread it came on, and counts what the
// network owed and delivered.
class Recorder final : public InterstitialListener, public RewardedVideoListener, public AdDeliveryWatch {
 public:
  void onInterstitialLoaded(bool) override { Add("interstitial loaded"); }
  void onInterstitialFailedToLoad() override { Add("interstitial failed"); }
  void onInterstitialShowFailed() override { Add("interstitial show failed"); }
  void onInterstitialShown() override { Add("interstitial shown"); }
  void onInterstitialClosed() override { Add("interstitial closed"); }
  void onInterstitialClicked() override { Add("interstitial clicked"); }
  void onInterstitialExpired() override { Add("interstitial expired"); }
  void onRewardedVideoLoaded(bool) override { Add("video loaded"); }
  void onRewardedVideoFailedToLoad() override { Add("video failed"); }
  void onRewardedVideoShowFailed() override { Add("video show failed"); }
  void onRewardedVideoShown() override { Add("video shown"); }
  void onRewardedVideoClicked() override { Add("video clicked"); }
  // The flag goes into the event's name, so a plain comparison of lists also checks how the video
  // ended.
  void onRewardedVideoClosed(bool finished) override { Add(finished ? "video closed finished" : "video closed early"); }
  void onRewardedVideoFinished(double, const std::string&) override { Add("video finished"); }
  void onRewardedVideoExpired() override { Add("video expired"); }
  void Owed() override {
    std::lock_guard lock(mutex_);
    ++owed_;
  }
  void Delivered() override {
    std::lock_guard lock(mutex_);
    ++delivered_;
    // Wakes Settled, which rechecks its condition after each delivery.
    changed_.notify_all();
  }

  // Waits (a generous bound, never asserted on) until no more than
  // `underWay` of the events owed are undelivered.
  std::vector<std::string> Settled(int underWay = 0) {
    std::unique_lock lock(mutex_);
    // Works only if an event is counted as owed before the call that causes it returns; otherwise
    // 0 >= 0 would end the wait at once. The wait releases the mutex, so deliveries can go on. On
    // a timeout the events so far are returned and the caller's comparison fails.
    changed_.wait_for(lock, 10s, [this, underWay] { return delivered_ + underWay >= owed_; });
    return events_;
  }
  int owed() {
    std::lock_guard lock(mutex_);
    return owed_;
  }
  int delivered() {
    std::lock_guard lock(mutex_);
    return delivered_;
  }
  // Returns a copy made under the lock, so the caller can walk it while events still arrive.
  std::vector<std::thread::id> threads() {
    std::lock_guard lock(mutex_);
    return threads_;
  }

 private:
  void Add(const std::string& event) {
    std::lock_guard lock(mutex_);
    events_.push_back(event);
    threads_.push_back(std::this_thread::get_id());
  }
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::string> events_;
  std::vector<std::thread::id> threads_;
  int owed_ = 0;
  int delivered_ = 0;
};

class Screen final : public AdScreenHost {
 public:
  void Present(AdType type, const HouseAd& ad, int seconds) override {
    presented.push_back({type, ad.headlineKey, seconds});
  }
  struct Shown {
    AdType type;
    std::string headline;
    int seconds;
  };
  // Has no lock, and the tests read it right after Show returns, so Present has to have finished
  // by then.
  std::vector<Shown> presented;
};

// 48 lower-case hex digits, the form the AppKey cases show to be accepted.
const std::string kKey(48, 'c');

class AdNetworkTest : public ::testing::Test {
 protected:
  AdNetworkTest() {
    network.SetWatch(&recorder);
    network.SetInterstitialListener(&recorder);
    network.SetRewardedVideoListener(&recorder);
    network.SetScreen(&screen);
    network.SetInventory({{"box.png", "BOX", ""}, {"pass.png", "PASS", ""}});
    // Loads finish without a wait unless a test sets a longer delay.
    network.SetLoadDelay(0);
  }
  ~AdNetworkTest() override {
    network.SetWatch(nullptr);
    network.SetInterstitialListener(nullptr);
    network.SetRewardedVideoListener(nullptr);
  }
  Recorder recorder;
  Screen screen;
  // Declared last so that it is destroyed first, while the recorder and the screen it points to
  // still exist.
  AdNetwork network;
};

struct KeyCase {
  const char* name;
  std::string key;
  bool accepted;
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AppKey : public AdNetworkTest, public ::testing::WithParamInterface<KeyCase> {};

// Only a well-formed key starts the network; any other serves no ad and sends no event.
TEST_P(AppKey, StartsTheNetworkOnlyWhenWellFormed) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(network.Initialize(c.key, INTERSTITIAL | REWARDED_VIDEO), c.accepted);
  network.Cache(INTERSTITIAL | REWARDED_VIDEO);
  // With a refused key nothing is owed, so this returns at once with an empty list.
  auto events = recorder.Settled();
  EXPECT_EQ(network.IsLoaded(INTERSTITIAL), c.accepted);
  EXPECT_EQ(events.empty(), !c.accepted);
  EXPECT_EQ(network.Show(REWARDED_VIDEO), c.accepted);
}

// The bad keys each miss the form by one thing: 47 or 49 characters, or 48 with a last one that is
// upper case or past f.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppKey,
    ::testing::Values(KeyCase{"LowerCaseHex", "0123456789abcdef0123456789abcdef0123456789abcdef", true},
                      KeyCase{"OneShort", std::string(47, 'a'), false}, KeyCase{"OneLong", std::string(49, 'a'), false},
                      KeyCase{"UpperCase", std::string(47, 'a') + "A", false},
                      KeyCase{"NotHex", std::string(47, 'a') + "g", false}, KeyCase{"Empty", "", false}),
    zark::testing::CaseName());

struct FillCase {
  const char* name;
  AdType type;
  double rate;
  const char* event;
};

class Fill : public AdNetworkTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(Fill, ALoadFillsOrFailsByTheRateOfItsPlacement) {
  const FillCase& c = GetParam();
  ASSERT_TRUE(network.Initialize(kKey, INTERSTITIAL | REWARDED_VIDEO));
  network.SetFillRate(c.type, c.rate);
  network.Cache(c.type);
  EXPECT_EQ(recorder.Settled(), std::vector<std::string>{c.event});
  // The rates used are 0 and 1 only, so the outcome is certain; a rate in between would make this
  // comparison a matter of chance.
  EXPECT_EQ(network.IsLoaded(c.type), c.rate > 0);
  const AdType other = c.type == INTERSTITIAL ? REWARDED_VIDEO : INTERSTITIAL;
  EXPECT_FALSE(network.IsLoaded(other)) << "only the placement asked for loads";
}

INSTANTIATE_TEST_SUITE_P(Cases, Fill,
                         ::testing::Values(FillCase{"InterstitialFills", INTERSTITIAL, 1.0, "interstitial loaded"},
                                           FillCase{"InterstitialNeverFills", INTERSTITIAL, 0.0, "interstitial failed"},
                                           FillCase{"VideoFills", REWARDED_VIDEO, 1.0, "video loaded"},
                                           FillCase{"VideoNeverFills", REWARDED_VIDEO, 0.0, "video failed"}),
                         zark::testing::CaseName());

TEST_F(AdNetworkTest, ALoadTakesItsDelayAndIsNotRepeatedWhileUnderWay) {
  ASSERT_TRUE(network.Initialize(kKey, INTERSTITIAL | REWARDED_VIDEO));
  // Long enough that the load cannot finish during the test.
  network.SetLoadDelay(60);
  network.Cache(REWARDED_VIDEO);
  network.Cache(REWARDED_VIDEO);
  EXPECT_FALSE(network.IsLoaded(REWARDED_VIDEO));
  EXPECT_FALSE(network.Show(REWARDED_VIDEO));
  // Two events are owed, the load and the failed show. Allowing one under way ends the wait at one
  // delivery, 1 + 1 >= 2, where a plain Settled() would sit out its whole time limit.
  EXPECT_EQ(recorder.Settled(1), std::vector<std::string>{"video show failed"});
  // Had the second Cache started a load of its own, three would be owed and the difference would
  // be 2.
  EXPECT_EQ(recorder.owed() - recorder.delivered(), 1) << "one load under way, owed once";
}

TEST_F(AdNetworkTest, ALoadedAdExpires) {
  ASSERT_TRUE(network.Initialize(kKey, INTERSTITIAL | REWARDED_VIDEO));
  network.SetExpiry(0.01);
  network.Cache(INTERSTITIAL);
  std::vector<std::string> events;
  // Settled alone is not enough: the expiry comes with time, and until it is owed the counts
  // already match. Hence the polling, for 500 rounds of 10 ms or about 5 seconds at most.
  for (int i = 0; i < 500 && events.size() < 2; ++i) {
    std::this_thread::sleep_for(10ms);
    events = recorder.Settled();
  }
  EXPECT_EQ(events, (std::vector<std::string>{"interstitial loaded", "interstitial expired"}));
  EXPECT_FALSE(network.IsLoaded(INTERSTITIAL));
}

struct ShowCase {
  const char* name;
  AdType type;
  bool watchedToEnd;
  std::vector<std::string> events;
};

class ShowAndClose : public AdNetworkTest, public ::testing::WithParamInterface<ShowCase> {};

// The screen gets the ad; a video reports "finished" only when it was watched
// to its end, and every event comes from the network's own thread.
TEST_P(ShowAndClose, ReportsTheShowTheClickAndHowItClosed) {
  const ShowCase& c = GetParam();
  ASSERT_TRUE(network.Initialize(kKey, INTERSTITIAL | REWARDED_VIDEO));
  network.Cache(c.type);
  // Show succeeds only with a loaded ad, so the load has to land first.
  recorder.Settled();
  ASSERT_TRUE(network.Show(c.type));
  EXPECT_FALSE(network.IsLoaded(c.type)) << "a shown ad is used up";
  ASSERT_EQ(screen.presented.size(), 1u);
  EXPECT_EQ(screen.presented[0].type, c.type);
  EXPECT_EQ(screen.presented[0].headline, "BOX");
  EXPECT_EQ(screen.presented[0].seconds,
            c.type == INTERSTITIAL ? AdNetwork::kInterstitialSeconds : AdNetwork::kRewardedVideoSeconds);
  network.Clicked();
  network.Closed(c.watchedToEnd);
  network.Closed(c.watchedToEnd);  // a second close of the same ad is no event
  auto events = recorder.Settled();
  events.erase(events.begin());  // the load
  // The order counts as well: "finished" has to come before "closed".
  EXPECT_EQ(events, c.events);
  // Show, Clicked and Closed are called on this thread, so an event sent directly from inside one
  // of them would be caught here.
  for (auto id : recorder.threads()) EXPECT_NE(id, std::this_thread::get_id());
  EXPECT_EQ(recorder.owed(), recorder.delivered());
}

// The interstitial is also closed as watched to its end, yet expects no "finished" event, which
// belongs to videos.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShowAndClose,
    ::testing::Values(
        ShowCase{"VideoWatchedToItsEnd",
                 REWARDED_VIDEO,
                 true,
                 {"video shown", "video clicked", "video finished", "video closed finished"}},
        ShowCase{"VideoClosedEarly", REWARDED_VIDEO, false, {"video shown", "video clicked", "video closed early"}},
        ShowCase{
            "Interstitial", INTERSTITIAL, true, {"interstitial shown", "interstitial clicked", "interstitial closed"}}),
    zark::testing::CaseName());

TEST_F(AdNetworkTest, TheHouseAdsTakeTurns) {
  ASSERT_TRUE(network.Initialize(kKey, INTERSTITIAL | REWARDED_VIDEO));
  // Three shows over an inventory of two, so that the third has to come round to the first ad
  // again.
  for (int i = 0; i < 3; ++i) {
    network.Cache(INTERSTITIAL);
    recorder.Settled();
    ASSERT_TRUE(network.Show(INTERSTITIAL));
    network.Closed(true);
  }
  ASSERT_EQ(screen.presented.size(), 3u);
  EXPECT_EQ(screen.presented[0].headline, "BOX");
  EXPECT_EQ(screen.presented[1].headline, "PASS");
  EXPECT_EQ(screen.presented[2].headline, "BOX");
}

}  // namespace
}  // namespace zark::platform
