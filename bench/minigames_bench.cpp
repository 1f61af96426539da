// Frame time and memory of the star minigame after many runs in a row, none
// of whose stars were collected (the stars stay from run to run): a frame
// is the engine's step, the layout, the painting and the present, at
// 1920x1080 in an offscreen window. The counters give the stars on the
// screen and the resident memory before and after the runs.
#include <benchmark/benchmark.h>

#include "OffscreenWindow.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Session.h"
#include "game/Game.h"
#include "game/minigames/MinigamesContoller.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerData.h"

namespace {

using namespace zark;
namespace fs = std::filesystem;

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Starts a star run the way the hub's button does, with a connection.
void StartStarRun(app::Session& session) {
  session.game().controller().internetIsConnected = true;
  session.game().record().cooldownMinigame0 = -1;
  session.engine().scene.Invoke("MinigamesContoller", "InitializeMinigame", {"0", nullptr});
}

void BM_StarRunFrameAfterRuns(benchmark::State& state) {
  const engine::sdl::WindowOptions window = bench::OffscreenFullHd();
  const fs::path dir = fs::temp_directory_path() / ("zarkbox-minigames-bench-" + std::to_string(std::rand()));
  auto session = app::Session::Open({dir.string(), ZARKBOX_BENCH_CONTENT_DIR, 1, window});
  if (!session) return state.SkipWithError("the game could not be opened");
  session->engine().log.SetEchoToStderr(false);
  session->platform().systemLanguage = [] { return std::string("English"); };
  session->game().Start();
  session->engine().scene.Invoke("PanelsController", "ChangePanel", {"OpenMinigamesPanel", nullptr});
  session->engine().Advance(0.1);

  const double before = ResidentMegabytes();
  for (int64_t run = 0; run < state.range(0); ++run) {
    StartStarRun(*session);
    session->engine().Advance(46.0);  // longer than any run
  }
  const double after = ResidentMegabytes();
  StartStarRun(*session);
  session->engine().Advance(5.0);

  auto& minigames = *session->engine().scene.Get<MinigamesContoller>();
  session->window()->Present();
  for (auto _ : state) {
    session->engine().RunFrame(engine::Engine::kFrameSeconds);
    session->window()->Present();
  }
  state.counters["screenObjects"] = static_cast<double>(minigames.bettercollect.memoryPanel->childCount());
  state.counters["rssBeforeMB"] = before;
  state.counters["rssAfterMB"] = after;
  session.reset();
  std::error_code ignored;
  fs::remove_all(dir, ignored);
}
BENCHMARK(BM_StarRunFrameAfterRuns)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
