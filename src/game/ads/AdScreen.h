#pragma once

#include <string>

#include "engine/component/Component.h"
#include "engine/component/Connection.h"
#include "engine/scene/ObjectRef.h"
#include "platform/AdNetwork.h"

namespace zark {

// Draws the ad network's house ads: a full-screen panel with the ad's
// picture and texts, a countdown in whole seconds and a close control. At
// the end of the countdown the ad has been watched and closes itself; the
// close control ends it early.
class AdScreen : public engine::Component, public platform::AdScreenHost {
 public:
  // Authored references.
  engine::ObjectRef panel;

  // Set by the hub when it starts the ads.
  platform::AdNetwork* network = nullptr;
  // To the hub: the player's language.
  engine::Required<std::string(const std::string& key)> text{*this, "text"};

  void Bind(engine::Binder& binder) override;
  void Present(platform::AdType type, const platform::HouseAd& ad, int seconds) override;

  // The close control.
  void CloseAd();
  // The ad's picture.
  void ClickAd();

  bool showing() const { return showing_; }

 private:
  engine::Sequence Countdown();
  void ShowCountdown();
  void End(bool watchedToEnd);
  std::string Text(const std::string& key) const { return text(key); }

  bool showing_ = false;
  platform::AdType type_ = platform::INTERSTITIAL;
  int remaining_ = 0;
};

}  // namespace zark
