#include "game/startup/Controller.h"

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/scene/SceneContract.h"
#include "engine/scene/WidgetAccess.h"
#include "engine/storage/Files.h"
#include "game/ads/AdScreen.h"
#include "game/links/LeaderboardScreen.h"
#include "game/localisation/LanguagesController.h"
#include "game/localisation/LanguagesManager1.h"
#include "game/minigames/MinigameCooldowns.h"
#include "game/minigames/MinigamesContoller.h"
#include "game/minigames/SurvivalEntryParts.h"
#include "game/startup/ControllerParts.h"
#include "game/startup/ItemChooserParts.h"
#include "game/startup/LanguageChoice.h"
#include "game/startup/RecordInvariants.h"
#include "game/startup/RecordSetup.h"
#include "game/startup/SettingsToggle.h"
#include "game/startup/TextExport.h"
#include "game/state/PlayerDataList.h"
#include "platform/Platform.h"

namespace zark {

namespace {

constexpr int kTargetFrameRate = 60;

void ShowChildren(engine::SceneObject* parent, bool shown) {
  if (!parent) return;
  for (const auto& child : parent->children()) child->SetActive(shown);
}

}  // namespace

Controller::Controller() = default;

// The ad events and the score reports stop reaching the game before it goes.
Controller::~Controller() {
  adEvents_.reset();
  if (!platform) return;
  platform->ads.SetScreen(nullptr);
  platform->gamesServices.SetScreen(nullptr);
  platform->gamesServices.Shutdown();
}

void Controller::Bind(engine::Binder& binder) {
  using engine::Widget;
  using namespace parts;
  binder.Field("playerDataList", playerDataList, engine::Bound);
  binder.Field("languagesManager", languagesManager, engine::Bound);
  binder.Field("languagesController", languagesController, engine::Bound);
  binder.Field("minigamesContoller", minigamesContoller, engine::Bound);
  binder.Field("adScreen", adScreen, engine::Bound);
  binder.Field("leaderboardScreen", leaderboardScreen, engine::Bound);
  binder.Field("adButtonMinigame", adButtonMinigame, Widget::Button);
  binder.Field("vkBTN", vkBTN, {Widget::None, {CommunityButton::tick}});
  binder.Field("Music", Music);
  binder.Field("Sounds", Sounds);
  binder.Field("SoundsDrop", SoundsDrop);
  binder.Field("musicBTN", musicBTN, {Widget::None, {SettingsToggle::off, SettingsToggle::on}});
  binder.Field("soundsBTN", soundsBTN, {Widget::None, {SettingsToggle::off, SettingsToggle::on}});
  binder.Field("rateGameButton", rateGameButton, Widget::Button);
  binder.Field("videoBG", videoBG);
  binder.Field("fillStructs", fillStructs);
  binder.Field("blackBackground", blackBackground, Widget::Button);
  binder.Field("battleTypesContent", battleTypesContent,
               {Widget::None, engine::Below(SurvivalEntry::inContent, {SurvivalEntry::solo, SurvivalEntry::duo})});
  binder.Handler("ChangeSetting", &Controller::ChangeSetting);
  binder.Handler("LoadLanguage", &Controller::LoadLanguage);
  binder.Handler("ChangeLanguage", &Controller::ChangeLanguage);
  binder.Handler("ChangeItem", &Controller::ChangeItem);
  binder.Handler("ChangeTypeOfItem", &Controller::ChangeTypeOfItem);
  binder.Handler("ShowAllInfoAboutItem", &Controller::ShowAllInfoAboutItem);
  binder.Handler("ChangeGadgetOrSpOrEquipment", &Controller::ChangeGadgetOrSpOrEquipment);
  binder.Handler("ShowDescriptionOFItem", &Controller::ShowDescriptionOFItem);
  binder.Handler("ChangeBattleType", &Controller::ChangeBattleType);
  binder.Handler("ApplyPowerPoints", &Controller::ApplyPowerPoints);
  binder.Handler("ReceiveTrophyRoadItem", &Controller::ReceiveTrophyRoadItem);
  binder.Handler("ReceiveZarkPassItem", &Controller::ReceiveZarkPassItem);
  binder.Handler("ZarkPassBuy", &Controller::ZarkPassBuy);
  binder.Handler("ManageADS", &Controller::ManageADS);
  binder.Handler("CacheInterstitial", &Controller::CacheInterstitial);
  binder.Handler("CacheRewarded", &Controller::CacheRewarded);
  binder.Handler("ShowInterstitial", &Controller::ShowInterstitial);
  binder.Handler("Links", &Controller::Links);
  binder.Handler("RewardReceive", &Controller::RewardReceive);
  binder.Handler("CheckLeaderBoardScore", &Controller::CheckLeaderBoardScore);
}

// The language buttons and the item cells are read back by their names; the
// battle-type chooser has an entry per type.
std::vector<std::string> Controller::SceneProblems() const {
  const engine::SceneObject& root = engine().scene.root();
  auto problems = engine::ButtonsNamedByIndex(root, "Controller", "ChangeLanguage", languagesIndexes.size(), "language");
  for (auto& p : engine::ButtonsNamedByIndex(root, "Controller", "ChangeGadgetOrSpOrEquipment",
                                             parts::ItemChooser::kCells, "item cell")) {
    problems.push_back(std::move(p));
  }
  for (auto& p : BattleTypeChoiceProblems()) problems.push_back(std::move(p));
  return problems;
}

PlayerData& Controller::record() { return playerDataList->playerData.at(0); }

void Controller::Awake() {
  ConnectMinigames();
  playerDataList->noticeQueued = [this] { TellAboutSaves(); };
  auto& prefs = engine().preferences;
  if (prefs.HasKey(LanguagesManager1::kLanguageKey)) return;
  LanguageChoice choice = ChooseFirstLanguage(platform->systemLanguage(), languagesIndexes);
  engine().log.Write("need" + choice.deviceCode);
  prefs.SetString(LanguagesManager1::kLanguageKey, choice.chosen);
  askLanguageAtStart = choice.askPlayer;
}

void Controller::Start() {
  LoadData();
  engine().backend.SetTargetFrameRate(kTargetFrameRate);
  if (fillStructs) ExportTexts(ExportPath());
  StartCoroutine(CountDownMinigameCooldowns(*this, *playerDataList, [this] {
    if (minigamesContoller) minigamesContoller->UpdateMinigamePanel();
  }));
  InitPlayServices();
}

void Controller::LoadData() {
  LoadRecord();
  ApplyAudioSettings();
  LoadLanguage();
  InitAds();
  if (!record().rateUsRewardReceived && rateGameButton) rateGameButton->SetActive(true);
  TellAboutSaves();
}

void Controller::ReloadRecord() {
  playerDataList->playerData.clear();
  playerDataList->unrevealed.clear();
  LoadRecord();
  ApplyAudioSettings();
  ShowToggle(musicBTN, record().music);
  ShowToggle(soundsBTN, record().sounds);
  LoadLanguage();
  TellAboutSaves();
}

void Controller::LoadRecord() {
  auto& prefs = engine().preferences;
  auto& list = playerDataList->playerData;
  // A save that reads is always used, whatever the preferences say.
  const bool onDisk = engine::FileExists(playerDataList->SavePath()) || engine::FileExists(playerDataList->BackupPath());
  if (playerDataList->GetData() && !list.empty()) {
    if (list.size() > 1) {
      engine().log.Write("The save holds " + std::to_string(list.size()) + " records; the first one is used");
      list.resize(1);
    }
    if (!prefs.HasKey(kFirstLoadKey)) prefs.SetInt(kFirstLoadKey, 1);
    ReconcileRecord(record(), *this);
  } else {
    if (onDisk) engine().log.Write("No readable save was found; starting with a new player record");
    prefs.SetInt(kFirstLoadKey, 1);
    list.push_back(CreateFirstRecord(*this));
  }
  for (const auto& repair : RepairRecord(record(), *this)) engine().log.Write(repair);
  FinishUnrevealedBox();
}

void Controller::ConnectMinigames() {
  if (!minigamesContoller) return;
  MinigamesContoller& minigames = *minigamesContoller;
  minigames.catalogue = this;
  minigames.isConnected = [this] { return internetIsConnected; };
  minigames.showAdButton = [this] { SetShown(adButtonMinigame, true); };
  minigames.runEnded = [this](int32_t id) { lastMinigameID = id; };
  minigames.cacheRewarded = [this] { CacheRewarded(); };
  minigames.cacheInterstitial = [this] { CacheInterstitial(); };
  minigames.showInterstitial = [this] { ShowInterstitial(); };
  minigames.manageAds = [this](const std::string& type) { ManageADS(type); };
}

void Controller::OnApplicationPause(bool paused) {
  if (!paused) TellAboutSaves();
}

void Controller::ApplyAudioSettings() {
  ShowChildren(Music, record().music);
  ShowChildren(Sounds, record().sounds);
  ShowChildren(SoundsDrop, record().sounds);
}

void Controller::ChangeSetting(const std::string& type) {
  PlayerData& p = record();
  if (type == "Music") {
    p.music = !p.music;
    ShowChildren(Music, p.music);
    ShowToggle(musicBTN, p.music);
  } else if (type == "Sounds") {
    p.sounds = !p.sounds;
    ShowChildren(Sounds, p.sounds);
    ShowChildren(SoundsDrop, p.sounds);
    ShowToggle(soundsBTN, p.sounds);
  }
}

std::string Controller::ExportPath() const {
  std::string folder = engine().folders.contentFolder;
  if (!folder.ends_with('/')) folder += '/';
  return folder + "Languages/ru.txt";
}

void Controller::ExportTexts(const std::string& path) {
  if (auto error = engine::AppendToFile(path, ExportCatalogueTexts(*this))) {
    engine().log.Write("Text export failed: " + *error);
  }
}

}  // namespace zark
