/*
 * Runs the house-ad panel from Present to End. Present stores the ad's type and length, fills the
 * panel and starts Countdown, which closes the ad as watched when the seconds run out; CloseAd
 * closes it early. Both ways go through End, which reports to the network whether the ad was
 * watched.
 */
#include "game/ads/AdScreen.h"

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/scene/WidgetAccess.h"
#include "game/ads/AdScreenParts.h"
#include "game/ads/AdTexts.h"

namespace zark {

using parts::AdScreenPanel;

void AdScreen::Bind(engine::Binder& binder) {
  using engine::Widget;
  binder.Field(ZARK_NAMED(panel), {Widget::None,
                                   {AdScreenPanel::picture, AdScreenPanel::headline, AdScreenPanel::subject,
                                    AdScreenPanel::countdown, AdScreenPanel::close}});
  binder.Handler(ZARK_NAMED_METHOD(CloseAd));
  binder.Handler(ZARK_NAMED_METHOD(ClickAd));
}

void AdScreen::Present(platform::AdType type, const platform::HouseAd& ad, int seconds) {
  // Ends a countdown still running from an earlier ad; two of them would both take seconds off
  // remaining_.
  StopAllCoroutines();
  showing_ = true;
  type_ = type;
  remaining_ = seconds;
  engine::SceneObject* screen = panel;
  SetSprite(engine::ChildAt(screen, AdScreenPanel::picture), ad.picture);
  SetText(engine::ChildAt(screen, AdScreenPanel::headline), Text(ad.headlineKey));
  SetText(engine::ChildAt(screen, AdScreenPanel::subject), ad.subject);
  ShowCountdown();
  SetShown(screen, true);
  StartCoroutine(Countdown());
}

void AdScreen::ShowCountdown() {
  const char* key = type_ == platform::REWARDED_VIDEO ? adtexts::kRewardIn : adtexts::kClosesIn;
  SetText(engine::ChildAt(panel.get(), AdScreenPanel::countdown), Text(key) + " " + std::to_string(remaining_));
}

// With 3 seconds, Present shows 3, the loop shows 2, 1 and 0, and the ad then ends as watched.
engine::Sequence AdScreen::Countdown() {
  while (remaining_ > 0) {
    co_await engine::Wait{1.0f};
    --remaining_;
    ShowCountdown();
  }
  End(true);
}

void AdScreen::CloseAd() {
  if (showing_) End(false);
}

void AdScreen::ClickAd() {
  if (showing_ && network) network->Clicked();
}

void AdScreen::End(bool watchedToEnd) {
  // The state is settled before the network is told, so an ad presented from within Closed would
  // not be hidden again.
  showing_ = false;
  StopAllCoroutines();
  SetShown(panel, false);
  if (network) network->Closed(watchedToEnd);
}

}  // namespace zark
