// How saving, loading and the head-up refresh grow with the size of the
// record: 34, 340 and 3,400 characters. Each reports the fitted complexity
// beside its times, so one run shows whether a job grows linearly with the
// characters (the save and the load, whose text holds every one) or not at
// all (the head-up refresh, which reads only the selected character).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "SaveFixture.h"
#include "StartedSession.h"
#include "app/Session.h"
#include "game/Game.h"
#include "game/hud/ValuesManager.h"
#include "game/state/PlayerDataList.h"

namespace zark {
namespace {

namespace fs = std::filesystem;

using bench::PlayedCharacter;
using bench::SaveFixture;

void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(34)->Arg(340)->Arg(3400)->ArgName("characters")->Unit(benchmark::kMicrosecond);
}

void BM_SaveGrowth(benchmark::State& state) {
  SaveFixture fixture(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(fixture.list().SaveData());
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveGrowth)->Apply(Sizes)->Complexity();

void BM_LoadGrowth(benchmark::State& state) {
  SaveFixture fixture(state.range(0));
  fixture.list().SaveData();
  for (auto _ : state) {
    fixture.list().playerData.clear();
    benchmark::DoNotOptimize(fixture.list().GetData());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadGrowth)->Apply(Sizes)->Complexity();

// The real game, headless, started, its record grown to `characters` (the
// ones past the catalogue's own are never selected, as a record from a
// larger catalogue would hold them), then the head-up display refreshed
// the way a return to the main screen does.
void BM_HeadUpRefreshGrowth(benchmark::State& state) {
  const fs::path dir = bench::TemporaryFolder();
  {
    auto session = bench::StartedSession(dir.string());
    if (!session) return state.SkipWithError("the game could not be opened");
    auto& characters = session->game().record().characterDB_;
    for (auto i = static_cast<int>(characters.size()); i < state.range(0); ++i) {
      characters.push_back(PlayedCharacter(i));
    }
    auto& hud = *session->engine().scene.Get<ValuesManager>();
    const size_t logged = session->engine().log.Lines().size();
    hud.UpdatePlayer();
    if (session->engine().log.Lines().size() != logged) {
      return state.SkipWithError(session->engine().log.Lines().back().c_str());
    }
    for (auto _ : state) {
      hud.UpdateValues();
      hud.UpdatePlayer();
    }
    state.counters["recordCharacters"] = static_cast<double>(characters.size());
  }
  std::error_code ignored;
  fs::remove_all(dir, ignored);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_HeadUpRefreshGrowth)->Apply(Sizes)->Complexity();

}  // namespace
}  // namespace zark
