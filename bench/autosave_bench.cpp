// What saving soon after every change costs the frame loop: one save after a
// change on its own, and a game second of a burst of changes (Open 10 on mega
// boxes, a star run of the first minigame) on the headless game. The burst's
// counters give the saves written in that second, the milliseconds its save
// frames took beyond the frames without one, and the slowest save frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "StartedSession.h"
#include "app/Session.h"
#include "engine/storage/Files.h"
#include "game/Game.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerData.h"
#include "game/state/PlayerDataList.h"

namespace zark {
namespace {

namespace fs = std::filesystem;
using Seconds = std::chrono::duration<double>;

// A save after a change: encode, read back, keep the previous save as a generation, write with fsync.
void BM_SaveAfterAChange(benchmark::State& state) {
  bench::SaveFixture fixture(40);
  for (auto _ : state) {
    ++fixture.list().playerData.at(0).coins;
    benchmark::DoNotOptimize(fixture.list().SaveData());
  }
}
BENCHMARK(BM_SaveAfterAChange)->Unit(benchmark::kMicrosecond);

// The worst burst: a real change every frame for a game second, saved as the frame loop saves.
void BM_ChangeEveryFrameForASecond(benchmark::State& state) {
  bench::SaveFixture fixture(40);
  PlayerDataList& list = fixture.list();
  list.Awake();
  const int frames = static_cast<int>(1.0 / engine::Engine::kFrameSeconds);
  for (auto _ : state) {
    for (int frame = 0; frame < frames; ++frame) {
      ++list.playerData.at(0).coins;
      list.RecordChanged();
      list.engine().RunFrame(engine::Engine::kFrameSeconds);
    }
  }
}
BENCHMARK(BM_ChangeEveryFrameForASecond)->Unit(benchmark::kMillisecond);

void Press(app::Session& session, const char* path) {
  auto& scene = session.engine().scene;
  if (auto* button = scene.Find(path)) scene.Click(*button);
}

void OpenTenMegaBoxes(app::Session& session) {
  session.game().record().gems = 100000;
  auto& scene = session.engine().scene;
  scene.Invoke("PanelsController", "ChangePanel", {"OpenShop", nullptr});
  session.engine().Advance(0.1);
  Press(session, "Canvas/ShopPanel/Boxes/MegaBox/OpenTen");
  Press(session, "Canvas/confirmationPanel/Dialog/Yes");
}

void StartStarRun(app::Session& session) {
  session.game().controller().internetIsConnected = true;
  session.game().record().cooldownMinigame0 = -1;
  session.engine().scene.Invoke("PanelsController", "ChangePanel", {"OpenMinigamesPanel", nullptr});
  session.engine().scene.Invoke("MinigamesContoller", "InitializeMinigame", {"0", nullptr});
}

// The star run's stars, all collected as they show.
void CollectStars(app::Session& session) {
  auto& scene = session.engine().scene;
  engine::SceneObject* run = scene.Find("Canvas/minigame0");
  if (!run) return;
  std::vector<engine::SceneObject*> stars;
  for (const auto& child : run->children()) {
    if (child->button && child->activeInHierarchy() && !child->name.empty() && std::isdigit(child->name[0])) {
      stars.push_back(child.get());
    }
  }
  for (auto* star : stars) scene.Click(*star);
}

struct Burst {
  const char* name;
  std::function<void(app::Session&)> start;
  std::function<void(app::Session&)> everyFrame;
  std::function<void(app::Session&)> finish;
};

const Burst kBursts[] = {
    {"open ten", OpenTenMegaBoxes, [](app::Session&) {},
     [](app::Session& session) { Press(session, "Canvas/DropCasePanel/TenSummary"); }},
    {"star run", StartStarRun, CollectStars, [](app::Session&) {}},
};

void BM_BurstSecond(benchmark::State& state) {
  const Burst& burst = kBursts[state.range(0)];
  state.SetLabel(burst.name);
  const fs::path dir = fs::temp_directory_path() / ("zarkbox-autosave-bench-" + std::to_string(std::rand()));
  auto session = bench::StartedSession(dir.string());
  if (!session) return state.SkipWithError("the game could not be opened");
  const std::string save = session->game().playerDataList().SavePath();

  const int frames = static_cast<int>(1.0 / engine::Engine::kFrameSeconds);
  double saves = 0, savingMs = 0, worstMs = 0;
  const int32_t boxesBefore = session->game().record().openedMegaCases;
  for (auto _ : state) {
    burst.start(*session);
    std::vector<double> plain, saving;
    auto written = fs::last_write_time(save);
    for (int frame = 0; frame < frames; ++frame) {
      burst.everyFrame(*session);
      const auto begin = std::chrono::steady_clock::now();
      session->engine().RunFrame(engine::Engine::kFrameSeconds);
      const double ms = Seconds(std::chrono::steady_clock::now() - begin).count() * 1000;
      state.PauseTiming();
      const auto now = fs::last_write_time(save);
      (now != written ? saving : plain).push_back(ms);
      written = now;
      state.ResumeTiming();
    }
    std::sort(plain.begin(), plain.end());
    const double usual = plain.empty() ? 0 : plain[plain.size() / 2];
    saves += static_cast<double>(saving.size());
    for (double ms : saving) {
      savingMs += ms - usual;
      worstMs = std::max(worstMs, ms);
    }
    state.PauseTiming();
    session->engine().Advance(60.0);  // the burst over, its reveal or run ended
    burst.finish(*session);
    session->engine().Advance(1.0);
    state.ResumeTiming();
  }
  const auto seconds = static_cast<double>(state.iterations());
  state.counters["megaBoxesOpened"] = session->game().record().openedMegaCases - boxesBefore;
  state.counters["savesPerSecond"] = saves / seconds;
  state.counters["savingMsPerSecond"] = savingMs / seconds;
  state.counters["worstSaveFrameMs"] = worstMs;
  session.reset();
  std::error_code ignored;
  fs::remove_all(dir, ignored);
}
BENCHMARK(BM_BurstSecond)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"openTen0_starRun1"})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zark
