#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/state/CharacterDB.h"

namespace zark {

// The player's whole persistent state. Field order is the key order of the
// record's JSON object in the save file; the defaults are the constructor's
// zero values (the first record of a new player is set up at start-up).
struct PlayerData {
  int32_t coins = 0;
  int32_t gems = 0;
  int32_t starPoints = 0;
  int32_t trophy = 0;
  int32_t nowSelectedCharacterID_database = 0;  // position in characterDB_
  int32_t selectedCharRarity = 0;               // catalogue group of the selected character
  int32_t selectedCharIdInStructure = 0;        // its index in that group
  int32_t characterIcoID = 0;
  int32_t selectedBattleType = 0;
  int32_t trophyRoadNowStage = 0;
  int32_t nowZarkPassLVL = 0;
  int32_t zarkPassCanReceiveCount = 0;
  int32_t cooldownMinigame0 = 0;  // seconds
  int32_t cooldownMinigame1 = 0;  // seconds
  float mainPool = 0.0f;
  float rarePool = 0.0f;
  float ultraRarePool = 0.0f;
  float epicPool = 0.0f;
  float mythicalPool = 0.0f;
  float legendaryPool = 0.0f;
  float starPowerPool = 0.0f;
  float gadgetPool = 0.0f;
  float nowZarkPassProgress = 0.0f;  // in pass levels
  float maxZarkPassProgress = 0.0f;
  std::string account_nick;
  bool buyedZarkPass = false;
  bool vkRewardReceived = false;
  bool sounds = false;
  bool music = false;
  bool rateUsRewardReceived = false;
  engine::Color account_color_nick;
  int32_t openedSmallCases = 0;
  int32_t openedBigCases = 0;
  int32_t openedMegaCases = 0;
  int32_t maxTrophy = 0;
  std::vector<CharacterDB> characterDB_;
  std::vector<bool> receivedTrophyStage;
  std::vector<bool> receivedZarkPassStageFree;
  std::vector<bool> receivedZarkPassStageCommercial;
  std::vector<int32_t> canReceiveTrophyRoadStage;

  friend bool operator==(const PlayerData&, const PlayerData&) = default;
};

}  // namespace zark
