/*
 * Switches the player between screens from a table of text commands. ChangePanel finds the entry
 * whose name equals the command, shows its first list of panels, hides its second, runs its
 * refresh method if it has one, and then plays a sound chosen from the wording of the command.
 * Those steps work on the scene references registered in Bind, and Awake passes some of them on to
 * the controller. Work that needs time, such as the fading notification line and the sliding
 * settings menu, runs as coroutines that test their object again after waiting, since it may be
 * gone by then.
 */
#include "game/screens/PanelsController.h"

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/http/HttpClient.h"
#include "engine/scene/WidgetAccess.h"
#include "game/characters/DescriptionCharacterManager.h"
#include "game/minigames/MinigamesContoller.h"
#include "game/screens/PanelParts.h"
#include "game/startup/Controller.h"
#include "game/startup/ControllerParts.h"
#include "game/startup/ItemChooserParts.h"
#include "game/state/PlayerDataList.h"

namespace zark {

namespace {
// How long the closing settings menu stays active, so that its swipe back can be seen before the
// menu is hidden.
constexpr float kSettingsMenuSlideSeconds = 0.25f;
constexpr float kRelayoutDelaySeconds = 0.1f;
using P = PanelsController;
}  // namespace

// Tested in this order; the first name equal to the command runs.
const PanelsController::Command PanelsController::kCommands[] = {
    {"OpenWay", {&P::WayPanel}, {&P::MainPanel}, &P::RefreshTrophyRoad},
    {"CloseWay", {&P::MainPanel}, {&P::WayPanel}, nullptr},
    {"OpenShop", {&P::ShopPanel}, {&P::MainPanel}, nullptr},
    {"CloseShop", {&P::MainPanel}, {&P::ShopPanel}, nullptr},
    {"OpenCharactersPanel", {&P::CharactersPanel}, {&P::MainPanel}, &P::StartCharactersList},
    {"CloseCharactersPanel", {&P::MainPanel}, {&P::CharactersPanel}, &P::LeaveCharacters},
    {"OpenZarkPass", {&P::ZarkPass}, {&P::MainPanel}, &P::RefreshPass},
    {"CloseZarkPass", {&P::MainPanel}, {&P::ZarkPass}, &P::HidePassCards},
    {"OpenProfile",
     {&P::ProfilePanel, &P::inProfilePanel},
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
    {"OpenDescriptionCharacter",
     {&P::ChacterPanelDescription},
     {&P::valueCharacters, &P::ScrollViewCharacters},
     nullptr},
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
    {"CloseSelectingPowerPoints",
     {&P::MainPanel},
     {&P::panelSelectCharacterPowerPoints},
     &P::LeaveSelectingPowerPoints},
    {"OpenLanguagesPanel", {&P::inSettingsLanguagePanel}, {&P::inSettingsPanel}, nullptr},
    {"OpenMinigamesPanel", {&P::minigamesPanel}, {&P::MainPanel}, &P::ProbeNow},
    {"CloseMinigamesPanel", {&P::MainPanel}, {&P::minigamesPanel}, nullptr},
    {"BackToPlayerMinigames", {&P::minigamesPanel}, {&P::minigame0, &P::minigame1}, &P::HideMinigamesResult},
    {"CloseBoostMinigameTimer", {}, {&P::watchAdsPanel}, nullptr},
    {"CloseMapInfo", {&P::mapsScrollView}, {&P::mapInfoPanel}, nullptr},
};

// The constructor and destructor are defined here because the header only forward-declares
// HttpClient. The unique_ptr member needs the complete type to destroy it, and this file includes
// HttpClient.h.
PanelsController::PanelsController() = default;
PanelsController::~PanelsController() = default;

// Registers the fields and handlers with the binder. Entries that name parts list the pieces of an
// object that other code looks up, so a part used with ChildAt should also be declared here.
// canUpgraded and cantUpgraded are left out because they are set at run time.
void PanelsController::Bind(engine::Binder& binder) {
  using engine::Widget;
  using namespace parts;
  binder.Field(ZARK_NAMED(MainPanel), engine::Bound);
  binder.Field(ZARK_NAMED(WayPanel), engine::Bound);
  binder.Field(ZARK_NAMED(WayContent),
               {Widget::None,
                {},
                {TrophyRoadCard::mainColour, TrophyRoadCard::secondColour, TrophyRoadCard::upperColour,
                 TrophyRoadCard::icon, TrophyRoadCard::caption, TrophyRoadCard::stageNumber,
                 TrophyRoadCard::claimedMark, TrophyRoadCard::trophiesNeeded}});
  binder.Field(ZARK_NAMED(WaySlider), engine::Bound);
  binder.Field(ZARK_NAMED(sticksParent), engine::Bound);
  binder.Field(ZARK_NAMED(effectsWayContent), engine::Bound);
  binder.Field(ZARK_NAMED(nowCups), Widget::Text);
  binder.Field(ZARK_NAMED(ShopPanel), engine::Bound);
  binder.Field(ZARK_NAMED(ZarkPass), engine::Bound);
  binder.Field(ZARK_NAMED(zarkPassSlider), {Widget::Slider, {PassLevelsBar::levelLabel}});
  binder.Field(ZARK_NAMED(inZarkPassSlider), {Widget::Slider, {PassBar::levelNumber, PassBar::progressLabel}});
  binder.Field(ZARK_NAMED(zarkPassBuyPan),
               {Widget::None, {PassPurchaseDialog::advanced, PassPurchaseDialog::advancedGone}});
  binder.Field(ZARK_NAMED(zarkPassBuyBTN), engine::Bound);
  binder.Field(ZARK_NAMED(zarkPassFreeContent),
               {Widget::None,
                {},
                {FreePassCard::icon, FreePassCard::amount, FreePassCard::levelNumber, FreePassCard::claimedMark}});
  binder.Field(ZARK_NAMED(zarkPassCommercialContent),
               {Widget::None,
                {BoughtPassLane::finalRewardName},
                {BoughtPassCard::lockMark, BoughtPassCard::icon, BoughtPassCard::amount, BoughtPassCard::claimedMark}});
  binder.Field(ZARK_NAMED(CharactersPanel), engine::Bound);
  binder.Field(ZARK_NAMED(ScrollViewCharacters), engine::Bound);
  binder.Field(ZARK_NAMED(valueCharacters), engine::Bound);
  binder.Field(ZARK_NAMED(unLockedCharacterContent), engine::Bound);
  binder.Field(ZARK_NAMED(lockedCharacterContent), engine::Bound);
  binder.Field(ZARK_NAMED(characterCardTemplate), {Widget::Image | Widget::Button, FilledCharacterCardParts()});
  binder.Field(ZARK_NAMED(ChacterPanelDescription), engine::Bound);
  binder.Field(ZARK_NAMED(skinsPanel), engine::Bound);
  binder.Field(
      ZARK_NAMED(skinsScroll),
      {Widget::None, {}, {SkinCard::picture, SkinCard::name, SkinCard::currency, SkinCard::price, SkinCard::worn}});
  binder.Field(
      ZARK_NAMED(panelSelectCharacterPowerPoints),
      {Widget::None, {AllocationPanel::amount, AllocationPanel::noneCanTake, AllocationPanel::noneCanTakeText}});
  binder.Field(ZARK_NAMED(selectCharacterPowerPointContent), {Widget::None, AllocationContent::Parts()});
  binder.Field(ZARK_NAMED(ItemsPanel), engine::Bound);
  binder.Field(ZARK_NAMED(ItemsContent), {Widget::None, ItemChooser::All()});
  binder.Field(ZARK_NAMED(ProfilePanel),
               {Widget::None,
                {ProfileStatistics::trophies, ProfileStatistics::charactersFound, ProfileStatistics::bestTrophies,
                 ProfileStatistics::boxes, ProfileStatistics::bigBoxes, ProfileStatistics::megaBoxes}});
  binder.Field(ZARK_NAMED(inProfilePanel), engine::Bound);
  binder.Field(ZARK_NAMED(inIconsSelectPanel), engine::Bound);
  binder.Field(ZARK_NAMED(inChangeNick), {Widget::None, {NicknamePanel::input}});
  // The label is declared for the first kCount children, the same range WriteColourNicks walks.
  // Both use ColourSample::kCount, so changing the number of samples there keeps them in step.
  binder.Field(ZARK_NAMED(inChangeColorNick),
               {Widget::None, engine::InFirstChildren(ColourSample::kCount, ColourSample::label)});
  binder.Field(ZARK_NAMED(PlayerIcoContent), engine::Bound);
  binder.Field(ZARK_NAMED(MinigamePanel), engine::Bound);
  binder.Field(ZARK_NAMED(minigamesPanel), engine::Bound);
  binder.Field(ZARK_NAMED(minigame0), engine::Bound);
  binder.Field(ZARK_NAMED(minigame1), engine::Bound);
  binder.Field(ZARK_NAMED(minigamesContent), {Widget::None, {}, {MinigameButton::offlineMark}});
  binder.Field(ZARK_NAMED(watchAdsPanel), engine::Bound);
  binder.Field(ZARK_NAMED(bonusesPanel), engine::Bound);
  binder.Field(ZARK_NAMED(settingsMenu), {Widget::None, {SettingsMenu::slide}});
  binder.Field(ZARK_NAMED(settingsPanel), engine::Bound);
  binder.Field(ZARK_NAMED(inSettingsPanel), engine::Bound);
  binder.Field(ZARK_NAMED(inSettingsLanguagePanel), engine::Bound);
  binder.Field(ZARK_NAMED(mapInfoPanel), engine::Bound);
  binder.Field(ZARK_NAMED(mapsScrollView), engine::Bound);
  // Needs both widgets: ShowMessage writes the text and then plays the animation, whose end
  // decides when the line is hidden.
  binder.Field(ZARK_NAMED(NotificationText), Widget::Text | Widget::Animation);
  binder.Field(ZARK_NAMED(controller), engine::Bound);
  binder.Field(ZARK_NAMED(descriptionCharacterManager), engine::Bound);
  binder.Field(ZARK_NAMED(mainColorCanReceive));
  binder.Field(ZARK_NAMED(secondColorCanReceive));
  binder.Field(ZARK_NAMED(upperColorCanReceive));
  binder.Field(ZARK_NAMED(defaultMainColor));
  binder.Field(ZARK_NAMED(defaultSecondColor));
  binder.Field(ZARK_NAMED(defaultUpperColor));
  binder.Field(ZARK_NAMED(alreadyCollectedColor));
  binder.Field(ZARK_NAMED(characterCardLower11LVLColor));
  binder.Field(ZARK_NAMED(canCollectReward));
  binder.Field(ZARK_NAMED(canCollectRewardZarkPass));
  binder.Field(ZARK_NAMED(Reward));
  binder.Field(ZARK_NAMED(characterMaxLVL));
  binder.Field(ZARK_NAMED(trophyRoadRewardIcons), engine::Bound);
  binder.Field(ZARK_NAMED(click), Widget::Audio);
  binder.Field(ZARK_NAMED(back), Widget::Audio);
  binder.Field(ZARK_NAMED(searchMatchSound), Widget::Audio);
  binder.Field(ZARK_NAMED(selectCharacterSound), Widget::Audio);
  binder.Field(ZARK_NAMED(upgradeZarker), Widget::Audio);
  binder.Field(ZARK_NAMED(zarkPassBuy), Widget::Audio);
  binder.Field(ZARK_NAMED(minigame1Click), Widget::Audio);
  binder.Field(ZARK_NAMED(minigame2Click), Widget::Audio);
  binder.Handler(ZARK_NAMED_METHOD(ChangePanel));
  binder.Handler(ZARK_NAMED_METHOD(ShowNotification));
  binder.Handler(ZARK_NAMED_METHOD(FillTrophyRoad));
  binder.Handler(ZARK_NAMED_METHOD(SelectCharacterToPowerPoints));
}

// Copies the references as they stand now. Assigning ItemsPanel, ItemsContent or click on this
// object later does not update the controller's copies. The first line runs even without a
// controller, in which case the description manager's catalogue becomes null.
void PanelsController::Awake() {
  if (descriptionCharacterManager) descriptionCharacterManager->catalogue = controller;
  if (!controller) return;
  controller->ItemsPanel = ItemsPanel;
  controller->ItemsContent = ItemsContent;
  controller->click = click;
  controller->descriptionCharacterManager = descriptionCharacterManager;
}

// Besides returning to the main screen, this swaps the two inner settings pages back. They keep
// their own state while settingsPanel is hidden, so without the last two calls the next opening of
// the settings would still show the language list.
void PanelsController::LeaveLanguageList() {
  SetShown(settingsPanel, false);
  SetShown(MainPanel, true);
  SetShown(inSettingsLanguagePanel, false);
  SetShown(inSettingsPanel, true);
}

void PanelsController::Start() {
  // Shows the panel directly rather than through ChangePanel, so no sound plays at start-up and
  // MainPanel is left as it is.
  if (controller && controller->askLanguageAtStart) SetShown(settingsPanel, true);
  FillTrophyRoad();
}

// For example, "OpenShop" shows ShopPanel, hides MainPanel, has no refresh to run, and ends with
// the click sound. Names must match exactly, including case.
void PanelsController::ChangePanel(const std::string& command) {
  for (const Command& entry : kCommands) {
    if (command != entry.name) continue;
    for (Panel panel : entry.shown) SetShown(this->*panel, true);
    // Hiding comes after showing, so a panel placed in both lists of an entry would end up hidden.
    for (Panel panel : entry.hidden) SetShown(this->*panel, false);
    // Runs last, when the panels are already switched, so a refresh may change them again or start
    // a coroutine. It may also call ChangePanel itself, as LeaveCharacters does.
    if (entry.refresh) (this->*entry.refresh)();
    break;
  }
  // Stands outside the loop, so a command that is not in the table still gets the sound its
  // wording asks for.
  PlayCommandSound(command);
}

// Looks for the words anywhere in the command, case-sensitively, and tests "Open" first, so a name
// holding both "Open" and "Close" would click. "BackToPlayerMinigames" plays the back sound; a
// name with none of the three words is silent.
void PanelsController::PlayCommandSound(const std::string& command) {
  if (command.find("Open") != std::string::npos) {
    engine().PlaySound(click);
  } else if (command.find("Close") != std::string::npos || command.find("Back") != std::string::npos) {
    engine().PlaySound(back);
  }
}

void PanelsController::ShowNotification(int id) {
  // With 5 notifications the valid ids are 0 to 4. The negative test must stay, because the cast
  // to size_t below would turn -1 into a huge index.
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
  // Without an animation the method stops here and the line stays visible, since the hiding below
  // is tied to the animation's end.
  if (!NotificationText->animation) return;
  engine().animator.PlayDefault(*NotificationText);
  // Each message starts its own sequence. When messages overlap, the earlier sequence goes on
  // waiting while the replayed animation runs, so it does not cut the newer text short.
  StartCoroutine(HideWhenFaded(NotificationText));
}

// A newer notification plays the animation again and so keeps the line.
engine::Sequence PanelsController::HideWhenFaded(engine::ObjectRef line) {
  // Waits a frame before the first check, then checks once per frame. The loop ends when the
  // object is gone, when something else has hidden it, or when the animation has stopped.
  do {
    co_await engine::NextFrame{};
  } while (line && line->activeSelf() && engine().animator.IsPlaying(*line));
  // Tested again because the loop also ends when the object no longer exists.
  if (line) line->SetActive(false);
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
  // The parent is looked up after the wait, so an object moved in the meantime has its new parent
  // arranged.
  engine::SceneObject* parent = object->parent();
  if (!parent || !parent->gridLayout) co_return;
  // Off and on again: the layout arranges the children it now has.
  auto layout = *parent->gridLayout;
  // The copy above has to be taken first: reset drops the layout's settings, and the next line
  // puts the same ones back.
  parent->gridLayout.reset();
  parent->gridLayout = layout;
}

// --- The parts of commands that are more than showing and hiding -----------

void PanelsController::HidePassCards() {
  // The commercial lane's child count drives the loop for both lanes, with card i of one paired
  // with card i of the other. If that lane is missing, neither is touched, and free cards beyond
  // its count keep their state.
  if (!zarkPassCommercialContent) return;
  for (size_t i = 0; i < zarkPassCommercialContent->childCount(); ++i) {
    SetShown(zarkPassCommercialContent->GetChild(i), false);
    SetShown(ChildOf(zarkPassFreeContent, i), false);
  }
}
// Runs when the nickname page opens, so text typed on an earlier visit is not still there. Does
// nothing if the input part is not found or carries no input field.
void PanelsController::ClearNickField() {
  engine::SceneObject* field = engine::ChildAt(inChangeNick, parts::NicknamePanel::input);
  if (field && field->inputField) field->inputField->text.clear();
}
// Writes the player's own nickname on every colour sample, so each colour is previewed on the real
// name. It reads the record through the controller, which must be set.
void PanelsController::WriteColourNicks() {
  const std::string& nick = controller->record().account_nick;
  for (size_t i = 0; i < parts::ColourSample::kCount; ++i) {
    SetText(engine::ChildAt(ChildOf(inChangeColorNick, i), parts::ColourSample::label), nick);
  }
}
// The community button's mark is a tick: shown once the reward is taken.
void PanelsController::ShowCommunityTick() {
  SetShown(engine::ChildAt(controller->vkBTN, parts::CommunityButton::tick), controller->record().vkRewardReceived);
}
// Closing the characters panel reuses the back step. The table has already shown MainPanel and
// hidden CharactersPanel by then; if a description was open, this closes it and shows the list
// again, so the next visit starts from the list.
void PanelsController::LeaveCharacters() { ChangePanel("BackDescriptionCharacter"); }
void PanelsController::StartCharactersList() { StartCoroutine(fillCharactersInCharactersPanel()); }
// Goes back one level at a time. With a description open it returns to the characters list and
// stays in the panel; otherwise it leaves for the main screen and hides the locked characters'
// cards.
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
  // A menu that is still sliding shut counts as active, so an open command during that quarter
  // second is ignored.
  if (!settingsMenu || settingsMenu->activeSelf()) return;
  settingsMenu->SetActive(true);
  if (auto* slide = engine::ChildAt(settingsMenu, parts::SettingsMenu::slide))
    engine().animator.Play(*slide, "SettingsMenuSwipe");
}
void PanelsController::CloseSettingsMenu() {
  // Only the hiding is delayed; the swipe below starts at once. Hiding the menu immediately would
  // leave nothing on screen to animate.
  StartCoroutine(offOBJ(settingsMenu, kSettingsMenuSlideSeconds));
  if (auto* slide = engine::ChildAt(settingsMenu, parts::SettingsMenu::slide))
    engine().animator.Play(*slide, "SettingsMenuSwipeBack");
}
// The result screen belongs to the minigames.
void PanelsController::HideMinigamesResult() {
  if (controller && controller->minigamesContoller) SetShown(controller->minigamesContoller->minigamesResult, false);
}
// Passes a delay of zero, so opening the minigames panel asks for a fresh connection check without
// a set wait.
void PanelsController::ProbeNow() { StartCoroutine(CheckInternetConnection(0.0f)); }

}  // namespace zark
