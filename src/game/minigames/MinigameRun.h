#pragma once

#include <cstdint>

#include "engine/scene/ObjectRef.h"

namespace zark {

// One minigame's run: its clock, its score and its screen. Times are whole
// seconds of game time.
struct MinigameRun {
  int32_t timeToFail = 0;         // seconds left in the run
  int32_t points = 0;             // stars or taps of the current or last run
  int32_t timeToFailFirstly = 0;  // the run's full length, for the time bar
  bool nowPlaying = false;
  engine::ObjectRef memoryPanel;  // the minigame's screen
  engine::ObjectRef timeToFailText;
  engine::ObjectRef nowReward;         // gems won so far
  engine::ObjectRef timeToFailSlider;  // filled image: the time left
};

}  // namespace zark
