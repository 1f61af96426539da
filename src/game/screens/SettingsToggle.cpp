/*
 * Shows an on/off switch through two images, one opaque at a time, and sets the music and sounds
 * switches from the player's record.
 */
#include "game/screens/SettingsToggle.h"

#include "game/screens/PanelsController.h"
#include "game/screens/ScreenAccess.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"

namespace zark {

namespace {
// An alpha of 1/255 makes an image all but invisible while its object stays active.
constexpr engine::Color kToggleHidden{1.0f, 1.0f, 1.0f, 1.0f / 255.0f};
}

void ShowToggle(engine::SceneObject* toggle, bool on) {
  if (!toggle) return;
  SetImageColor(toggle->GetChild(0), kToggleHidden);
  SetImageColor(toggle->GetChild(1), kToggleHidden);
  // Child 1 is the picture for on, child 0 for off.
  SetImageColor(toggle->GetChild(on ? 1 : 0), engine::Color::White());
}

void PanelsController::ShowSettingsToggles() {
  const PlayerData& p = controller->record();
  ShowToggle(controller->musicBTN, p.music);
  ShowToggle(controller->soundsBTN, p.sounds);
}

}  // namespace zark
