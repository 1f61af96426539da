#include "game/minigames/MinigamesContoller.h"

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/scene/WidgetAccess.h"
#include "game/catalogue/Catalogue.h"
#include "game/ledger/Ledger.h"
#include "game/minigames/MinigameParts.h"
#include "game/minigames/MinigameTime.h"
#include "game/state/LedgerItems.h"
#include "game/state/PlayerDataList.h"
#include "game/state/SaturatingAdd.h"

namespace zark {

namespace {

// The phrases of the boost dialog and of the result screen.
constexpr size_t kCooldownPhrase = 11;
constexpr size_t kAdOfferPhrase = 12;
constexpr size_t kGemsWonPhrase = 13;

// Run lengths in whole seconds, the upper ends excluded.
constexpr int kStarRunShortest = 30;
constexpr int kStarRunPastLongest = 46;
constexpr int kSafeRunShortest = 15;
constexpr int kSafeRunPastLongest = 21;

// How high a star may land, from the centre of its screen (upper end
// excluded): above it sit the clock, the score and the time bar. Across, a
// star may go as far as it stays whole on the screen.
constexpr int kStarLowest = -400;
constexpr int kStarPastHighest = 300;
// At 0.3 to 0.5 seconds apart, a run of 30 to 45 seconds places very roughly 60 to 150 stars, so
// the cap of 40 waiting stars can be reached within a single run.
constexpr float kShortestStarWait = 0.3f;
constexpr float kLongestStarWait = 0.5f;
constexpr float kCollectedStarSeconds = 0.25f;  // the collect clip, then the star goes

constexpr int kSecondsPerMinute = 60;

// A time of a minute or more stands out in the boost dialog; dark, as the
// dialog is light.
constexpr const char* kLongCooldownColour = "#B3261E";

// The ledger's subjects of the runs' gems, by minigame.
constexpr const char* kLedgerSubjects[] = {"star minigame", "safe minigame"};

}  // namespace

void MinigamesContoller::Bind(engine::Binder& binder) {
  using engine::Widget;
  using namespace parts;
  struct Run {
    const char* name;
    MinigameRun& run;
    engine::Need screen;
  };
  for (const Run& r : {Run{"bettercollect", bettercollect, {Widget::None, {StarScreen::star}}},
                       Run{"collectFromSafe", collectFromSafe, engine::Bound}}) {
    const std::string prefix = std::string(r.name) + ".";
    binder.Field(prefix + "memoryPanel", r.run.memoryPanel, r.screen);
    binder.Field(prefix + "timeToFailText", r.run.timeToFailText, Widget::Text);
    binder.Field(prefix + "nowReward", r.run.nowReward, Widget::Text);
    binder.Field(prefix + "timeToFailSlider", r.run.timeToFailSlider, Widget::Image);
  }
  binder.Field(ZARK_NAMED(minigamesResult),
               {Widget::None, {MinigameMessage::label, MinigameResult::praise, MinigameResult::nothingWon}});
  binder.Field(ZARK_NAMED(minigamesPanel), engine::Bound);
  binder.Field(ZARK_NAMED(minigamesContent),
               {Widget::None, {}, {MinigameHubButton::badge, MinigameHubButton::badgeTime}});
  binder.Field(ZARK_NAMED(watchAdsPanel), {Widget::None, {MinigameMessage::label}});
  binder.Field(ZARK_NAMED(click), Widget::Audio);
  binder.Field(ZARK_NAMED(minigame1Click), Widget::Audio);
  binder.Field(ZARK_NAMED(minigame2Click), Widget::Audio);
  binder.Field(ZARK_NAMED(playerDataList), engine::Bound);
  binder.Handler(ZARK_NAMED_METHOD(InitializeMinigame));
  binder.Handler(ZARK_NAMED_METHOD(InitializeADS));
  binder.Handler(ZARK_NAMED_METHOD(BetterCollectEarnPrimogem));
  binder.Handler(ZARK_NAMED_METHOD(UpdateMinigamePanel));
}

void MinigamesContoller::Start() {
  using parts::MinigameHubButton;
  minigame0PanelText = engine::ChildAt(ChildOf(minigamesContent, 0), MinigameHubButton::badgeTime);
  minigame1PanelText = engine::ChildAt(ChildOf(minigamesContent, 1), MinigameHubButton::badgeTime);
}

// A missing catalogue or an index past its end gives an empty text, so the dialogs are still
// written, without that phrase.
std::string MinigamesContoller::Phrase(size_t index) const {
  if (!catalogue || index >= catalogue->phrases.size()) return {};
  return catalogue->phrases[index];
}

MinigameRun* MinigamesContoller::CurrentRun() {
  return bettercollect.nowPlaying ? &bettercollect : collectFromSafe.nowPlaying ? &collectFromSafe : nullptr;
}

int32_t* MinigamesContoller::CooldownOf(int idMinigame) {
  PlayerData& p = playerDataList->playerData.at(0);
  return idMinigame == 0 ? &p.cooldownMinigame0 : idMinigame == 1 ? &p.cooldownMinigame1 : nullptr;
}

void MinigamesContoller::InitializeMinigame(int idMinigame) {
  engine().PlaySound(click);
  nowMinigame = idMinigame;
  // One run at a time: a run left for the hub goes on, and asking for any
  // minigame brings its screen back instead of starting a second clock.
  if (MinigameRun* run = CurrentRun()) {
    SetShown(run->memoryPanel, true);
    SetShown(minigamesPanel, false);
    return;
  }
  // Also refused before the first probe has answered: the flag starts false.
  if (!isConnected()) {
    showNotification(7);
    return;
  }
  cacheRewarded();
  cacheInterstitial();
  const int32_t* cooldown = CooldownOf(idMinigame);
  if (!cooldown) return;
  if (*cooldown > 0) {
    ShowBoostDialog(*cooldown);
    return;
  }
  if (idMinigame == 0) {
    BeginRun(bettercollect);
    StartPrimogemsMinigame();
  } else {
    BeginRun(collectFromSafe);
    StartSafeMinigame();
  }
}

// Resets the score and swaps the screens, but leaves the clock alone. The start method called next
// must set the length and raise nowPlaying, or the timer finds no run to count.
void MinigamesContoller::BeginRun(MinigameRun& run) {
  run.nowPlaying = false;
  run.points = 0;
  SetShown(run.memoryPanel, true);
  SetShown(minigamesPanel, false);
}

void MinigamesContoller::ShowBoostDialog(int32_t cooldown) {
  SetShown(watchAdsPanel, true);
  // A minute or more is the news of the dialog: it stands out.
  const bool highlighted = cooldown >= kSecondsPerMinute;
  const std::string time = MinigameTime(cooldown);
  const std::string opening = highlighted ? std::string(" <color=") + kLongCooldownColour + ">" : " ";
  SetText(engine::ChildAt(watchAdsPanel, parts::MinigameMessage::label),
          Phrase(kCooldownPhrase) + opening + time + (highlighted ? "</color> " : " ") + Phrase(kAdOfferPhrase));
  cacheRewarded();
}

void MinigamesContoller::CloseBoostDialogWhenReady() {
  if (!watchAdsPanel || !watchAdsPanel->activeSelf() || !playerDataList || playerDataList->playerData.empty()) return;
  // Its time is written once; past the cooldown it would only be wrong.
  const int32_t* cooldown = CooldownOf(nowMinigame);
  if (cooldown && *cooldown <= 0) SetShown(watchAdsPanel, false);
}

void MinigamesContoller::InitializeADS() { manageAds("BoostMinigame" + std::to_string(nowMinigame)); }

void MinigamesContoller::StartPrimogemsMinigame() {
  engine().PlaySound(click);
  bettercollect.nowPlaying = true;
  // One draw fills both fields. timeToFail counts down while timeToFailFirstly stays as the
  // divisor of the time bar. It has to be set before the spawner runs, since SpawnStar continues
  // only while at least one second is left.
  bettercollect.timeToFail = bettercollect.timeToFailFirstly =
      engine().random.Range(kStarRunShortest, kStarRunPastLongest);
  StartCoroutine(memoryMinigameTimer());
  StartCoroutine(SpawnStar(0.0f));
}

// Sets up the clock as the star run does, with 15 to 20 seconds, but starts no spawner.
void MinigamesContoller::StartSafeMinigame() {
  engine().PlaySound(click);
  collectFromSafe.nowPlaying = true;
  collectFromSafe.timeToFail = collectFromSafe.timeToFailFirstly =
      engine().random.Range(kSafeRunShortest, kSafeRunPastLongest);
  StartCoroutine(memoryMinigameTimer());
}

engine::Sequence MinigamesContoller::SpawnStar(float seconds) {
  co_await engine::Wait{seconds};
  engine::SceneObject* screen = bettercollect.memoryPanel;
  engine::SceneObject* original = engine::ChildAt(screen, parts::StarScreen::star);
  if (!screen || !original) co_return;
  const int across = static_cast<int>((screen->rect.size.x - original->rect.size.x) / 2);
  const float x = static_cast<float>(engine().random.Range(-across, across + 1));
  const float y = static_cast<float>(engine().random.Range(kStarLowest, kStarPastHighest));
  // The stars sit together right after the template, oldest first and under
  // the clock, the score and the way back; their names are numbers.
  size_t end = 1;
  while (end < screen->childCount() && engine::IndexFromName(screen->GetChild(end))) ++end;
  std::vector<engine::SceneObject*> waiting;  // collected ones are on their way out
  for (size_t i = 1; i < end; ++i) {
    engine::SceneObject* child = screen->GetChild(i);
    if (child->button && child->button->interactable) waiting.push_back(child);
  }
  engine::SceneObject* star = nullptr;
  if (waiting.size() >= kMostStarsOnScreen) {
    star = waiting.front();
  } else {
    star = &engine().scene.Instantiate(*original, *screen);
    star->name = std::to_string(++starsMade_);
    ++end;
  }
  star->SetSiblingIndex(end - 1);
  star->rect.anchoredPosition = {x, y};
  star->SetActive(true);
  if (bettercollect.timeToFail >= 1)
    StartCoroutine(SpawnStar(engine().random.Range(kShortestStarWait, kLongestStarWait)));
}

void MinigamesContoller::BetterCollectEarnPrimogem(engine::SceneObject* star) {
  // Stars left over from an earlier run give nothing until a run is playing again.
  if (!bettercollect.nowPlaying || !star) return;
  if (star->animation) engine().animator.Play(*star, "StarCollected");
  // This flag is also the mark of a collected star: SpawnStar leaves such stars out of its count
  // and RemoveCollectedStars picks them for removal.
  if (star->button) star->button->interactable = false;
  bettercollect.points += 1;
  // Shows the same product PayRun later pays, so 7 stars read 35. Widening before the
  // multiplication keeps a large score from overflowing.
  SetText(bettercollect.nowReward, std::to_string(static_cast<int64_t>(bettercollect.points) * kStarGems));
  StartCoroutine(DestroyLater(star));
  engine().PlaySound(minigame1Click);
}

// The reference is passed by value, so the sequence holds its own across the wait, and it is
// tested afterwards in case the star is no longer there.
engine::Sequence MinigamesContoller::DestroyLater(engine::ObjectRef star) {
  co_await engine::Wait{kCollectedStarSeconds};
  if (star) engine().scene.Destroy(*star);
}

// The end of a run stops the quarter-second waits of the stars collected
// last; they go now instead of staying, invisible, for good.
void MinigamesContoller::RemoveCollectedStars() {
  engine::SceneObject* screen = bettercollect.memoryPanel;
  if (!screen) return;
  for (size_t i = 1; i < screen->childCount(); ++i) {
    engine::SceneObject* child = screen->GetChild(i);
    if (engine::IndexFromName(child) && child->button && !child->button->interactable) engine().scene.Destroy(*child);
  }
}

engine::Sequence MinigamesContoller::memoryMinigameTimer() {
  co_await engine::Wait{1.0f};
  MinigameRun* run = CurrentRun();
  if (!run) {
    StopAllCoroutines();
    CompletedJob();
    co_return;
  }
  run->timeToFail -= 1;
  SetText(run->timeToFailText, MinigameTime(run->timeToFail));
  if (run->timeToFailSlider && run->timeToFailSlider->image && run->timeToFailFirstly > 0) {
    run->timeToFailSlider->image->fillAmount =
        static_cast<float>(run->timeToFail) / static_cast<float>(run->timeToFailFirstly);
  }
  if (run->timeToFail <= 0) {
    // The spawner stops with the clock.
    StopAllCoroutines();
    CompletedJob();
    co_return;
  }
  StartCoroutine(memoryMinigameTimer());
}

void MinigamesContoller::CompletedJob() {
  RemoveCollectedStars();
  showAdButton();
  PlayerData& p = playerDataList->playerData.at(0);
  if (bettercollect.nowPlaying) {
    PayRun(bettercollect, 0, kStarGems, kStarCooldownSeconds, p.cooldownMinigame0);
  } else if (collectFromSafe.nowPlaying) {
    PayRun(collectFromSafe, 1, kSafeGems, kSafeCooldownSeconds, p.cooldownMinigame1);
  }
  countPlayedMinigames += 1;
  if (countPlayedMinigames >= kRunsPerInterstitial) {
    showInterstitial();
    countPlayedMinigames = 0;
  }
  updateValues();
}

void MinigamesContoller::PayRun(MinigameRun& run, int32_t id, int32_t gemsPerPoint, int32_t cooldownSeconds,
                                int32_t& cooldown) {
  using parts::MinigameResult;
  run.nowPlaying = false;
  runEnded(id);
  const int64_t gems = static_cast<int64_t>(run.points) * gemsPerPoint;
  SetShown(minigamesResult, true);
  // A run that won nothing is not praised.
  SetShown(engine::ChildAt(minigamesResult, MinigameResult::praise), gems > 0);
  SetShown(engine::ChildAt(minigamesResult, MinigameResult::nothingWon), gems == 0);
  SetText(engine::ChildAt(minigamesResult, parts::MinigameMessage::label),
          Phrase(kGemsWonPhrase) + " " + std::to_string(gems));
  PlayerData& p = playerDataList->playerData.at(0);
  const RecordPurse before = RecordPurse::Of(p);
  SaturatingAdd(p.gems, gems);
  if (p.gems != before.gems) {
    playerDataList->ledger().Append(PurseChange(LedgerKind::Reward, kLedgerSubjects[id], before, p));
  }
  cooldown = cooldownSeconds;
}

void MinigamesContoller::UpdateMinigamePanel() {
  CloseBoostDialogWhenReady();
  if (!minigamesPanel || !minigamesPanel->activeSelf() || !playerDataList || playerDataList->playerData.empty()) return;
  const PlayerData& p = playerDataList->playerData.at(0);
  const int32_t cooldowns[] = {p.cooldownMinigame0, p.cooldownMinigame1};
  const engine::ObjectRef labels[] = {minigame0PanelText, minigame1PanelText};
  for (size_t i = 0; i < 2; ++i) {
    SetShown(engine::ChildAt(ChildOf(minigamesContent, i), parts::MinigameHubButton::badge), cooldowns[i] >= 0);
    if (cooldowns[i] >= 0) SetText(labels[i], MinigameTime(cooldowns[i]));
  }
}

}  // namespace zark
