#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/catalogue/Enumerations.h"

namespace zark {

// Pictures and sound clips are named by their path under content/.
using Picture = std::string;
using SoundClip = std::string;

struct Skins {
  std::string name;  // translated
  typeMoney typeMoney_ = typeMoney::coins;
  int32_t cost = 0;
  Picture skinIco;
};

struct Gadgets {
  std::string nameGadget;         // translated
  std::string descriptionGadget;  // translated
  Picture icoGadget;
};

struct StarPower {
  std::string nameStarPower;         // translated
  std::string descriptionStarPower;  // translated
  Picture icoStarPower;
};

// One character of the catalogue.
struct ZarkerInfo {
  std::string name;         // translated
  std::string description;  // translated
  std::string dbName;       // identity; never translated
  Picture smallIco;
  Picture zarkerFaceIco;
  std::vector<SoundClip> onStartSound;
  bool zarkPassReward = false;  // a pass reward: never dropped from boxes
  std::vector<Skins> skins;     // skin 0 is the default
  std::vector<Gadgets> gadgets;
  std::vector<StarPower> starPower;
  typeZarker typeZarker_ = typeZarker::Destroyer;
  int32_t attack = 0;
  int32_t defence = 0;
  int32_t practice = 0;
  std::string nameSuper;  // translated
};

// One catalogue group; its index is its rarity value.
struct ZarkersDB {
  rarity zarkerRarity_ = rarity::Common;
  std::vector<ZarkerInfo> zarkerInfo_;
};

struct zarkerRanksSettings {
  int32_t trophyRequired = 0;  // character trophies at which this rank is reached
  Picture icoRank;
};

struct ZarkerPowerPointsDB {
  int32_t powerPointsRequired = 0;  // power points needed to reach this level
  int32_t needMoney = 0;            // coins paid to reach it
};

struct RarityZarkersDB {
  std::string name;  // translated
  engine::Color rarityColor;
  Picture rarityBG;
  Picture characterPanelDescriptionBG;
};

// One reward of the trophy road or of a pass lane.
struct TrophyRoadItems {
  TypeValues type_ = TypeValues::Coins;
  int32_t idCharacter = 0;  // Zarker rewards
  int32_t count = 0;        // Coins, Gems, PowerPoints
};

struct MapsDatabase {
  std::string nameGameMode;
  std::string countPlayers;         // translated
  std::string descriptionGameMode;  // translated
  typeGameMode typeGameMode_{};
  Picture imageGameMode;
};

struct battlesTypes {
  std::string nameBattleType;  // translated
  Picture icoBattleType;
  int32_t maxPlayers = 6;  // 6 team battle, 10 survival
};

}  // namespace zark
