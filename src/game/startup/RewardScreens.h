#pragma once

#include <string>

#include "engine/component/Connection.h"

namespace zark {

// The panels' side of a reward claim or a pass purchase, connected by the
// game's wiring: the claims sit below the panels.
struct RewardScreens {
  explicit RewardScreens(engine::Component& owner)
      : leaveTrophyRoadCard(owner, "rewardScreens.leaveTrophyRoadCard"),
        leavePass(owner, "rewardScreens.leavePass"),
        selectCharacterToPowerPoints(owner, "rewardScreens.selectCharacterToPowerPoints"),
        showNotification(owner, "rewardScreens.showNotification"),
        changePanel(owner, "rewardScreens.changePanel"),
        playClick(owner, "rewardScreens.playClick"),
        passBought(owner, "rewardScreens.passBought") {}

  // Hides the trophy road; stage `stage`'s card takes its default look,
  // loses its claim effect and shows whether it is claimed.
  engine::Required<void(int stage)> leaveTrophyRoadCard;
  // Hides the pass panel.
  engine::Required<void()> leavePass;
  engine::Required<void(int countPowerPoints)> selectCharacterToPowerPoints;
  engine::Required<void(int id)> showNotification;
  engine::Required<void(const std::string& command)> changePanel;
  engine::Required<void()> playClick;
  // Closes the purchase dialog with the purchase sound.
  engine::Required<void()> passBought;
};

}  // namespace zark
