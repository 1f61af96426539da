// Controller: the ads, the reward requests and their payouts. The events
// reach these handlers on the frame loop, handed over by the relay.

#include "engine/Engine.h"
#include "engine/scene/WidgetAccess.h"
#include "game/ads/AdPayout.h"
#include "game/ads/AdScreen.h"
#include "game/ads/AdTexts.h"
#include "game/ads/HouseAds.h"
#include "game/minigames/MinigamesContoller.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"
#include "platform/Platform.h"

namespace zark {

namespace {

constexpr const char* kAppKeySetting = "adAppKey";
constexpr int kNoAdReady = 8;

}  // namespace

// The screen, fill rates and inventory are handed over before Initialize, and the relay exists
// before the first Cache calls, so the events of those loads have a receiver. When Initialize
// refuses the key, the method stops early: no relay is made and nothing is cached.
void Controller::InitAds() {
  platform::AdNetwork& ads = platform->ads;
  const engine::Settings& settings = engine().settings;
  ads.SetFillRate(platform::INTERSTITIAL, settings.GetNumber("adInterstitialFillRate", 1.0));
  ads.SetFillRate(platform::REWARDED_VIDEO, settings.GetNumber("adRewardedVideoFillRate", 1.0));
  ads.SetLoadDelay(settings.GetNumber("adLoadDelaySeconds", 0.0));
  ads.SetInventory(HouseAds(*this));
  if (adScreen) {
    adScreen->network = &ads;
    ads.SetScreen(adScreen);
  }
  if (!ads.Initialize(settings.GetOr(kAppKeySetting, ""), platform::INTERSTITIAL | platform::REWARDED_VIDEO)) {
    engine().log.Write(std::string("The setting ") + kAppKeySetting +
                       " is not 48 lower-case hexadecimal characters; no ads are shown");
    return;
  }
  adEvents_ = std::make_unique<AdEventRelay>(ads, engine().mainThread, *this);
  // With automatic caching off, each further load is asked for by hand: PayAdReward reloads the
  // kind just shown, and ManageADS asks for a rewarded video when it finds nothing ready.
  ads.SetAutoCache(platform::INTERSTITIAL | platform::REWARDED_VIDEO, false);
  CacheInterstitial();
  CacheRewarded();
}

void Controller::CacheInterstitial() { platform->ads.Cache(platform::INTERSTITIAL); }

void Controller::CacheRewarded() { platform->ads.Cache(platform::REWARDED_VIDEO); }

void Controller::ShowInterstitial() { platform->ads.Show(platform::INTERSTITIAL); }

// Nothing is paid here: the request is parked in typeDonate, and PayAdReward pays it when the ad's
// event arrives. The minigame request carries the id of the last run, so with lastMinigameID 2
// "x2Minigame" becomes "x2Minigame2".
void Controller::ManageADS(const std::string& type) {
  std::string request = type;
  if (request == "x2Minigame") request += std::to_string(lastMinigameID);
  platform::AdNetwork& ads = platform->ads;
  // Without a key no ad will ever be ready: the player is told so, not to wait.
  if (!ads.initialized()) {
    showMessage(Text(adtexts::kOff));
    return;
  }
  // A rewarded video is preferred; a loaded interstitial stands in for it and pays the same
  // request.
  if (ads.IsLoaded(platform::REWARDED_VIDEO)) {
    ads.Show(platform::REWARDED_VIDEO);
  } else if (ads.IsLoaded(platform::INTERSTITIAL)) {
    ads.Show(platform::INTERSTITIAL);
  } else {
    showNotification(kNoAdReady);
    CacheRewarded();
    return;
  }
  // Reached only when an ad was asked to show, so a press that found none ready leaves the pending
  // request as it was.
  typeDonate = request;
}

// Runs for an interstitial once it is shown and for a rewarded video once it is finished. With no
// request pending it pays nothing, yet still hides the minigame offer, redraws the values and
// loads the next ad.
void Controller::PayAdReward(int shownAdType) {
  MinigameScores scores;
  if (minigamesContoller)
    scores = {minigamesContoller->bettercollect.points, minigamesContoller->collectFromSafe.points};
  // Filed by the request string, the button's stable name for the reward.
  if (typeDonate) PayReward("ad " + *typeDonate, [&](PlayerData& p) { PayAdRequest(*typeDonate, p, scores); });
  SetShown(adButtonMinigame, false);
  // Cleared only after PayReward, whose callback still reads the request; once it is cleared, a
  // later ad event cannot pay it again.
  typeDonate.reset();
  updateValues();
  platform->ads.Cache(shownAdType);
}

void Controller::onInterstitialLoaded(bool) { engine().log.Write("Interstitial loaded"); }
void Controller::onInterstitialFailedToLoad() { engine().log.Write("Interstitial failed"); }
void Controller::onInterstitialShowFailed() { engine().log.Write("Interstitial show failed"); }
void Controller::onInterstitialShown() {
  engine().log.Write("Interstitial opened");
  // An interstitial pays on being shown, whether or not it was clicked.
  PayAdReward(platform::INTERSTITIAL);
}
void Controller::onInterstitialClosed() { engine().log.Write("Interstitial closed"); }
void Controller::onInterstitialClicked() { engine().log.Write("Interstitial clicked"); }
void Controller::onInterstitialExpired() { engine().log.Write("Interstitial expired"); }

void Controller::onRewardedVideoLoaded(bool) { engine().log.Write("Video loaded"); }
void Controller::onRewardedVideoFailedToLoad() { engine().log.Write("Video failed"); }
void Controller::onRewardedVideoShowFailed() { engine().log.Write("Video show failed"); }
void Controller::onRewardedVideoShown() { engine().log.Write("Video shown"); }
void Controller::onRewardedVideoClicked() { engine().log.Write("Video clicked"); }
// The finished flag is not used: payment hangs on onRewardedVideoFinished alone, so closing a
// video pays nothing by itself.
void Controller::onRewardedVideoClosed(bool) { engine().log.Write("Video closed"); }
// The amount and the currency are the network's; the request decides the payout.
void Controller::onRewardedVideoFinished(double, const std::string&) { PayAdReward(platform::REWARDED_VIDEO); }
void Controller::onRewardedVideoExpired() { engine().log.Write("Video expired"); }

}  // namespace zark
