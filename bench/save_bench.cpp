/*
 * Times saving and loading at two levels: the list's SaveData and GetData on a fixture, and
 * EncodeSave and DecodeSave on text in memory. All four are given the same count of 40, so the gap
 * between the levels shows what is spent outside the codec.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "SaveFixture.h"
#include "game/startup/RecordSetup.h"
#include "game/state/PlayerDataList.h"
#include "game/state/SaveCodec.h"

namespace zark {
namespace {

constexpr int64_t kCharacters = 40;
using bench::PlayedRecord;
using bench::SaveFixture;

// Encode, read back, back up the previous file, write atomically with fsync.
void BM_SaveData(benchmark::State& state) {
  SaveFixture fixture(kCharacters);
  for (auto _ : state) benchmark::DoNotOptimize(fixture.list().SaveData());
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMicrosecond);

void BM_GetData(benchmark::State& state) {
  SaveFixture fixture(kCharacters);
  // One save before the timed loop gives GetData a file to read.
  fixture.list().SaveData();
  for (auto _ : state) {
    // Emptied on each pass so that no load starts with the records of the one before; this
    // clearing is inside the timing.
    fixture.list().playerData.clear();
    benchmark::DoNotOptimize(fixture.list().GetData());
  }
}
BENCHMARK(BM_GetData)->Unit(benchmark::kMicrosecond);

void BM_EncodeSave(benchmark::State& state) {
  std::vector<PlayerData> records = {PlayedRecord(kCharacters)};
  for (auto _ : state) benchmark::DoNotOptimize(EncodeSave(records));
  // The records do not change, so one more encoding after the loop gives the size each iteration
  // produced.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * EncodeSave(records).size()));
}
BENCHMARK(BM_EncodeSave)->Unit(benchmark::kMicrosecond);

void BM_DecodeSave(benchmark::State& state) {
  std::string text = EncodeSave({PlayedRecord(kCharacters)});
  for (auto _ : state) benchmark::DoNotOptimize(DecodeSave(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DecodeSave)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zark
