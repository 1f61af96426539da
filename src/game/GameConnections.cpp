// The one place that knows both ends of every connection between the game's
// components: each lower one calls up through a connection made here, never
// by reaching for the component above it.

#include "engine/scene/Connect.h"
#include "game/Game.h"
#include "game/ads/AdScreen.h"
#include "game/battles/BattleManager.h"
#include "game/boxes/CaseDropManager.h"
#include "game/boxes/TenBoxOpening.h"
#include "game/characters/DescriptionCharacterManager.h"
#include "game/hud/ValuesManager.h"
#include "game/links/LeaderboardScreen.h"
#include "game/minigames/MinigamesContoller.h"
#include "game/profile/ChangeProfile.h"
#include "game/screens/ConfirmationDialog.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"

namespace zark {

// Needs a loaded scene, since it joins components found there. CompleteScene calls it before the
// contract check, which would otherwise find required connections missing. Each line names the
// caller's member first and the method that answers it last, and the two names often differ, so
// search for both when changing either.
void ConnectGame(const engine::Scene& scene) {
  using engine::Connect;

  // Here the Controller is the one called; in the lines that follow it is the caller.
  Connect(scene, &PlayerDataList::noticeQueued, &Controller::TellAboutSaves);
  Connect(scene, &Controller::showTexts, &ValuesManager::UpdateTexts);
  // UpdateValues is the target of four callers: Controller, MinigamesContoller,
  // DescriptionCharacterManager and PanelsController. A change to its parameters touches all four
  // connections.
  Connect(scene, &Controller::updateValues, &ValuesManager::UpdateValues);
  Connect(scene, &Controller::leaveLanguageList, &PanelsController::LeaveLanguageList);
  Connect(scene, &Controller::showMessage, &PanelsController::ShowMessage);
  Connect(scene, &Controller::showNotification, &PanelsController::ShowNotification);
  Connect(scene, &Controller::battleTypeChosen, &BattleManager::BattleTypeChosen);
  // DescriptionCharacterManager is joined to the same MaySpend further down, so both gem
  // confirmations go through one dialog.
  Connect(scene, &Controller::confirmGemSpend, &ConfirmationDialog::MaySpend);

  // The longer form reaches a member inside a group: calling reveal.track on the Controller runs
  // CaseDropManager::RevealTrack. A member added to RewardReveal needs its own line here.
  Connect(scene, &Controller::reveal, &RewardReveal::track, &CaseDropManager::RevealTrack);
  Connect(scene, &Controller::reveal, &RewardReveal::setTrack, &CaseDropManager::SetRevealTrack);
  Connect(scene, &Controller::reveal, &RewardReveal::revealNow, &CaseDropManager::RevealReward);
  Connect(scene, &Controller::reveal, &RewardReveal::hideBackgrounds, &CaseDropManager::HideBackgrounds);
  Connect(scene, &Controller::reveal, &RewardReveal::checkUnlockedChars, &CaseDropManager::CheckUnlockedChars);
  Connect(scene, &Controller::reveal, &RewardReveal::openRewardBox, &CaseDropManager::OpenRewardBox);

  // A second group on the Controller, with all its members answered by PanelsController.
  Connect(scene, &Controller::rewardScreens, &RewardScreens::leaveTrophyRoadCard,
          &PanelsController::LeaveTrophyRoadCard);
  Connect(scene, &Controller::rewardScreens, &RewardScreens::leavePass, &PanelsController::LeavePass);
  Connect(scene, &Controller::rewardScreens, &RewardScreens::selectCharacterToPowerPoints,
          &PanelsController::SelectCharacterToPowerPoints);
  // Separate from the Controller's own showNotification above, though both end in the same method;
  // connecting one does not connect the other.
  Connect(scene, &Controller::rewardScreens, &RewardScreens::showNotification, &PanelsController::ShowNotification);
  Connect(scene, &Controller::rewardScreens, &RewardScreens::changePanel, &PanelsController::ChangePanel);
  Connect(scene, &Controller::rewardScreens, &RewardScreens::playClick, &PanelsController::PlayClick);
  Connect(scene, &Controller::rewardScreens, &RewardScreens::passBought, &PanelsController::PassBought);

  // Minigames reach ads and the connection state through the Controller, not through the ad
  // network directly.
  Connect(scene, &MinigamesContoller::isConnected, &Controller::IsConnected);
  Connect(scene, &MinigamesContoller::showAdButton, &Controller::ShowMinigameAdButton);
  Connect(scene, &MinigamesContoller::runEnded, &Controller::MinigameRunEnded);
  Connect(scene, &MinigamesContoller::cacheRewarded, &Controller::CacheRewarded);
  Connect(scene, &MinigamesContoller::cacheInterstitial, &Controller::CacheInterstitial);
  Connect(scene, &MinigamesContoller::showInterstitial, &Controller::ShowInterstitial);
  Connect(scene, &MinigamesContoller::manageAds, &Controller::ManageADS);
  Connect(scene, &MinigamesContoller::showNotification, &PanelsController::ShowNotification);
  Connect(scene, &MinigamesContoller::updateValues, &ValuesManager::UpdateValues);

  Connect(scene, &DescriptionCharacterManager::changePanel, &PanelsController::ChangePanel);
  Connect(scene, &DescriptionCharacterManager::showNotification, &PanelsController::ShowNotification);
  Connect(scene, &DescriptionCharacterManager::confirmGemSpend, &ConfirmationDialog::MaySpend);
  Connect(scene, &DescriptionCharacterManager::showValues, &ValuesManager::UpdateValues);
  Connect(scene, &DescriptionCharacterManager::showPlayer, &ValuesManager::UpdatePlayer);
  // Outside the reveal group, this is the only connection that ends in CaseDropManager.
  Connect(scene, &DescriptionCharacterManager::progressColor, &CaseDropManager::ProgressColor);

  // Icon, nick and nick colour each have their own connection, so leaving one out would not affect
  // the other two.
  Connect(scene, &ChangeProfile::showIcon, &ValuesManager::UpdateIco);
  Connect(scene, &ChangeProfile::showNick, &ValuesManager::UpdateNick);
  Connect(scene, &ChangeProfile::showNickColor, &ValuesManager::UpdateNickColor);

  Connect(scene, &PanelsController::showValues, &ValuesManager::UpdateValues);
  // The only line where ValuesManager is the caller; everywhere else it is the one called.
  Connect(scene, &ValuesManager::valuesShown, &TenBoxOpening::ShowButtons);
  // Both screens get their text from the Controller, so neither needs to include it.
  Connect(scene, &AdScreen::text, &Controller::Text);
  Connect(scene, &LeaderboardScreen::text, &Controller::Text);
}

}  // namespace zark
