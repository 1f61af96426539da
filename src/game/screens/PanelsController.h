#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component/Component.h"
#include "engine/component/Connection.h"
#include "engine/core/Color.h"
#include "engine/scene/ObjectRef.h"
#include "game/catalogue/CatalogueRecords.h"

namespace zark::engine {
class HttpClient;
struct HttpResponse;
struct Part;
}  // namespace zark::engine

namespace zark {

class Controller;
class DescriptionCharacterManager;

// Moves the player between the main screen and the full-screen panels: every
// switch is a ChangePanel command, which also rebuilds the panel it opens
// from the record. Also the one notification line, the connectivity probe,
// and the shared holder of screen references, colours, sprites and sounds.
class PanelsController : public engine::Component {
 public:
  PanelsController();
  ~PanelsController() override;

  // Panels and containers.
  engine::ObjectRef MainPanel;
  engine::ObjectRef WayPanel;
  engine::ObjectRef WayContent;
  engine::ObjectRef WaySlider;
  engine::ObjectRef sticksParent;
  engine::ObjectRef effectsWayContent;
  engine::ObjectRef nowCups;
  engine::ObjectRef ShopPanel;
  engine::ObjectRef ZarkPass;
  engine::ObjectRef zarkPassSlider;
  engine::ObjectRef inZarkPassSlider;
  engine::ObjectRef zarkPassBuyPan;
  engine::ObjectRef zarkPassBuyBTN;
  engine::ObjectRef zarkPassFreeContent;
  engine::ObjectRef zarkPassCommercialContent;
  engine::ObjectRef CharactersPanel;
  engine::ObjectRef ScrollViewCharacters;
  engine::ObjectRef valueCharacters;
  engine::ObjectRef unLockedCharacterContent;
  engine::ObjectRef lockedCharacterContent;
  engine::ObjectRef characterCardTemplate;  // every card of the characters list is a copy
  engine::ObjectRef ChacterPanelDescription;
  engine::ObjectRef skinsPanel;
  engine::ObjectRef skinsScroll;
  engine::ObjectRef panelSelectCharacterPowerPoints;
  engine::ObjectRef selectCharacterPowerPointContent;
  engine::ObjectRef ItemsPanel;
  engine::ObjectRef ItemsContent;
  engine::ObjectRef ProfilePanel;
  engine::ObjectRef inProfilePanel;
  engine::ObjectRef inIconsSelectPanel;
  engine::ObjectRef inChangeNick;
  engine::ObjectRef inChangeColorNick;
  engine::ObjectRef PlayerIcoContent;
  engine::ObjectRef MinigamePanel;
  engine::ObjectRef minigamesPanel;
  engine::ObjectRef minigame0;
  engine::ObjectRef minigame1;
  engine::ObjectRef minigamesContent;
  engine::ObjectRef watchAdsPanel;
  engine::ObjectRef bonusesPanel;
  engine::ObjectRef settingsMenu;
  engine::ObjectRef settingsPanel;
  engine::ObjectRef inSettingsPanel;
  engine::ObjectRef inSettingsLanguagePanel;
  engine::ObjectRef mapInfoPanel;
  engine::ObjectRef mapsScrollView;
  engine::ObjectRef NotificationText;

  // Components.
  Controller* controller = nullptr;
  DescriptionCharacterManager* descriptionCharacterManager = nullptr;

  // Colours of the trophy-road cards and the pass cards.
  engine::Color mainColorCanReceive;
  engine::Color secondColorCanReceive;
  engine::Color upperColorCanReceive;
  engine::Color defaultMainColor;
  engine::Color defaultSecondColor;
  engine::Color defaultUpperColor;
  engine::Color alreadyCollectedColor;
  engine::Color characterCardLower11LVLColor;

  // Sprites of the pass cards and of a top-level character card.
  Picture canCollectReward;
  Picture canCollectRewardZarkPass;
  Picture Reward;
  Picture characterMaxLVL;
  // The icon of a trophy-road card, by the kind of its reward (coins to mega box).
  std::vector<Picture> trophyRoadRewardIcons;

  // Sound sources.
  engine::ObjectRef click;
  engine::ObjectRef back;
  engine::ObjectRef searchMatchSound;
  engine::ObjectRef selectCharacterSound;
  engine::ObjectRef upgradeZarker;
  engine::ObjectRef zarkPassBuy;
  engine::ObjectRef minigame1Click;
  engine::ObjectRef minigame2Click;

  // Set by the box manager: the power-point fill of a character that can or
  // cannot be upgraded yet.
  engine::Color canUpgraded;
  engine::Color cantUpgraded;

  // To the head-up display: redraws its values once the trophy road is rebuilt.
  engine::Required<void()> showValues{*this, "showValues"};

  void Bind(engine::Binder& binder) override;
  // Hands Controller the item chooser, and the sheet the catalogue.
  void Awake() override;
  // Opens the settings when the first language choice needs the player;
  // builds the trophy-road claim effects.
  void Start() override;
  std::vector<std::string> SceneProblems() const override;
  // The trophy-road cards' claimable and plain colours.
  std::vector<RuntimeColour> RuntimeColours() const override;

  // Performs a panel command, then plays its sound ("Open" click, "Close" or
  // "Back" back). A command not in the table changes no screen.
  void ChangePanel(const std::string& command);
  // Shows notification `id` (the current language's text); an unknown id is
  // logged and ignored.
  void ShowNotification(int id);
  // Shows a text of our own on the notification line, as a notification is shown.
  void ShowMessage(const std::string& text);
  // From the language list back to the main screen.
  void LeaveLanguageList();

  // The screens a reward claim or a pass purchase opens and leaves
  // (RewardScreenHooks.cpp). Hides the trophy road; stage `stage`'s card
  // takes its default look, loses its claim effect and shows whether it is claimed.
  void LeaveTrophyRoadCard(int stage);
  void LeavePass();
  void PlayClick();
  // Closes the purchase dialog with the purchase sound.
  void PassBought();

  // Timed sequences (the caller starts them).
  // Waits `seconds`, then probes the connection: sets
  // Controller.internetIsConnected and the minigame buttons' marks.
  engine::Sequence CheckInternetConnection(float seconds);
  // Waits `seconds` (game time), then hides `object`.
  engine::Sequence offOBJ(engine::ObjectRef object, float seconds);
  // A tenth of a second later, the vertical layout of the object's parent
  // arranges its children again.
  engine::Sequence updateContent(engine::ObjectRef object);
  // One frame later, shows every card of both pass lanes.
  engine::Sequence zarkPassFill();
  // One frame later, builds the characters list from the record: a card per
  // character, made once and found again by name, then the headline.
  engine::Sequence fillCharactersInCharactersPanel();

  // Fills an earned character's card: record position `id`, position
  // `indexInStructure` in its catalogue group.
  void setEarnedCharactersValues(engine::SceneObject* card, int id, int indexInStructure);

  // Wraps each trophy-road placeholder in a claim effect, once.
  void FillTrophyRoad();

  // Opens the power-point allocation panel for a reward of
  // `countPowerPoints`: a card for every earned character below the top
  // level, made once and found again by name.
  void SelectCharacterToPowerPoints(int countPowerPoints);

 private:
  // A panel field, as the fields above hold it.
  using Panel = decltype(&PanelsController::MainPanel);
  using Refresh = void (PanelsController::*)();
  // One panel command: the panels it shows, then those it hides, then the
  // rebuild it runs (if any).
  struct Command {
    const char* name;
    std::vector<Panel> shown;
    std::vector<Panel> hidden;
    Refresh refresh;
  };
  static const Command kCommands[];

  void PlayCommandSound(const std::string& command);

  // The parts of commands that are more than showing and hiding.
  void HidePassCards();
  void ClearNickField();
  void WriteColourNicks();
  void ShowCommunityTick();
  void LeaveCharacters();
  void StartCharactersList();
  void BackDescriptionCharacter();
  void LeaveSelectingPowerPoints();
  void OpenSettingsMenu();
  void CloseSettingsMenu();
  void ProbeNow();
  void HideMinigamesResult();

  // The rebuilds done when a panel opens.
  // Shows `reward` on a card of a track, from the catalogue: the icon of its
  // kind, and its amount as the caption when it is counted (coins, power
  // points, gems). Returns whether it is.
  bool ShowReward(engine::SceneObject* card, const engine::Part& icon, const engine::Part& caption,
                  const TrophyRoadItems& reward);
  void RefreshTrophyRoad();
  void RefreshTrophyRoadBar();
  void RefreshPass();
  void WriteProfileStatistics();
  void BuildIconGrid();
  void BuildSkinCards();
  // A new character card, a copy of `cardTemplate` under `content`, for
  // record position `id`, entry `indexInStructure` of catalogue group `group`.
  engine::SceneObject* MakeCharacterCard(const engine::SceneObject& cardTemplate, engine::SceneObject& content, int id,
                                         int group, int indexInStructure);
  void ShowSettingsToggles();

  void ApplyProbeResult(const engine::HttpResponse& response);
  // Hides the notification line once its animation has faded it out: still
  // shown, it would lie over the screen and take the taps meant for it.
  engine::Sequence HideWhenFaded(engine::ObjectRef line);

  std::unique_ptr<engine::HttpClient> http_;
  bool probing_ = false;  // a probe is in flight
};

}  // namespace zark
