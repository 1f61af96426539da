#include "game/screens/PanelsController.h"

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/http/HttpClient.h"
#include "game/characters/DescriptionCharacterManager.h"
#include "game/profile/ChangeProfile.h"
#include "game/screens/ScreenAccess.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"

namespace zark {

namespace {
constexpr float kSettingsMenuSlideSeconds = 0.25f;
constexpr float kRelayoutDelaySeconds = 0.1f;
}  // namespace

// Tested in this order; the first name equal to the command runs.
const PanelsController::CommandEntry PanelsController::kCommands[] = {
    {"OpenWay", &PanelsController::OpenWay},
    {"CloseWay", &PanelsController::CloseWay},
    {"OpenShop", &PanelsController::OpenShop},
    {"CloseShop", &PanelsController::CloseShop},
    {"OpenCharactersPanel", &PanelsController::OpenCharactersPanel},
    {"CloseCharactersPanel", &PanelsController::CloseCharactersPanel},
    {"OpenZarkPass", &PanelsController::OpenZarkPass},
    {"CloseZarkPass", &PanelsController::CloseZarkPass},
    {"OpenProfile", &PanelsController::OpenProfile},
    {"CloseProfile", &PanelsController::CloseProfile},
    {"OpenChooseMinigame", &PanelsController::OpenChooseMinigame},
    {"CloseChooseMinigame", &PanelsController::CloseChooseMinigame},
    {"OpenChangePlayerIco", &PanelsController::OpenChangePlayerIco},
    {"CloseChangePlayerIco", &PanelsController::CloseChangePlayerIco},
    {"OpenChangeNickName", &PanelsController::OpenChangeNickName},
    {"CloseChangeNickName", &PanelsController::CloseChangeNickName},
    {"OpenChangeColorName", &PanelsController::OpenChangeColorName},
    {"CloseChangeColorName", &PanelsController::CloseChangeColorName},
    {"OpenDescriptionCharacter", &PanelsController::OpenDescriptionCharacter},
    {"BackDescriptionCharacter", &PanelsController::BackDescriptionCharacter},
    {"OpenSkins", &PanelsController::OpenSkins},
    {"CloseSkins", &PanelsController::CloseSkins},
    {"CloseItemsChange", &PanelsController::CloseItemsChange},
    {"OpenBuyZarkPass", &PanelsController::OpenBuyZarkPass},
    {"CloseBuyZarkPass", &PanelsController::CloseBuyZarkPass},
    {"OpenBonuses", &PanelsController::OpenBonuses},
    {"CloseBonuses", &PanelsController::CloseBonuses},
    {"OpenSettingsMenu", &PanelsController::OpenSettingsMenu},
    {"CloseSettingsMenu", &PanelsController::CloseSettingsMenu},
    {"OpenSettingsPanel", &PanelsController::OpenSettingsPanel},
    {"CloseSettingsPanel", &PanelsController::CloseSettingsPanel},
    {"CloseSelectingPowerPoints", &PanelsController::CloseSelectingPowerPoints},
    {"OpenLanguagesPanel", &PanelsController::OpenLanguagesPanel},
    {"OpenMinigamesPanel", &PanelsController::OpenMinigamesPanel},
    {"CloseMinigamesPanel", &PanelsController::CloseMinigamesPanel},
    {"BackToPlayerMinigames", &PanelsController::BackToPlayerMinigames},
    {"CloseBoostMinigameTimer", &PanelsController::CloseBoostMinigameTimer},
    {"CloseMapInfo", &PanelsController::CloseMapInfo},
};

PanelsController::PanelsController() = default;
PanelsController::~PanelsController() = default;

void PanelsController::Bind(engine::Binder& binder) {
  binder.Field("MainPanel", MainPanel);
  binder.Field("WayPanel", WayPanel);
  binder.Field("WayContent", WayContent);
  binder.Field("WaySlider", WaySlider);
  binder.Field("sticksParent", sticksParent);
  binder.Field("effectsWayContent", effectsWayContent);
  binder.Field("nowCups", nowCups);
  binder.Field("ShopPanel", ShopPanel);
  binder.Field("ZarkPass", ZarkPass);
  binder.Field("zarkPassSlider", zarkPassSlider);
  binder.Field("inZarkPassSlider", inZarkPassSlider);
  binder.Field("zarkPassBuyPan", zarkPassBuyPan);
  binder.Field("zarkPassBuyBTN", zarkPassBuyBTN);
  binder.Field("zarkPassFreeContent", zarkPassFreeContent);
  binder.Field("zarkPassCommercialContent", zarkPassCommercialContent);
  binder.Field("CharactersPanel", CharactersPanel);
  binder.Field("ScrollViewCharacters", ScrollViewCharacters);
  binder.Field("valueCharacters", valueCharacters);
  binder.Field("unLockedCharacterContent", unLockedCharacterContent);
  binder.Field("lockedCharacterContent", lockedCharacterContent);
  binder.Field("ChacterPanelDescription", ChacterPanelDescription);
  binder.Field("skinsPanel", skinsPanel);
  binder.Field("skinsScroll", skinsScroll);
  binder.Field("panelSelectCharacterPowerPoints", panelSelectCharacterPowerPoints);
  binder.Field("selectCharacterPowerPointContent", selectCharacterPowerPointContent);
  binder.Field("ItemsPanel", ItemsPanel);
  binder.Field("ItemsContent", ItemsContent);
  binder.Field("ProfilePanel", ProfilePanel);
  binder.Field("inProfilePanel", inProfilePanel);
  binder.Field("inIconsSelectPanel", inIconsSelectPanel);
  binder.Field("inChangeNick", inChangeNick);
  binder.Field("inChangeColorNick", inChangeColorNick);
  binder.Field("PlayerIcoContent", PlayerIcoContent);
  binder.Field("MinigamePanel", MinigamePanel);
  binder.Field("minigamesPanel", minigamesPanel);
  binder.Field("minigame0", minigame0);
  binder.Field("minigame1", minigame1);
  binder.Field("minigamesContent", minigamesContent);
  binder.Field("watchAdsPanel", watchAdsPanel);
  binder.Field("bonusesPanel", bonusesPanel);
  binder.Field("settingsMenu", settingsMenu);
  binder.Field("settingsPanel", settingsPanel);
  binder.Field("inSettingsPanel", inSettingsPanel);
  binder.Field("inSettingsLanguagePanel", inSettingsLanguagePanel);
  binder.Field("mapInfoPanel", mapInfoPanel);
  binder.Field("mapsScrollView", mapsScrollView);
  binder.Field("NotificationText", NotificationText);
  binder.Field("controller", controller);
  binder.Field("descriptionCharacterManager", descriptionCharacterManager);
  binder.Field("changeProfile", changeProfile);
  binder.Field("mainColorCanReceive", mainColorCanReceive);
  binder.Field("secondColorCanReceive", secondColorCanReceive);
  binder.Field("upperColorCanReceive", upperColorCanReceive);
  binder.Field("defaultMainColor", defaultMainColor);
  binder.Field("defaultSecondColor", defaultSecondColor);
  binder.Field("defaultUpperColor", defaultUpperColor);
  binder.Field("alreadyCollectedColor", alreadyCollectedColor);
  binder.Field("characterCardLower11LVLColor", characterCardLower11LVLColor);
  binder.Field("canCollectReward", canCollectReward);
  binder.Field("canCollectRewardZarkPass", canCollectRewardZarkPass);
  binder.Field("Reward", Reward);
  binder.Field("characterMaxLVL", characterMaxLVL);
  binder.Field("click", click);
  binder.Field("back", back);
  binder.Field("searchMatchSound", searchMatchSound);
  binder.Field("selectCharacterSound", selectCharacterSound);
  binder.Field("upgradeZarker", upgradeZarker);
  binder.Field("zarkPassBuy", zarkPassBuy);
  binder.Field("minigame1Click", minigame1Click);
  binder.Field("minigame2Click", minigame2Click);
  binder.Handler("ChangePanel", &PanelsController::ChangePanel);
  binder.Handler("ShowNotification", &PanelsController::ShowNotification);
  binder.Handler("FillTrophyRoad", &PanelsController::FillTrophyRoad);
}

void PanelsController::Start() { FillTrophyRoad(); }

void PanelsController::ChangePanel(const std::string& command) {
  for (const auto& entry : kCommands) {
    if (command == entry.name) {
      (this->*entry.run)();
      break;
    }
  }
  PlayCommandSound(command);
}

void PanelsController::PlayCommandSound(const std::string& command) {
  if (command.find("Open") != std::string::npos) {
    engine().PlaySound(click);
  } else if (command.find("Close") != std::string::npos || command.find("Back") != std::string::npos) {
    engine().PlaySound(back);
  }
}

void PanelsController::ShowNotification(int id) {
  if (!controller || id < 0 || id >= static_cast<int>(controller->notifications.size())) {
    engine().log.Write("ShowNotification: no notification " + std::to_string(id));
    return;
  }
  if (!NotificationText || !NotificationText->text) return;
  NotificationText->text->text = controller->notifications[static_cast<size_t>(id)];
  NotificationText->SetActive(true);
  if (NotificationText->animation) engine().animator.PlayDefault(*NotificationText);
}

// Both sequences hold their object by reference and end when it is gone.
engine::Sequence PanelsController::offOBJ(engine::ObjectRef object, float seconds) {
  co_await engine::Wait{seconds};
  if (!object) co_return;
  object->SetActive(false);
}

engine::Sequence PanelsController::updateContent(engine::ObjectRef object) {
  co_await engine::Wait{kRelayoutDelaySeconds};
  if (!object) co_return;
  engine::SceneObject* parent = object->parent();
  if (!parent || !parent->verticalLayout) co_return;
  // Off and on again: the layout arranges the children it now has.
  auto layout = *parent->verticalLayout;
  parent->verticalLayout.reset();
  parent->verticalLayout = layout;
}

// --- The commands -----------------------------------------------------------

void PanelsController::OpenWay() {
  SetShown(MainPanel, false);
  SetShown(WayPanel, true);
  RefreshTrophyRoad();
}
void PanelsController::CloseWay() {
  SetShown(MainPanel, true);
  SetShown(WayPanel, false);
}
void PanelsController::OpenShop() {
  SetShown(ShopPanel, true);
  SetShown(MainPanel, false);
}
void PanelsController::CloseShop() {
  SetShown(ShopPanel, false);
  SetShown(MainPanel, true);
}
// The list itself is built by the characters list, one frame later.
void PanelsController::OpenCharactersPanel() {
  SetShown(CharactersPanel, true);
  SetShown(MainPanel, false);
}
void PanelsController::CloseCharactersPanel() {
  SetShown(CharactersPanel, false);
  SetShown(MainPanel, true);
  ChangePanel("BackDescriptionCharacter");
}
void PanelsController::OpenZarkPass() {
  SetShown(ZarkPass, true);
  SetShown(MainPanel, false);
  RefreshPass();
}
void PanelsController::CloseZarkPass() {
  SetShown(ZarkPass, false);
  SetShown(MainPanel, true);
  if (!zarkPassCommercialContent) return;
  for (size_t i = 0; i < zarkPassCommercialContent->childCount(); ++i) {
    SetShown(zarkPassCommercialContent->GetChild(i), false);
    SetShown(ChildOf(zarkPassFreeContent, i), false);
  }
}
void PanelsController::OpenProfile() {
  SetShown(ProfilePanel, true);
  SetShown(inProfilePanel, true);
  for (engine::SceneObject* view : {inIconsSelectPanel, inChangeColorNick, inChangeNick, MainPanel}) SetShown(view, false);
  WriteProfileStatistics();
}
void PanelsController::CloseProfile() {
  SetShown(ProfilePanel, false);
  SetShown(MainPanel, true);
}
void PanelsController::OpenChooseMinigame() {
  SetShown(MinigamePanel, true);
  SetShown(MainPanel, false);
}
void PanelsController::CloseChooseMinigame() {
  SetShown(MinigamePanel, false);
  SetShown(MainPanel, true);
}
void PanelsController::OpenChangePlayerIco() {
  SetShown(inIconsSelectPanel, true);
  SetShown(inProfilePanel, false);
  BuildIconGrid();
}
void PanelsController::CloseChangePlayerIco() {
  SetShown(inIconsSelectPanel, false);
  SetShown(inProfilePanel, true);
}
void PanelsController::OpenChangeNickName() {
  SetShown(inChangeNick, true);
  engine::SceneObject* field = ChildOf(inChangeNick, 1);
  if (field && field->inputField) field->inputField->text.clear();
  SetShown(inProfilePanel, false);
}
void PanelsController::CloseChangeNickName() {
  SetShown(inChangeNick, false);
  SetShown(inProfilePanel, true);
}
void PanelsController::OpenChangeColorName() {
  SetShown(inChangeColorNick, true);
  SetShown(inProfilePanel, false);
  const std::string& nick = controller->record().account_nick;
  for (size_t i = 0; i < 12; ++i) SetText(ChildOf(ChildOf(inChangeColorNick, i), 0), nick);
}
void PanelsController::CloseChangeColorName() {
  SetShown(inChangeColorNick, false);
  SetShown(inProfilePanel, true);
}
void PanelsController::OpenDescriptionCharacter() {
  SetShown(valueCharacters, false);
  SetShown(ScrollViewCharacters, false);
  SetShown(ChacterPanelDescription, true);
}
void PanelsController::BackDescriptionCharacter() {
  if (ChacterPanelDescription && ChacterPanelDescription->activeSelf()) {
    SetShown(valueCharacters, true);
    SetShown(ScrollViewCharacters, true);
    SetShown(ChacterPanelDescription, false);
  } else {
    SetShown(CharactersPanel, false);
    SetShown(MainPanel, true);
    ShowEveryChild(lockedCharacterContent, false);
  }
}
void PanelsController::OpenSkins() {
  SetShown(skinsPanel, true);
  BuildSkinCards();
}
void PanelsController::CloseSkins() { SetShown(skinsPanel, false); }
void PanelsController::CloseItemsChange() { SetShown(ItemsPanel, false); }
void PanelsController::OpenBuyZarkPass() { SetShown(zarkPassBuyPan, true); }
void PanelsController::CloseBuyZarkPass() { SetShown(zarkPassBuyPan, false); }
// The community button's mark (its child 3) is a tick: shown once the reward is taken.
void PanelsController::OpenBonuses() {
  SetShown(bonusesPanel, true);
  SetShown(ChildOf(controller->vkBTN, 3), controller->record().vkRewardReceived);
  SetShown(MainPanel, false);
}
void PanelsController::CloseBonuses() {
  SetShown(bonusesPanel, false);
  SetShown(MainPanel, true);
}
void PanelsController::OpenSettingsMenu() {
  if (!settingsMenu || settingsMenu->activeSelf()) return;
  settingsMenu->SetActive(true);
  if (auto* slide = settingsMenu->GetChild(0)) engine().animator.Play(*slide, "SettingsMenuSwipe");
}
void PanelsController::CloseSettingsMenu() {
  StartCoroutine(offOBJ(settingsMenu, kSettingsMenuSlideSeconds));
  if (auto* slide = ChildOf(settingsMenu, 0)) engine().animator.Play(*slide, "SettingsMenuSwipeBack");
}
void PanelsController::OpenSettingsPanel() {
  SetShown(settingsPanel, true);
  SetShown(MainPanel, false);
  ShowSettingsToggles();
}
void PanelsController::CloseSettingsPanel() {
  SetShown(settingsPanel, false);
  SetShown(MainPanel, true);
}
void PanelsController::CloseSelectingPowerPoints() {
  SetShown(panelSelectCharacterPowerPoints, false);
  SetShown(MainPanel, true);
}
void PanelsController::OpenLanguagesPanel() {
  SetShown(inSettingsLanguagePanel, true);
  SetShown(inSettingsPanel, false);
}
void PanelsController::OpenMinigamesPanel() {
  SetShown(minigamesPanel, true);
  SetShown(MainPanel, false);
  StartCoroutine(CheckInternetConnection(0.0f));
}
void PanelsController::CloseMinigamesPanel() {
  SetShown(minigamesPanel, false);
  SetShown(MainPanel, true);
}
// The result screen belongs to the minigames and is hidden by them.
void PanelsController::BackToPlayerMinigames() {
  SetShown(minigamesPanel, true);
  SetShown(minigame0, false);
  SetShown(minigame1, false);
}
void PanelsController::CloseBoostMinigameTimer() { SetShown(watchAdsPanel, false); }
void PanelsController::CloseMapInfo() {
  SetShown(mapInfoPanel, false);
  SetShown(mapsScrollView, true);
}

}  // namespace zark
