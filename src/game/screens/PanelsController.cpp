#include "game/screens/PanelsController.h"

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/http/HttpClient.h"
#include "engine/scene/WidgetAccess.h"
#include "game/characters/DescriptionCharacterManager.h"
#include "game/profile/ChangeProfile.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"

namespace zark {

namespace {
constexpr float kSettingsMenuSlideSeconds = 0.25f;
constexpr float kRelayoutDelaySeconds = 0.1f;
using P = PanelsController;
}  // namespace

// Tested in this order; the first name equal to the command runs. The
// characters list builds itself, a frame after its panel opens; the
// minigames hide their own result screen.
const PanelsController::Command PanelsController::kCommands[] = {
    {"OpenWay", {&P::WayPanel}, {&P::MainPanel}, &P::RefreshTrophyRoad},
    {"CloseWay", {&P::MainPanel}, {&P::WayPanel}, nullptr},
    {"OpenShop", {&P::ShopPanel}, {&P::MainPanel}, nullptr},
    {"CloseShop", {&P::MainPanel}, {&P::ShopPanel}, nullptr},
    {"OpenCharactersPanel", {&P::CharactersPanel}, {&P::MainPanel}, nullptr},
    {"CloseCharactersPanel", {&P::MainPanel}, {&P::CharactersPanel}, &P::LeaveCharacters},
    {"OpenZarkPass", {&P::ZarkPass}, {&P::MainPanel}, &P::RefreshPass},
    {"CloseZarkPass", {&P::MainPanel}, {&P::ZarkPass}, &P::HidePassCards},
    {"OpenProfile", {&P::ProfilePanel, &P::inProfilePanel},
     {&P::inIconsSelectPanel, &P::inChangeColorNick, &P::inChangeNick, &P::MainPanel},
     &P::WriteProfileStatistics},
    {"CloseProfile", {&P::MainPanel}, {&P::ProfilePanel}, nullptr},
    {"OpenChooseMinigame", {&P::MinigamePanel}, {&P::MainPanel}, nullptr},
    {"CloseChooseMinigame", {&P::MainPanel}, {&P::MinigamePanel}, nullptr},
    {"OpenChangePlayerIco", {&P::inIconsSelectPanel}, {&P::inProfilePanel}, &P::BuildIconGrid},
    {"CloseChangePlayerIco", {&P::inProfilePanel}, {&P::inIconsSelectPanel}, nullptr},
    {"OpenChangeNickName", {&P::inChangeNick}, {&P::inProfilePanel}, &P::ClearNickField},
    {"CloseChangeNickName", {&P::inProfilePanel}, {&P::inChangeNick}, nullptr},
    {"OpenChangeColorName", {&P::inChangeColorNick}, {&P::inProfilePanel}, &P::WriteColourNicks},
    {"CloseChangeColorName", {&P::inProfilePanel}, {&P::inChangeColorNick}, nullptr},
    {"OpenDescriptionCharacter", {&P::ChacterPanelDescription}, {&P::valueCharacters, &P::ScrollViewCharacters}, nullptr},
    {"BackDescriptionCharacter", {}, {}, &P::BackDescriptionCharacter},
    {"OpenSkins", {&P::skinsPanel}, {}, &P::BuildSkinCards},
    {"CloseSkins", {}, {&P::skinsPanel}, nullptr},
    {"CloseItemsChange", {}, {&P::ItemsPanel}, nullptr},
    {"OpenBuyZarkPass", {&P::zarkPassBuyPan}, {}, nullptr},
    {"CloseBuyZarkPass", {}, {&P::zarkPassBuyPan}, nullptr},
    {"OpenBonuses", {&P::bonusesPanel}, {&P::MainPanel}, &P::ShowCommunityTick},
    {"CloseBonuses", {&P::MainPanel}, {&P::bonusesPanel}, nullptr},
    {"OpenSettingsMenu", {}, {}, &P::OpenSettingsMenu},
    {"CloseSettingsMenu", {}, {}, &P::CloseSettingsMenu},
    {"OpenSettingsPanel", {&P::settingsPanel}, {&P::MainPanel}, &P::ShowSettingsToggles},
    {"CloseSettingsPanel", {&P::MainPanel}, {&P::settingsPanel}, nullptr},
    {"CloseSelectingPowerPoints", {&P::MainPanel}, {&P::panelSelectCharacterPowerPoints}, nullptr},
    {"OpenLanguagesPanel", {&P::inSettingsLanguagePanel}, {&P::inSettingsPanel}, nullptr},
    {"OpenMinigamesPanel", {&P::minigamesPanel}, {&P::MainPanel}, &P::ProbeNow},
    {"CloseMinigamesPanel", {&P::MainPanel}, {&P::minigamesPanel}, nullptr},
    {"BackToPlayerMinigames", {&P::minigamesPanel}, {&P::minigame0, &P::minigame1}, nullptr},
    {"CloseBoostMinigameTimer", {}, {&P::watchAdsPanel}, nullptr},
    {"CloseMapInfo", {&P::mapsScrollView}, {&P::mapInfoPanel}, nullptr},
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
  binder.Handler("ChangePanel", &P::ChangePanel);
  binder.Handler("ShowNotification", &P::ShowNotification);
  binder.Handler("FillTrophyRoad", &P::FillTrophyRoad);
}

void PanelsController::Awake() {
  if (!controller) return;
  controller->leaveLanguageList = [this] {
    SetShown(settingsPanel, false);
    SetShown(MainPanel, true);
    SetShown(inSettingsLanguagePanel, false);
    SetShown(inSettingsPanel, true);
  };
}

void PanelsController::Start() {
  if (controller && controller->askLanguageAtStart) SetShown(settingsPanel, true);
  FillTrophyRoad();
}

void PanelsController::ChangePanel(const std::string& command) {
  for (const Command& entry : kCommands) {
    if (command != entry.name) continue;
    for (Panel panel : entry.shown) SetShown(this->*panel, true);
    for (Panel panel : entry.hidden) SetShown(this->*panel, false);
    if (entry.refresh) (this->*entry.refresh)();
    break;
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
  ShowMessage(controller->notifications[static_cast<size_t>(id)]);
}

void PanelsController::ShowMessage(const std::string& text) {
  if (!NotificationText || !NotificationText->text) return;
  NotificationText->text->text = text;
  NotificationText->SetActive(true);
  if (NotificationText->animation) engine().animator.PlayDefault(*NotificationText);
}

engine::Sequence PanelsController::offOBJ(engine::SceneObject* object, float seconds) {
  co_await engine::Wait{seconds};
  SetShown(object, false);
}

engine::Sequence PanelsController::updateContent(engine::SceneObject* object) {
  co_await engine::Wait{kRelayoutDelaySeconds};
  engine::SceneObject* parent = object ? object->parent() : nullptr;
  if (!parent || !parent->verticalLayout) co_return;
  // Off and on again: the layout arranges the children it now has.
  auto layout = *parent->verticalLayout;
  parent->verticalLayout.reset();
  parent->verticalLayout = layout;
}

// --- The parts of commands that are more than showing and hiding -----------

void PanelsController::HidePassCards() {
  if (!zarkPassCommercialContent) return;
  for (size_t i = 0; i < zarkPassCommercialContent->childCount(); ++i) {
    SetShown(zarkPassCommercialContent->GetChild(i), false);
    SetShown(ChildOf(zarkPassFreeContent, i), false);
  }
}
void PanelsController::ClearNickField() {
  engine::SceneObject* field = ChildOf(inChangeNick, 1);
  if (field && field->inputField) field->inputField->text.clear();
}
void PanelsController::WriteColourNicks() {
  const std::string& nick = controller->record().account_nick;
  for (size_t i = 0; i < 12; ++i) SetText(ChildOf(ChildOf(inChangeColorNick, i), 0), nick);
}
// The community button's mark (its child 3) is a tick: shown once the reward is taken.
void PanelsController::ShowCommunityTick() {
  SetShown(ChildOf(controller->vkBTN, 3), controller->record().vkRewardReceived);
}
void PanelsController::LeaveCharacters() { ChangePanel("BackDescriptionCharacter"); }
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
void PanelsController::OpenSettingsMenu() {
  if (!settingsMenu || settingsMenu->activeSelf()) return;
  settingsMenu->SetActive(true);
  if (auto* slide = settingsMenu->GetChild(0)) engine().animator.Play(*slide, "SettingsMenuSwipe");
}
void PanelsController::CloseSettingsMenu() {
  StartCoroutine(offOBJ(settingsMenu, kSettingsMenuSlideSeconds));
  if (auto* slide = ChildOf(settingsMenu, 0)) engine().animator.Play(*slide, "SettingsMenuSwipeBack");
}
void PanelsController::ProbeNow() { StartCoroutine(CheckInternetConnection(0.0f)); }

}  // namespace zark
