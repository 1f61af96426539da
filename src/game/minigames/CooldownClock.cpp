#include "engine/Engine.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"

namespace zark {

// Once a second, both minigame cooldowns count down to -1 and rest there.
// Only time with the game running counts.
engine::Sequence Controller::timerToMinusTimeMinigames() {
  co_await engine::Wait{1.0f};
  PlayerData& p = record();
  if (p.cooldownMinigame0 >= 0) --p.cooldownMinigame0;
  if (p.cooldownMinigame1 >= 0) --p.cooldownMinigame1;
  StartCoroutine(timerToMinusTimeMinigames());
}

}  // namespace zark
