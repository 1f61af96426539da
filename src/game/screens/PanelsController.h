#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component/Component.h"
#include "engine/core/Color.h"
#include "game/catalogue/CatalogueRecords.h"

namespace zark::engine {
class HttpClient;
struct HttpResponse;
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
  engine::SceneObject* MainPanel = nullptr;
  engine::SceneObject* WayPanel = nullptr;
  engine::SceneObject* WayContent = nullptr;
  engine::SceneObject* WaySlider = nullptr;
  engine::SceneObject* sticksParent = nullptr;
  engine::SceneObject* effectsWayContent = nullptr;
  engine::SceneObject* nowCups = nullptr;
  engine::SceneObject* ShopPanel = nullptr;
  engine::SceneObject* ZarkPass = nullptr;
  engine::SceneObject* zarkPassSlider = nullptr;
  engine::SceneObject* inZarkPassSlider = nullptr;
  engine::SceneObject* zarkPassBuyPan = nullptr;
  engine::SceneObject* zarkPassBuyBTN = nullptr;
  engine::SceneObject* zarkPassFreeContent = nullptr;
  engine::SceneObject* zarkPassCommercialContent = nullptr;
  engine::SceneObject* CharactersPanel = nullptr;
  engine::SceneObject* ScrollViewCharacters = nullptr;
  engine::SceneObject* valueCharacters = nullptr;
  engine::SceneObject* unLockedCharacterContent = nullptr;
  engine::SceneObject* lockedCharacterContent = nullptr;
  engine::SceneObject* ChacterPanelDescription = nullptr;
  engine::SceneObject* skinsPanel = nullptr;
  engine::SceneObject* skinsScroll = nullptr;
  engine::SceneObject* panelSelectCharacterPowerPoints = nullptr;
  engine::SceneObject* selectCharacterPowerPointContent = nullptr;
  engine::SceneObject* ItemsPanel = nullptr;
  engine::SceneObject* ItemsContent = nullptr;
  engine::SceneObject* ProfilePanel = nullptr;
  engine::SceneObject* inProfilePanel = nullptr;
  engine::SceneObject* inIconsSelectPanel = nullptr;
  engine::SceneObject* inChangeNick = nullptr;
  engine::SceneObject* inChangeColorNick = nullptr;
  engine::SceneObject* PlayerIcoContent = nullptr;
  engine::SceneObject* MinigamePanel = nullptr;
  engine::SceneObject* minigamesPanel = nullptr;
  engine::SceneObject* minigame0 = nullptr;
  engine::SceneObject* minigame1 = nullptr;
  engine::SceneObject* minigamesContent = nullptr;
  engine::SceneObject* watchAdsPanel = nullptr;
  engine::SceneObject* bonusesPanel = nullptr;
  engine::SceneObject* settingsMenu = nullptr;
  engine::SceneObject* settingsPanel = nullptr;
  engine::SceneObject* inSettingsPanel = nullptr;
  engine::SceneObject* inSettingsLanguagePanel = nullptr;
  engine::SceneObject* mapInfoPanel = nullptr;
  engine::SceneObject* mapsScrollView = nullptr;
  engine::SceneObject* NotificationText = nullptr;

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

  // Sound sources.
  engine::SceneObject* click = nullptr;
  engine::SceneObject* back = nullptr;
  engine::SceneObject* searchMatchSound = nullptr;
  engine::SceneObject* selectCharacterSound = nullptr;
  engine::SceneObject* upgradeZarker = nullptr;
  engine::SceneObject* zarkPassBuy = nullptr;
  engine::SceneObject* minigame1Click = nullptr;
  engine::SceneObject* minigame2Click = nullptr;

  // Set by the head-up display: redraws its values once the trophy road is rebuilt.
  std::function<void()> showValues;

  void Bind(engine::Binder& binder) override;
  void Awake() override;  // hands Controller the way back from the language list
  // Opens the settings when the first language choice needs the player;
  // builds the trophy-road claim effects.
  void Start() override;
  std::vector<std::string> SceneProblems() const override;

  // Performs a panel command, then plays its sound ("Open" click, "Close" or
  // "Back" back). A command not in the table changes no screen.
  void ChangePanel(const std::string& command);
  // Shows notification `id` (the current language's text); an unknown id is
  // logged and ignored.
  void ShowNotification(int id);
  // Shows a text of our own on the notification line, as a notification is shown.
  void ShowMessage(const std::string& text);

  // Timed sequences (the caller starts them).
  // Waits `seconds`, then probes the connection: sets
  // Controller.internetIsConnected and the minigame buttons' marks.
  engine::Sequence CheckInternetConnection(float seconds);
  // Waits `seconds` (game time), then hides `object`.
  engine::Sequence offOBJ(engine::SceneObject* object, float seconds);
  // A tenth of a second later, the vertical layout of the object's parent
  // arranges its children again.
  engine::Sequence updateContent(engine::SceneObject* object);
  // One frame later, shows every card of both pass lanes.
  engine::Sequence zarkPassFill();

  // Wraps each trophy-road placeholder in a claim effect, once.
  void FillTrophyRoad();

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
  void BackDescriptionCharacter();
  void OpenSettingsMenu();
  void CloseSettingsMenu();
  void ProbeNow();

  // The rebuilds done when a panel opens.
  void RefreshTrophyRoad();
  void RefreshTrophyRoadBar();
  void RefreshPass();
  void WriteProfileStatistics();
  void BuildIconGrid();
  void BuildSkinCards();
  void ShowSettingsToggles();

  void ApplyProbeResult(const engine::HttpResponse& response);

  std::unique_ptr<engine::HttpClient> http_;
  bool probing_ = false;  // a probe is in flight
};

}  // namespace zark
