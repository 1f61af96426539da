#pragma once

#include "engine/component/Connection.h"
#include "game/catalogue/Enumerations.h"
#include "game/state/DroppedItemDB.h"

namespace zark {

// The track a reward claim came from: where the reveal returns when it ends.
enum class RewardTrack { None, TrophyRoad, Pass };

// The box manager's side of a reward claim, connected by the game's wiring:
// the claims sit below the box manager.
struct RewardReveal {
  explicit RewardReveal(engine::Component& owner)
      : track(owner, "reveal.track"),
        setTrack(owner, "reveal.setTrack"),
        revealNow(owner, "reveal.revealNow"),
        hideBackgrounds(owner, "reveal.hideBackgrounds"),
        checkUnlockedChars(owner, "reveal.checkUnlockedChars"),
        openRewardBox(owner, "reveal.openRewardBox") {}

  // The track of the claim in progress.
  engine::Required<RewardTrack()> track;
  engine::Required<void(RewardTrack)> setTrack;
  // Leaves the reward screens for the box panel and reveals `item` at once;
  // the next tap returns to the track.
  engine::Required<void(const DroppedItemDB&)> revealNow;
  // Hides every view of the box panel.
  engine::Required<void()> hideBackgrounds;
  // Counts the characters not yet earned, for a character's count line.
  engine::Required<void()> checkUnlockedChars;
  // Opens a box of kind Box, BigBox or MegaBox as a reward: an ordinary box
  // in every respect, its gem price given to the player first.
  engine::Required<void(TypeValues)> openRewardBox;
};

}  // namespace zark
