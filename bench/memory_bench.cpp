// Peak resident memory of a windowed run (1920x1080, offscreen, the
// renderer SDL picks there) that opens every panel in turn, a few frames
// each, then buys and taps through a mega box. The peak is the process's
// high-water mark (VmHWM), so this program runs this one benchmark alone.
#include <benchmark/benchmark.h>

#include "OffscreenWindow.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Session.h"
#include "game/Game.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerData.h"

namespace {

using namespace zark;
namespace fs = std::filesystem;

// A line of /proc/self/status in megabytes ("VmHWM", "VmRSS").
double StatusMegabytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
  }
  return 0.0;
}

// Each panel opened from where the one before left the screen.
const char* const kPanelCommands[] = {
    "OpenWay",
    "CloseWay",
    "OpenShop",
    "CloseShop",
    "OpenCharactersPanel",
    "OpenDescriptionCharacter",
    "OpenSkins",
    "CloseSkins",
    "BackDescriptionCharacter",
    "CloseCharactersPanel",
    "OpenZarkPass",
    "OpenBuyZarkPass",
    "CloseBuyZarkPass",
    "CloseZarkPass",
    "OpenProfile",
    "OpenChangePlayerIco",
    "CloseChangePlayerIco",
    "OpenChangeNickName",
    "CloseChangeNickName",
    "OpenChangeColorName",
    "CloseChangeColorName",
    "CloseProfile",
    "OpenChooseMinigame",
    "CloseChooseMinigame",
    "OpenBonuses",
    "CloseBonuses",
    "OpenSettingsPanel",
    "OpenLanguagesPanel",
    "CloseSettingsPanel",
    "OpenMinigamesPanel",
    "CloseMinigamesPanel",
};

void Frames(app::Session& session, int count) {
  for (int i = 0; i < count; ++i) {
    session.engine().RunFrame(engine::Engine::kFrameSeconds);
    session.window()->Present();
  }
}

void BM_PeakMemoryOverEveryPanel(benchmark::State& state) {
  const engine::sdl::WindowOptions window = bench::OffscreenFullHd();
  for (auto _ : state) {
    const fs::path dir = fs::temp_directory_path() / ("zarkbox-memory-bench-" + std::to_string(std::rand()));
    {
      auto session = app::Session::Open({dir.string(), ZARKBOX_BENCH_CONTENT_DIR, 1, window});
      if (!session) return state.SkipWithError("the game could not be opened");
      session->engine().log.SetEchoToStderr(false);
      session->platform().systemLanguage = [] { return std::string("English"); };
      session->game().Start();
      session->engine().Advance(1.0);
      Frames(*session, 3);
      state.counters["startMB"] = StatusMegabytes("VmRSS");
      for (const char* command : kPanelCommands) {
        session->engine().scene.Invoke("PanelsController", "ChangePanel", {std::string(command), nullptr});
        session->engine().Advance(0.5);
        Frames(*session, 3);
      }
      session->game().record().gems = 100000;
      session->engine().scene.Invoke("CaseDropManager", "MegaCaseDrop", {std::string(), nullptr});
      for (int tap = 0; tap < 40; ++tap) {
        Frames(*session, 3);
        session->engine().Advance(5.0);
        session->engine().scene.Invoke("CaseDropManager", "NextDrop", {std::string(), nullptr});
      }
      Frames(*session, 3);
      state.counters["endMB"] = StatusMegabytes("VmRSS");
      state.SetLabel(bench::RendererName(session->window()->window().renderer()));
    }
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }
  state.counters["peakMB"] = StatusMegabytes("VmHWM");
}
BENCHMARK(BM_PeakMemoryOverEveryPanel)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
