#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "game/boxes/BoxOdds.h"
#include "game/boxes/CollectionForecast.h"
#include "game/boxes/DropRoller.h"
#include "game/catalogue/CatalogueLoader.h"
#include "game/startup/RecordSetup.h"

namespace zark {
namespace {

// The real catalogue with a collection in mid-game: a third of the
// characters earned, at levels spread from 1 to 11.
struct Collection {
  Collection() {
    auto problems = LoadCatalogue(ZARKBOX_BENCH_CONTENT_DIR, catalogue);
    if (!problems.empty()) throw std::runtime_error(problems[0]);
    record = CreateFirstRecord(catalogue);
    for (size_t p = 0; p < record.characterDB_.size(); p += 3) {
      record.characterDB_[p].earned = true;
      record.characterDB_[p].nowStrength = 1 + static_cast<int>(p % 11);
    }
  }
  Catalogue catalogue;
  PlayerData record;
};

// Box openings per second, roll only (no reveal): each box starts from the
// same collection.
void BM_OpenBox(benchmark::State& state) {
  static const Collection collection;
  const auto kind = static_cast<BoxType>(state.range(0));
  PlayerData record = collection.record;
  DropRollState rolls;
  engine::Random random(1);
  DropRoller roller(rolls, record, collection.catalogue, random);
  for (auto _ : state) {
    record = collection.record;
    rolls.zarkersNowDroppedIDS.clear();
    roller.ResetForBox();
    benchmark::DoNotOptimize(roller.FillSlots(kind));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OpenBox)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"small0_big1_mega2"});

// One roll of a box slot, beside the random draws it makes alone.
void BM_DropSystem(benchmark::State& state) {
  static const Collection collection;
  PlayerData record = collection.record;
  DropRollState rolls;
  engine::Random random(2);
  DropRoller roller(rolls, record, collection.catalogue, random);
  roller.ResetForBox();
  for (auto _ : state) {
    rolls.droppedItems.clear();
    rolls.historyDroppedPowerPoints.clear();
    rolls.zarkersNowDroppedIDS.clear();
    roller.DropSystem();
    benchmark::DoNotOptimize(rolls.droppedItems.data());
  }
}
BENCHMARK(BM_DropSystem);

void BM_RandomDrawsOfARoll(benchmark::State& state) {
  engine::Random random(3);
  for (auto _ : state) {
    // A typical roll draws a, b, a candidate and an amount.
    benchmark::DoNotOptimize(random.Range(0, 1000001));
    benchmark::DoNotOptimize(random.Range(0, 1000001));
    benchmark::DoNotOptimize(random.Range(0, 12));
    benchmark::DoNotOptimize(random.Range(4, 16));
  }
}
BENCHMARK(BM_RandomDrawsOfARoll);

// The collection forecast the odds panel shows, for a first record, for
// one with every other character earned, and for that one with some of
// them upgraded far enough for star powers and gadgets to come, by box kind.
PlayerData FirstOrHalf(const Catalogue& catalogue, int64_t stage) {
  PlayerData record = CreateFirstRecord(catalogue);
  if (stage == 0) return record;
  for (size_t p = 0; p < record.characterDB_.size(); p += 2) {
    CharacterDB& c = record.characterDB_[p];
    c.earned = true;
    // Levels 9 and 8 open star powers and gadgets to boxes.
    if (stage == 2 && p < 26) c.nowStrength = p < 14 ? 9 : 8;
  }
  return record;
}

void BM_CollectionForecast(benchmark::State& state) {
  static const Collection collection;
  const PlayerData record = FirstOrHalf(collection.catalogue, state.range(1));
  const ForecastStart start = ForecastStartOf(record, collection.catalogue);
  const auto kind = static_cast<BoxType>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ForecastCollection(kind, start));
}
BENCHMARK(BM_CollectionForecast)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->ArgNames({"small0_big1_mega2", "first0_half1_items2"})
    ->Unit(benchmark::kMillisecond);

// What the odds panel works out each time it opens once the collection's
// forecast is known: the odds of every box kind (the one looked at and the
// two shown beside it), the forecast's start and the cache.
void BM_OddsPanelOpening(benchmark::State& state) {
  static const Collection collection;
  const PlayerData record = FirstOrHalf(collection.catalogue, state.range(1));
  const auto kind = static_cast<BoxType>(state.range(0));
  ForecastCache cache;
  cache.Of(kind, ForecastStartOf(record, collection.catalogue));
  for (auto _ : state) {
    for (BoxType each : {BoxType::SmallBox, BoxType::BigBox, BoxType::MegaBox}) {
      benchmark::DoNotOptimize(ComputeBoxOdds(each, record, collection.catalogue));
    }
    benchmark::DoNotOptimize(cache.Of(kind, ForecastStartOf(record, collection.catalogue)).expectedBoxes);
  }
}
BENCHMARK(BM_OddsPanelOpening)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->ArgNames({"small0_big1_mega2", "first0_half1_items2"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zark
