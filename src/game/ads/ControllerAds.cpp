/*
 * Starts the ads on `platform`, which Game::Create sets before the scene starts, with the app key
 * from the settings.
 */
#include "engine/Engine.h"
#include "game/startup/Controller.h"
#include "platform/Platform.h"

namespace zark {

void Controller::InitAds() {
  auto& ads = platform->ads;
  ads.Initialize(engine().settings.GetOr("adAppKey", ""));
  ads.SetAutoCache(false, false);
  ads.LoadInterstitial();
  ads.LoadRewardedVideo();
}

}  // namespace zark
