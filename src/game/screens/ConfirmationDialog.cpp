/*
 * Shows a yes-or-no question and keeps the action to run on a yes. MaySpend either lets a purchase
 * through at once or asks and returns false, in which case the caller must stop. Confirm then runs
 * the purchase again through its retry, with agreed_ set so that the check passes this time. Only
 * one answer is kept: a new Ask replaces it and Cancel drops it.
 */
#include "game/screens/ConfirmationDialog.h"

#include <iterator>

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/scene/WidgetAccess.h"
#include "game/localisation/FillIn.h"
#include "game/localisation/TextKeys.h"
#include "game/screens/PlayerSettings.h"
#include "game/startup/Controller.h"

namespace zark {

namespace {

// One box or many of a kind, then the rest, in GemPurchase::What's order.
struct PurchaseWords {
  ScreenText one;
  ScreenText many;
};
constexpr PurchaseWords kPurchaseWords[] = {
    {ScreenText::ConfirmOnSmallBox, ScreenText::ConfirmOnSmallBoxes},
    {ScreenText::ConfirmOnBigBox, ScreenText::ConfirmOnBigBoxes},
    {ScreenText::ConfirmOnMegaBox, ScreenText::ConfirmOnMegaBoxes},
    {ScreenText::ConfirmOnSkin, ScreenText::ConfirmOnSkin},
    {ScreenText::ConfirmOnPass, ScreenText::ConfirmOnPass},
    {ScreenText::ConfirmOnPassWithLevels, ScreenText::ConfirmOnPassWithLevels},
    {ScreenText::ConfirmOnCoins, ScreenText::ConfirmOnCoins},
};
// The table is indexed by the enum's value, so its rows must keep the enum's order. This checks
// only the number: 7 rows require Coins to be 6.
static_assert(std::size(kPurchaseWords) == static_cast<size_t>(GemPurchase::What::Coins) + 1,
              "words for every purchase");

}  // namespace

void ConfirmationDialog::Bind(engine::Binder& binder) {
  using engine::Widget;
  binder.Field(ZARK_NAMED(controller), engine::Bound);
  binder.Field(ZARK_NAMED(confirmationPanel), engine::Bound);
  binder.Field(ZARK_NAMED(question), Widget::Text);
  binder.Handler(ZARK_NAMED_METHOD(Confirm));
  binder.Handler(ZARK_NAMED_METHOD(Cancel));
}

void ConfirmationDialog::Ask(const std::string& text, std::function<void()> yes) {
  yes_ = std::move(yes);
  SetText(question, text);
  SetShown(confirmationPanel, true);
}

bool ConfirmationDialog::MaySpend(int32_t gems, const GemPurchase& purchase, std::function<void()> retry) {
  // An amount equal to kGemsToConfirm already asks.
  if (agreed_ || gems < kGemsToConfirm || !SwitchOn(engine().preferences, SettingSwitch::ConfirmGemSpends)) return true;
  std::string text;
  if (controller) {
    const PurchaseWords& words = kPurchaseWords[static_cast<size_t>(purchase.what)];
    const std::string what = FillIn(controller->Text(KeyOf(purchase.count == 1 ? words.one : words.many)),
                                    {{"{count}", std::to_string(purchase.count)}, {"{name}", purchase.name}});
    text = FillIn(controller->Text(KeyOf(ScreenText::ConfirmGemSpend)),
                  {{"{gems}", std::to_string(gems)}, {"{what}", what}});
  }
  Ask(text, [this, retry = std::move(retry)] {
    // Set only while retry runs, so a purchase that checks its gems after retry has returned would
    // be asked about again.
    agreed_ = true;
    retry();
    agreed_ = false;
  });
  return false;
}

void ConfirmationDialog::Confirm() {
  // Hidden before the action runs, so a question asked by that action stays on screen.
  SetShown(confirmationPanel, false);
  // Taken first: what it runs may ask again.
  auto yes = std::move(yes_);
  // A moved-from std::function has no guaranteed content, so it is emptied here. Doing so after
  // the call would erase a question asked during it.
  yes_ = nullptr;
  if (yes) yes();
}

void ConfirmationDialog::Cancel() {
  SetShown(confirmationPanel, false);
  yes_ = nullptr;
}

}  // namespace zark
