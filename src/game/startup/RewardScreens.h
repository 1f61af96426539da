#pragma once

#include <functional>
#include <string>

namespace zark {

// The panels' side of a reward claim or a pass purchase. The claims sit
// below the panels, which fill these in their Awake.
struct RewardScreens {
  // Hides the trophy road; stage `stage`'s card takes its default look,
  // loses its claim effect and shows whether it is claimed.
  std::function<void(int stage)> leaveTrophyRoadCard;
  // Hides the pass panel.
  std::function<void()> leavePass;
  std::function<void(int countPowerPoints)> selectCharacterToPowerPoints;
  std::function<void(int id)> showNotification;
  std::function<void(const std::string& command)> changePanel;
  std::function<void()> playClick;
  // Closes the purchase dialog with the purchase sound.
  std::function<void()> passBought;
};

}  // namespace zark
