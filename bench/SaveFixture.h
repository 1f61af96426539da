#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "game/state/PlayerDataList.h"

namespace zark::bench {

// The i-th character of a played-looking record.
inline CharacterDB PlayedCharacter(int i) {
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
  return c;
}

// A played-looking record of `characters` characters: a few items owned,
// trophies, waiting trophy-road stages.
inline PlayerData PlayedRecord(int64_t characters) {
  PlayerData p;
  p.coins = 123456;
  p.gems = 789;
  p.account_nick = "BENCH PLAYER";
  p.nowZarkPassProgress = 12.34f;
  for (int i = 0; i < characters; ++i) p.characterDB_.push_back(PlayedCharacter(i));
  p.receivedTrophyStage.assign(85, false);
  p.receivedZarkPassStageFree.assign(74, true);
  p.receivedZarkPassStageCommercial.assign(74, false);
  p.canReceiveTrophyRoadStage = {3, 9, 14};
  return p;
}

// A fresh temporary folder, ending with '/'.
inline std::string TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zarkbox-bench-XXXXXX").string();
  return std::string(mkdtemp(pattern.data())) + "/";
}

// The save component alone on a headless engine, over a played record, in a
// folder of its own.
class SaveFixture {
 public:
  explicit SaveFixture(int64_t characters)
      : folder_(TemporaryFolder()), engine_(engine::DataFolder{folder_, ""}, backend_) {
    engine_.log.SetEchoToStderr(false);
    auto& object = engine_.scene.root().AddChild(std::make_unique<engine::SceneObject>("GameManager"));
    list_ = static_cast<PlayerDataList*>(
        &engine_.scene.AddComponent(object, "PlayerDataList", std::make_unique<PlayerDataList>()));
    list_->playerData.push_back(PlayedRecord(characters));
  }
  ~SaveFixture() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  SaveFixture(const SaveFixture&) = delete;
  SaveFixture& operator=(const SaveFixture&) = delete;
  PlayerDataList& list() { return *list_; }

 private:
  std::string folder_;
  engine::HeadlessBackend backend_;
  engine::Engine engine_;
  PlayerDataList* list_ = nullptr;
};

}  // namespace zark::bench
