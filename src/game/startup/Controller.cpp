/*
 * Brings the game up and keeps the player's record usable for the rest of the code. Awake settles
 * a language on a first run; Start loads the record, applies its sound settings, and sets up
 * language, ads, minigame cooldowns and play services. ReloadRecord repeats only the part that
 * depends on the record, for when the save was replaced during play. The record itself lives in
 * playerDataList, and record() gives its first entry, so LoadRecord has to run before anything
 * that reads it.
 */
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

// Switches the children and leaves the parent as it is. This is how music and sounds are muted,
// apart from the volume set on their sources.
void ShowChildren(engine::SceneObject* parent, bool shown) {
  if (!parent) return;
  for (const auto& child : parent->children()) child->SetActive(shown);
}

}  // namespace

Controller::Controller() = default;

// The ad events and the score reports stop reaching the game before it goes.
Controller::~Controller() {
  adEvents_.reset();
  // Without a platform there are no services to detach from.
  if (!platform) return;
  // The platform's services can outlast this object, so they must let go of the screens before it
  // is gone.
  platform->ads.SetScreen(nullptr);
  platform->gamesServices.SetScreen(nullptr);
  platform->gamesServices.Shutdown();
}

void Controller::Bind(engine::Binder& binder) {
  using engine::Widget;
  using namespace parts;
  binder.Field(ZARK_NAMED(playerDataList), engine::Bound);
  binder.Field(ZARK_NAMED(languagesManager), engine::Bound);
  binder.Field(ZARK_NAMED(languagesController), engine::Bound);
  binder.Field(ZARK_NAMED(minigamesContoller), engine::Bound);
  binder.Field(ZARK_NAMED(adScreen), engine::Bound);
  binder.Field(ZARK_NAMED(leaderboardScreen), engine::Bound);
  binder.Field(ZARK_NAMED(adButtonMinigame), Widget::Button);
  binder.Field(ZARK_NAMED(vkBTN), {Widget::None, {CommunityButton::tick}});
  binder.Field(ZARK_NAMED(Music));
  binder.Field(ZARK_NAMED(Sounds));
  binder.Field(ZARK_NAMED(SoundsDrop));
  binder.Field(ZARK_NAMED(musicBTN), {Widget::None, {SettingsToggle::off, SettingsToggle::on}});
  binder.Field(ZARK_NAMED(soundsBTN), {Widget::None, {SettingsToggle::off, SettingsToggle::on}});
  binder.Field(ZARK_NAMED(rateGameButton), Widget::Button);
  binder.Field(ZARK_NAMED(videoBG));
  binder.Field(ZARK_NAMED(fillStructs));
  binder.Field(ZARK_NAMED(blackBackground), Widget::Button);
  // Both entries are looked up below the inContent part, not directly under the content object.
  binder.Field(ZARK_NAMED(battleTypesContent),
               {Widget::None, engine::Below(SurvivalEntry::inContent, {SurvivalEntry::solo, SurvivalEntry::duo})});
  // These names are what scene data calls, so renaming a method here also means changing the
  // scene.
  binder.Handler(ZARK_NAMED_METHOD(ChangeSetting));
  binder.Handler(ZARK_NAMED_METHOD(LoadLanguage));
  binder.Handler(ZARK_NAMED_METHOD(ChangeLanguage));
  binder.Handler(ZARK_NAMED_METHOD(ChangeItem));
  binder.Handler(ZARK_NAMED_METHOD(ChangeTypeOfItem));
  binder.Handler(ZARK_NAMED_METHOD(ShowAllInfoAboutItem));
  binder.Handler(ZARK_NAMED_METHOD(ChangeGadgetOrSpOrEquipment));
  binder.Handler(ZARK_NAMED_METHOD(ShowDescriptionOFItem));
  binder.Handler(ZARK_NAMED_METHOD(ChangeBattleType));
  binder.Handler(ZARK_NAMED_METHOD(ApplyPowerPoints));
  binder.Handler(ZARK_NAMED_METHOD(ReceiveTrophyRoadItem));
  binder.Handler(ZARK_NAMED_METHOD(ReceiveZarkPassItem));
  binder.Handler(ZARK_NAMED_METHOD(ZarkPassBuy));
  binder.Handler(ZARK_NAMED_METHOD(ManageADS));
  binder.Handler(ZARK_NAMED_METHOD(CacheInterstitial));
  binder.Handler(ZARK_NAMED_METHOD(CacheRewarded));
  binder.Handler(ZARK_NAMED_METHOD(ShowInterstitial));
  binder.Handler(ZARK_NAMED_METHOD(Links));
  binder.Handler(ZARK_NAMED_METHOD(RewardReceive));
  binder.Handler(ZARK_NAMED_METHOD(CheckLeaderBoardScore));
}

// The language buttons and the item cells are read back by their names; the
// battle-type chooser has an entry per type.
std::vector<std::string> Controller::SceneProblems() const {
  const engine::SceneObject& root = engine().scene.root();
  // Expects the buttons' names to be indexes into languagesIndexes, so the scene has to change
  // along with that list.
  auto problems =
      engine::ButtonsNamedByIndex(root, "Controller", "ChangeLanguage", languagesIndexes.size(), "language");
  for (auto& p : engine::ButtonsNamedByIndex(root, "Controller", "ChangeGadgetOrSpOrEquipment",
                                             parts::ItemChooser::kCells, "item cell")) {
    problems.push_back(std::move(p));
  }
  for (auto& p : BattleTypeChoiceProblems()) problems.push_back(std::move(p));
  return problems;
}

// Throws if the list is empty. A reference taken from here goes stale when ReloadRecord clears the
// list, so fetch it again after a reload.
PlayerData& Controller::record() { return playerDataList->playerData.at(0); }

void Controller::Awake() {
  // Stands before the early return below, as it is needed on every run and not only on the first.
  if (minigamesContoller) minigamesContoller->catalogue = this;
  auto& prefs = engine().preferences;
  // A language already stored is kept, whatever the device now uses.
  if (prefs.HasKey(LanguagesManager1::kLanguageKey)) return;
  LanguageChoice choice = ChooseFirstLanguage(platform->systemLanguage(), languagesIndexes);
  engine().log.Write("need" + choice.deviceCode);
  // Stored even when the player is still to be asked, so there is a language to show until then,
  // and later runs return above.
  prefs.SetString(LanguagesManager1::kLanguageKey, choice.chosen);
  askLanguageAtStart = choice.askPlayer;
}

void Controller::Start() {
  // Has to come first: the steps after it may read the record, which doesn't exist until this has
  // run.
  LoadData();
  engine().backend.SetTargetFrameRate(kTargetFrameRate);
  if (fillStructs) ExportTexts(ExportPath());
  // The callback runs later, so it tests minigamesContoller when called, not when the coroutine
  // starts.
  StartCoroutine(CountDownMinigameCooldowns(*this, *playerDataList, [this] {
    if (minigamesContoller) minigamesContoller->UpdateMinigamePanel();
  }));
  InitPlayServices();
}

void Controller::LoadData() {
  // The audio settings and the rate button below read record(), which would throw before this
  // call.
  LoadRecord();
  ApplyAudioSettings();
  LoadLanguage();
  InitAds();
  // Only ever shows the button; one that should stay hidden must be hidden in the scene.
  if (!record().rateUsRewardReceived && rateGameButton) rateGameButton->SetActive(true);
  TellAboutSaves();
}

void Controller::ReloadRecord() {
  // Emptied first so that the new record lands at index 0, where record() looks for it. The
  // unrevealed entries belong to the old record and go with it.
  playerDataList->playerData.clear();
  playerDataList->unrevealed.clear();
  LoadRecord();
  ApplyAudioSettings();
  // The new record may differ from what the two buttons show, so they are set again. Ads and play
  // services don't depend on the record and are not started a second time.
  ShowToggle(musicBTN, record().music);
  ShowToggle(soundsBTN, record().sounds);
  LoadLanguage();
  TellAboutSaves();
}

void Controller::LoadRecord() {
  auto& prefs = engine().preferences;
  auto& list = playerDataList->playerData;
  // A save that reads is always used, whatever the preferences say.
  const bool onDisk =
      engine::FileExists(playerDataList->SavePath()) || engine::FileExists(playerDataList->BackupPath());
  if (playerDataList->GetData() && !list.empty()) {
    if (list.size() > 1) {
      engine().log.Write("The save holds " + std::to_string(list.size()) + " records; the first one is used");
      list.resize(1);
    }
    // Covers a save that is present while the preferences are not, such as after they were
    // cleared.
    if (!prefs.HasKey(kFirstLoadKey)) prefs.SetInt(kFirstLoadKey, 1);
    // Only for a record that was read; a first record is made from this same catalogue just below.
    ReconcileRecord(record(), *this);
  } else {
    if (onDisk) engine().log.Write("No readable save was found; starting with a new player record");
    prefs.SetInt(kFirstLoadKey, 1);
    list.push_back(CreateFirstRecord(*this));
  }
  // Runs for read and new records alike and returns one line for each repair to log.
  for (const auto& repair : RepairRecord(record(), *this)) engine().log.Write(repair);
  // Left to the end so that it works on a record that has already been repaired.
  FinishUnrevealedBox();
}

void Controller::ShowMinigameAdButton() { SetShown(adButtonMinigame, true); }

void Controller::OnApplicationPause(bool paused) {
  // Reports still waiting are pushed out on pause, because a paused game may not come back.
  if (paused && platform) platform->gamesServices.Flush();
  if (!paused) TellAboutSaves();
}

void Controller::ApplyAudioSettings() {
  ShowChildren(Music, record().music);
  ShowChildren(Sounds, record().sounds);
  // Drop sounds share the sounds switch, just as they share the effects volume in the settings
  // panel.
  ShowChildren(SoundsDrop, record().sounds);
}

// Changes the record in memory, then the audio objects and the button to match. It doesn't save,
// and a type other than these two is ignored without a message.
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
  // Accepts the folder with or without its last slash: "content" and "content/" both give
  // "content/Languages/ru.txt".
  if (!folder.ends_with('/')) folder += '/';
  return folder + "Languages/ru.txt";
}

void Controller::ExportTexts(const std::string& path) {
  // Appends, so every start with fillStructs set adds another copy of the texts to the end of the
  // file. A failure is logged and the start goes on.
  if (auto error = engine::AppendToFile(path, ExportCatalogueTexts(*this))) {
    engine().log.Write("Text export failed: " + *error);
  }
}

}  // namespace zark
