#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "game/startup/RecordSetup.h"
#include "game/state/PlayerDataList.h"
#include "game/state/SaveCodec.h"

namespace zark {
namespace {

// A played-looking record of 40 characters: a few items owned, trophies,
// waiting trophy-road stages.
PlayerData FortyCharacterRecord() {
  PlayerData p;
  p.coins = 123456;
  p.gems = 789;
  p.account_nick = "BENCH PLAYER";
  p.nowZarkPassProgress = 12.34f;
  for (int i = 0; i < 40; ++i) {
    CharacterDB c;
    c.DBName = "character" + std::to_string(i);
    c.rarity_ = static_cast<rarity>(i % 7);
    c.indexInStructure = i / 7;
    c.countTrophy = 37 * i;
    c.nowStrength = 1 + i % 11;
    c.earnedGadget = {i % 2 == 0, false};
    c.earnedSP = {i % 3 == 0, false};
    c.earnedSkin = {true, false, i % 5 == 0};
    c.earned = i % 4 != 3;
    p.characterDB_.push_back(c);
  }
  p.receivedTrophyStage.assign(85, false);
  p.receivedZarkPassStageFree.assign(74, true);
  p.receivedZarkPassStageCommercial.assign(74, false);
  p.canReceiveTrophyRoadStage = {3, 9, 14};
  return p;
}

class SaveFixture {
 public:
  SaveFixture() : folder_(MakeFolder()), engine_(engine::DataFolder{folder_, ""}, backend_) {
    engine_.log.SetEchoToStderr(false);
    auto& object = engine_.scene.root().AddChild(std::make_unique<engine::SceneObject>("GameManager"));
    list_ = static_cast<PlayerDataList*>(
        &engine_.scene.AddComponent(object, "PlayerDataList", std::make_unique<PlayerDataList>()));
    list_->playerData.push_back(FortyCharacterRecord());
  }
  ~SaveFixture() { std::filesystem::remove_all(folder_); }
  PlayerDataList& list() { return *list_; }

 private:
  static std::string MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zarkbox-bench-XXXXXX").string();
    return std::string(mkdtemp(pattern.data())) + "/";
  }
  std::string folder_;
  engine::HeadlessBackend backend_;
  engine::Engine engine_;
  PlayerDataList* list_ = nullptr;
};

// Encode, read back, back up the previous file, write atomically with fsync.
void BM_SaveData(benchmark::State& state) {
  SaveFixture fixture;
  for (auto _ : state) benchmark::DoNotOptimize(fixture.list().SaveData());
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMicrosecond);

void BM_GetData(benchmark::State& state) {
  SaveFixture fixture;
  fixture.list().SaveData();
  for (auto _ : state) {
    fixture.list().playerData.clear();
    benchmark::DoNotOptimize(fixture.list().GetData());
  }
}
BENCHMARK(BM_GetData)->Unit(benchmark::kMicrosecond);

void BM_EncodeSave(benchmark::State& state) {
  std::vector<PlayerData> records = {FortyCharacterRecord()};
  for (auto _ : state) benchmark::DoNotOptimize(EncodeSave(records));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * EncodeSave(records).size()));
}
BENCHMARK(BM_EncodeSave)->Unit(benchmark::kMicrosecond);

void BM_DecodeSave(benchmark::State& state) {
  std::string text = EncodeSave({FortyCharacterRecord()});
  for (auto _ : state) benchmark::DoNotOptimize(DecodeSave(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DecodeSave)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zark
