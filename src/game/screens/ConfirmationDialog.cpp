#include "game/screens/ConfirmationDialog.h"

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/scene/WidgetAccess.h"
#include "game/characters/DescriptionCharacterManager.h"
#include "game/localisation/FillIn.h"
#include "game/localisation/TextKeys.h"
#include "game/screens/PlayerSettings.h"
#include "game/startup/Controller.h"

namespace zark {

void ConfirmationDialog::Bind(engine::Binder& binder) {
  using engine::Widget;
  binder.Field("controller", controller, engine::Bound);
  binder.Field("descriptionCharacterManager", descriptionCharacterManager, engine::Bound);
  binder.Field("confirmationPanel", confirmationPanel, engine::Bound);
  binder.Field("question", question, Widget::Text);
  binder.Handler("Confirm", &ConfirmationDialog::Confirm);
  binder.Handler("Cancel", &ConfirmationDialog::Cancel);
}

void ConfirmationDialog::Awake() {
  GemSpendCheck check = [this](int32_t gems, std::function<void()> retry) { return MaySpend(gems, std::move(retry)); };
  if (controller) controller->confirmGemSpend = check;
  if (descriptionCharacterManager) descriptionCharacterManager->confirmGemSpend = check;
}

void ConfirmationDialog::Ask(const std::string& text, std::function<void()> yes) {
  yes_ = std::move(yes);
  SetText(question, text);
  SetShown(confirmationPanel, true);
}

bool ConfirmationDialog::MaySpend(int32_t gems, std::function<void()> retry) {
  if (agreed_ || gems < kGemsToConfirm || !SwitchOn(engine().preferences, SettingSwitch::ConfirmGemSpends)) return true;
  const std::string text = FillIn(controller ? controller->Text(KeyOf(ScreenText::ConfirmGemSpend)) : std::string(),
                                  {{"{gems}", std::to_string(gems)}});
  Ask(text, [this, retry = std::move(retry)] {
    agreed_ = true;
    retry();
    agreed_ = false;
  });
  return false;
}

void ConfirmationDialog::Confirm() {
  SetShown(confirmationPanel, false);
  // Taken first: what it runs may ask again.
  auto yes = std::move(yes_);
  yes_ = nullptr;
  if (yes) yes();
}

void ConfirmationDialog::Cancel() {
  SetShown(confirmationPanel, false);
  yes_ = nullptr;
}

}  // namespace zark
