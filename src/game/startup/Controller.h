#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/component/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/ads/AdEventRelay.h"
#include "game/catalogue/Catalogue.h"
#include "game/characters/GemSpendCheck.h"
#include "game/startup/RewardReveal.h"
#include "game/startup/RewardScreens.h"

namespace zark {

namespace platform {
struct Platform;
}
class AdScreen;
class DescriptionCharacterManager;
class LeaderboardScreen;
class LanguagesController;
class LanguagesManager1;
class MinigamesContoller;
class PlayerDataList;
struct CharacterDB;
struct PlayerData;

// The hub of the game: holds the catalogue, runs the start-up, and carries
// the handlers of the settings and language buttons (the language part in
// ControllerLanguage.cpp), of the item chooser (ControllerItems.cpp), of the
// ads and their rewards (ControllerAds.cpp, the ad events arriving on the
// frame loop), and of the links and leaderboards (ControllerLinks.cpp).
class Controller : public engine::Component, public Catalogue, public AdEventRelay::Target {
 public:
  static constexpr const char* kFirstLoadKey = "FirstLoad";

  // Authored references.
  PlayerDataList* playerDataList = nullptr;
  LanguagesManager1* languagesManager = nullptr;
  LanguagesController* languagesController = nullptr;
  MinigamesContoller* minigamesContoller = nullptr;
  AdScreen* adScreen = nullptr;
  LeaderboardScreen* leaderboardScreen = nullptr;
  engine::ObjectRef Music;
  engine::ObjectRef Sounds;
  engine::ObjectRef SoundsDrop;
  engine::ObjectRef musicBTN;
  engine::ObjectRef soundsBTN;
  engine::ObjectRef rateGameButton;
  engine::ObjectRef videoBG;             // the animated backdrop behind the reveal's summary
  engine::ObjectRef vkBTN;               // the community-reward button; child 3 its "taken" mark
  engine::ObjectRef adButtonMinigame;    // the minigame result screen's double-reward offer
  engine::ObjectRef blackBackground;     // the battle-type chooser's dimming layer
  engine::ObjectRef battleTypesContent;  // the chooser's entries; child 1/0 the survival entry
  bool fillStructs = false;              // runs the development export at start-up

  bool askLanguageAtStart = false;   // the first language choice needs the player
  bool internetIsConnected = false;  // set by the connectivity probe
  int32_t lastMinigameID = -1;
  // The reward of the last ad shown on request; none once it is paid.
  std::optional<std::string> typeDonate = std::string();

  // The item chooser: the kind on show ("Gadget", "SP", "Equipment0" or
  // "Equipment1") and the item cell pressed last. Kept between openings.
  std::string nowChangeType;
  int32_t nowIDGadgetOrSp = 0;
  // The reward claim in progress: its stage (or pass level), and whether it
  // is on the bought lane of the pass.
  int32_t nowTrophyRoadID = 0;
  bool nowZarkPass = false;
  // To the box manager: the reveal the claims hand their rewards to.
  RewardReveal reveal{*this};
  // To the panels: the screens of the tracks and the allocation panel.
  RewardScreens rewardScreens{*this};

  // Set by the game before the scene is started.
  platform::Platform* platform = nullptr;
  // To the head-up display: redraws it after each language load.
  engine::Required<void()> showTexts{*this, "showTexts"};
  // To the panels: from the language list back to the main screen.
  engine::Required<void()> leaveLanguageList{*this, "leaveLanguageList"};
  // To the panels: a message of our own on the notification line.
  engine::Required<void(const std::string&)> showMessage{*this, "showMessage"};
  // To the panels: one of the game's numbered notifications.
  engine::Required<void(int id)> showNotification{*this, "showNotification"};
  // To the head-up display: redraws the values after a reward.
  engine::Required<void()> updateValues{*this, "updateValues"};
  // Set by the panels: the item chooser's panel, its content and sound, and
  // the sheet whose character it shows.
  engine::ObjectRef ItemsPanel;
  engine::ObjectRef ItemsContent;
  engine::ObjectRef click;
  DescriptionCharacterManager* descriptionCharacterManager = nullptr;
  // To the battles: shows the chosen battle type and leaves the chooser.
  engine::Required<void()> battleTypeChosen{*this, "battleTypeChosen"};
  // To the confirmation dialog: asked before gems are spent.
  GemSpendCheck confirmGemSpend{*this, "confirmGemSpend"};

  Controller();
  ~Controller() override;

  void Bind(engine::Binder& binder) override;
  std::vector<std::string> SceneProblems() const override;
  void Awake() override;                          // the first language choice; hands the minigames the catalogue
  void Start() override;                          // the start-up sequence
  void OnApplicationPause(bool paused) override;  // on resuming, tells what became of the saves

  void LoadData();
  // The record read again from the save file (after it was replaced) and
  // shown: reconciled and repaired as at start-up, sounds, texts and the
  // head-up display redone.
  void ReloadRecord();
  void ChangeSetting(const std::string& type);
  void LoadLanguage();
  // The current language's text of a key; empty (and logged) when it has none.
  std::string Text(const std::string& key);
  // A button of the language list; its name is the index in languagesIndexes.
  void ChangeLanguage(engine::SceneObject* button);
  // An entry of the battle-type chooser: the survival entry opens its solo
  // and duo entries; any other is named by its battle type's index.
  void ChangeBattleType(engine::SceneObject* entry);
  // Appends key=text lines of the catalogue's current texts to `path`.
  void ExportTexts(const std::string& path);
  std::string ExportPath() const;

  // The item chooser, on the character of the sheet. A kind is "Gadget" or
  // "SP"; "Equipment0" and "Equipment1" open it with no cells.
  // Opens the chooser on a kind: the picture, both slots, then the kind's tab.
  void ChangeItem(const std::string& kind);
  // Shows the kind's cells on the carried item (or the first); carries nothing.
  void ChangeTypeOfItem(const std::string& kind);
  // Fills the kind's cells and heading, and its slot when an item is carried.
  void ShowAllInfoAboutItem(const std::string& kind);
  // An item cell, named by its item's index: shows it and carries it if earned.
  void ChangeGadgetOrSpOrEquipment(engine::SceneObject* cell);
  // The name and description of item nowIDGadgetOrSp of the kind.
  void ShowDescriptionOFItem(const std::string& kind);
  // A trophy-road card: claims the stage named by the card.
  void ReceiveTrophyRoadItem(engine::SceneObject* card);
  // A pass card: claims the level named by the card in the lane of its tag
  // ("Free" or "ZarkPass").
  void ReceiveZarkPassItem(engine::SceneObject* card);
  // Buys the pass: "ZarkPass" plainly, "ZarkPassAdvanced" with six levels more.
  void ZarkPassBuy(const std::string& type);
  // Whether level `level` of a lane (the bought one when `boughtLane`) can be
  // claimed now: reached, not yet claimed, and on the bought lane only once
  // the pass is bought.
  bool ZarkPassRewardClaimable(bool boughtLane, int32_t level);
  // The rewards of both lanes that can be claimed now: the pass badge's count.
  int32_t ZarkPassRewardsWaiting();
  // The advanced purchase is offered only while all of its levels fit on the lanes.
  bool ZarkPassAdvancedOffered();

  // The card pressed on the power-point allocation panel: the claim in
  // progress gives its power points to that card's character.
  void ApplyPowerPoints(engine::SceneObject* card);
  // The allocation panel left without a choice: the reward stays unclaimed
  // and the next reveal returns to where it began.
  void LeavePowerPointsClaim();

  // Ads. The battles, the box reveal and the minigames load and show
  // interstitials through CacheInterstitial and ShowInterstitial.
  void InitAds();
  void CacheInterstitial();
  void CacheRewarded();
  void ShowInterstitial();
  // An ad on request; `type` is a reward request, or "x2Minigame" for the
  // minigame played last.
  void ManageADS(const std::string& type);

  // The ad events, on the frame loop.
  void onInterstitialLoaded(bool isPrecache) override;
  void onInterstitialFailedToLoad() override;
  void onInterstitialShowFailed() override;
  void onInterstitialShown() override;
  void onInterstitialClosed() override;
  void onInterstitialClicked() override;
  void onInterstitialExpired() override;
  void onRewardedVideoLoaded(bool isPrecache) override;
  void onRewardedVideoFailedToLoad() override;
  void onRewardedVideoShowFailed() override;
  void onRewardedVideoShown() override;
  void onRewardedVideoClicked() override;
  void onRewardedVideoClosed(bool finished) override;
  void onRewardedVideoFinished(double amount, const std::string& name) override;
  void onRewardedVideoExpired() override;

  // Links and one-time rewards: "VK", "Ventrix", "Site", "RateUs", "PrivacyPolicy".
  void Links(const std::string& type);
  void RewardReceive(const std::string& type);
  // Games services: the sign-in at start-up, and the leaderboard button.
  void InitPlayServices();
  void PushLeaderboard();
  void CheckLeaderBoardScore();

  PlayerData& record();

  // What the minigames ask of the hub.
  bool IsConnected() const { return internetIsConnected; }
  void ShowMinigameAdButton();
  void MinigameRunEnded(int32_t id) { lastMinigameID = id; }

  // Tells the player once, on the main screen, what became of the saves.
  void TellAboutSaves();

 private:
  // The character on the sheet, for the item chooser.
  struct OnSheet {
    CharacterDB* record;
    const ZarkerInfo* entry;
    const DescriptionCharacterManager* sheet;
  };
  // None (logged for `caller`) while the sheet shows no character.
  std::optional<OnSheet> CharacterOnSheet(const char* caller);

  // Writes every translated label of the scene from the table just loaded.
  void TranslateLabels();
  void ApplyAudioSettings();
  // The stored record (or a first one) in place, reconciled and repaired.
  void LoadRecord();
  // An entry per battle type in the chooser, and the survival entry by its name.
  std::vector<std::string> BattleTypeChoiceProblems() const;
  // Grants what a box paid for before the last stop still held.
  void FinishUnrevealedBox();
  // Hands a claimed reward of `track` to the reveal, a box or the
  // allocation panel; `character` is the item of a character reward.
  void HandOverReward(const TrophyRoadItems& reward, RewardTrack track, const DroppedItemDB& character);
  // The power-point reward of the claim in progress while it waits for its
  // character; none otherwise.
  const TrophyRoadItems* PendingPowerPoints();
  // Pays the pending request, then asks for a new ad of the kind just shown.
  void PayAdReward(int shownAdType);
  // Opens the page of a link setting; a missing or unusable address is logged by name.
  void OpenPage(const char* setting);
  // Runs `pay` on the record and files what it changed of the currencies,
  // if anything, as a reward of `subject`.
  void PayReward(const std::string& subject, const std::function<void(PlayerData&)>& pay);

  std::unique_ptr<AdEventRelay> adEvents_;
};

}  // namespace zark
