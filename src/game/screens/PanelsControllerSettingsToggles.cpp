/*
 * Makes the music and sound buttons show the choices kept in the player's record, without changing
 * the record.
 */
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "game/startup/SettingsToggle.h"
#include "game/state/PlayerDataList.h"

namespace zark {

void PanelsController::ShowSettingsToggles() {
  const PlayerData& p = controller->record();
  ShowToggle(controller->musicBTN, p.music);
  ShowToggle(controller->soundsBTN, p.sounds);
}

}  // namespace zark
