#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/component/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/characters/GemSpendCheck.h"

namespace zark {

class Controller;

// A yes-or-no question over every screen: before a purchase of many gems
// (while the player wants it asked) and before the save is reset. It hands
// the gem check to every component that spends gems.
class ConfirmationDialog : public engine::Component {
 public:
  Controller* controller = nullptr;
  engine::ObjectRef confirmationPanel;
  engine::ObjectRef question;  // a text label

  void Bind(engine::Binder& binder) override;

  // Shows `text`; `yes` runs if the player agrees.
  void Ask(const std::string& text, std::function<void()> yes);
  // The gem check (see GemSpendCheck): asks before `gems` of kGemsToConfirm
  // or more, naming what they buy.
  bool MaySpend(int32_t gems, const GemPurchase& purchase, std::function<void()> retry);

  // The dialog's buttons.
  void Confirm();
  void Cancel();

 private:
  std::function<void()> yes_;
  bool agreed_ = false;  // while the agreed purchase runs again
};

}  // namespace zark
