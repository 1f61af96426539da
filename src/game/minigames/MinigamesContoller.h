#pragma once

#include <cstdint>
#include <string>

#include "engine/component/Component.h"
#include "engine/component/Connection.h"
#include "engine/scene/ObjectRef.h"
#include "game/minigames/MinigameRun.h"

namespace zark {

struct Catalogue;
class PlayerDataList;

// Runs the two minigames: star collecting (0) and safe tapping (1). A run
// pays gems per point, then the minigame rests for a cooldown the record
// holds; the hub shows the cooldowns on its buttons.
class MinigamesContoller : public engine::Component {
 public:
  static constexpr int32_t kStarGems = 5;
  static constexpr int32_t kSafeGems = 6;
  static constexpr int32_t kStarCooldownSeconds = 120;
  static constexpr int32_t kSafeCooldownSeconds = 450;
  static constexpr int32_t kRunsPerInterstitial = 3;
  // Uncollected stars stay from run to run; past this many on the screen the
  // oldest one moves to the new place instead of a new star being made, so
  // runs in a row keep the screen, and the frame, as light as the first.
  static constexpr size_t kMostStarsOnScreen = 40;

  // Authored references.
  MinigameRun bettercollect;    // minigame 0
  MinigameRun collectFromSafe;  // minigame 1
  engine::ObjectRef minigamesResult;
  engine::ObjectRef minigamesPanel;    // the hub
  engine::ObjectRef minigamesContent;  // the hub's buttons: child 0 and child 1
  engine::ObjectRef watchAdsPanel;     // the boost dialog
  engine::ObjectRef click;
  engine::ObjectRef minigame1Click;  // a star collected
  engine::ObjectRef minigame2Click;  // a safe tap
  PlayerDataList* playerDataList = nullptr;

  // Found when the component starts: the badge labels of the hub's buttons.
  engine::ObjectRef minigame0PanelText;
  engine::ObjectRef minigame1PanelText;

  int32_t nowMinigame = -1;          // the minigame last asked for
  int32_t countPlayedMinigames = 0;  // runs since the last interstitial

  // Set by the hub (Controller) in its Awake.
  const Catalogue* catalogue = nullptr;  // the phrases
  // To the hub.
  engine::Required<bool()> isConnected{*this, "isConnected"};
  engine::Required<void()> showAdButton{*this, "showAdButton"};  // the result screen's double-reward offer
  // The run of minigame `id` has ended: it is the last one.
  engine::Required<void(int32_t id)> runEnded{*this, "runEnded"};
  engine::Required<void()> cacheRewarded{*this, "cacheRewarded"};
  engine::Required<void()> cacheInterstitial{*this, "cacheInterstitial"};
  engine::Required<void()> showInterstitial{*this, "showInterstitial"};
  engine::Required<void(const std::string& placement)> manageAds{*this, "manageAds"};
  // To the panels.
  engine::Required<void(int id)> showNotification{*this, "showNotification"};
  // To the head-up display.
  engine::Required<void()> updateValues{*this, "updateValues"};

  void Bind(engine::Binder& binder) override;
  void Start() override;

  // The hub's buttons, with 0 or 1. While a run goes on, any of them
  // returns to that run.
  void InitializeMinigame(int idMinigame);
  // The boost dialog's ad button.
  void InitializeADS();
  // A star's button, with the star itself.
  void BetterCollectEarnPrimogem(engine::SceneObject* star);

  void StartPrimogemsMinigame();
  void StartSafeMinigame();
  // Once a second: closes the boost dialog once its minigame is ready, and
  // writes the hub's badges from the record's cooldowns while the hub is shown.
  void UpdateMinigamePanel();
  void CompletedJob();

  // Timed sequences.
  // Once a second: the current run's clock; ends the run at 0.
  engine::Sequence memoryMinigameTimer();
  // Waits `seconds`, places a new star, and goes on while the run has time.
  engine::Sequence SpawnStar(float seconds);

 private:
  // The run going on, if any.
  MinigameRun* CurrentRun();
  // The record's cooldown of minigame `idMinigame`; nullptr for another id.
  int32_t* CooldownOf(int idMinigame);
  // Starts `run` on its screen: hides the hub.
  void BeginRun(MinigameRun& run);
  void CloseBoostDialogWhenReady();
  void ShowBoostDialog(int32_t cooldown);
  std::string Phrase(size_t index) const;
  // Pays a finished run, files it in the ledger and writes the result screen.
  void PayRun(MinigameRun& run, int32_t id, int32_t gemsPerPoint, int32_t cooldownSeconds, int32_t& cooldown);
  engine::Sequence DestroyLater(engine::ObjectRef star);
  void RemoveCollectedStars();

  int64_t starsMade_ = 0;  // names the stars: 1, 2, ... in the order they were made
};

}  // namespace zark
