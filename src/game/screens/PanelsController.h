#pragma once

#include <memory>
#include <string>

#include "engine/component/Component.h"
#include "engine/core/Color.h"
#include "engine/scene/ObjectRef.h"
#include "game/catalogue/CatalogueRecords.h"

namespace zark::engine {
class HttpClient;
struct HttpResponse;
}  // namespace zark::engine

namespace zark {

class ChangeProfile;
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
  ChangeProfile* changeProfile = nullptr;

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
  engine::ObjectRef click;
  engine::ObjectRef back;
  engine::ObjectRef searchMatchSound;
  engine::ObjectRef selectCharacterSound;
  engine::ObjectRef upgradeZarker;
  engine::ObjectRef zarkPassBuy;
  engine::ObjectRef minigame1Click;
  engine::ObjectRef minigame2Click;

  void Bind(engine::Binder& binder) override;
  void Start() override;  // builds the trophy-road claim effects

  // Performs a panel command, then plays its sound ("Open" click, "Close" or
  // "Back" back). A command not in the table changes no screen.
  void ChangePanel(const std::string& command);
  // Shows notification `id` (the current language's text); an unknown id is
  // logged and ignored.
  void ShowNotification(int id);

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

  // Wraps each trophy-road placeholder in a claim effect, once.
  void FillTrophyRoad();

 private:
  using Command = void (PanelsController::*)();
  struct CommandEntry {
    const char* name;
    Command run;
  };
  static const CommandEntry kCommands[];

  void PlayCommandSound(const std::string& command);

  void OpenWay();
  void CloseWay();
  void OpenShop();
  void CloseShop();
  void OpenCharactersPanel();
  void CloseCharactersPanel();
  void OpenZarkPass();
  void CloseZarkPass();
  void OpenProfile();
  void CloseProfile();
  void OpenChooseMinigame();
  void CloseChooseMinigame();
  void OpenChangePlayerIco();
  void CloseChangePlayerIco();
  void OpenChangeNickName();
  void CloseChangeNickName();
  void OpenChangeColorName();
  void CloseChangeColorName();
  void OpenDescriptionCharacter();
  void BackDescriptionCharacter();
  void OpenSkins();
  void CloseSkins();
  void CloseItemsChange();
  void OpenBuyZarkPass();
  void CloseBuyZarkPass();
  void OpenBonuses();
  void CloseBonuses();
  void OpenSettingsMenu();
  void CloseSettingsMenu();
  void OpenSettingsPanel();
  void CloseSettingsPanel();
  void CloseSelectingPowerPoints();
  void OpenLanguagesPanel();
  void OpenMinigamesPanel();
  void CloseMinigamesPanel();
  void BackToPlayerMinigames();
  void CloseBoostMinigameTimer();
  void CloseMapInfo();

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
};

}  // namespace zark
