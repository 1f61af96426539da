#pragma once

#include <functional>

#include "game/catalogue/Enumerations.h"
#include "game/state/DroppedItemDB.h"

namespace zark {

// The track a reward claim came from: where the reveal returns when it ends.
enum class RewardTrack { None, TrophyRoad, Pass };

// The box manager's side of a reward claim. The claims sit below the box
// manager, which fills these in its Awake.
struct RewardReveal {
  // The track of the claim in progress.
  std::function<RewardTrack()> track;
  std::function<void(RewardTrack)> setTrack;
  // Leaves the reward screens for the box panel and reveals `item` at once;
  // the next tap returns to the track.
  std::function<void(const DroppedItemDB&)> revealNow;
  // Hides every view of the box panel.
  std::function<void()> hideBackgrounds;
  // Counts the characters not yet earned, for a character's count line.
  std::function<void()> checkUnlockedChars;
  // Opens a box of kind Box, BigBox or MegaBox as a reward: an ordinary box
  // in every respect, its gem price given to the player first.
  std::function<void(TypeValues)> openRewardBox;
};

}  // namespace zark
