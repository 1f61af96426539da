#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/catalogue/Enumerations.h"

namespace zark {

// The levels from which boxes give an earned character gadgets and star
// powers; the item chooser keeps its slots locked below them.
inline constexpr int kGadgetDropLevel = 8;
inline constexpr int kStarPowerDropLevel = 9;

// One character's part of the player record. Field order is the key order
// of its JSON object in the save file.
struct CharacterDB {
  using rarity = zark::rarity;

  int32_t countTrophy = 0;
  int32_t nowGadget = -1;  // index into the entry's gadgets, -1 = none
  int32_t nowSP = -1;      // index into the entry's star powers, -1 = none
  int32_t nowEquipment0 = -1;
  int32_t nowEquipment1 = -1;
  int32_t nowStrength = 1;  // power level 1-11
  int32_t rank = 0;         // 0-34
  int32_t nowPowerPoints = 0;
  int32_t nowSkin = 0;
  int32_t indexInStructure = 0;  // index in its catalogue group
  std::string DBName;            // the catalogue entry's dbName: the character's identity
  rarity rarity_ = rarity::Common;
  std::vector<bool> earnedSP;
  std::vector<bool> earnedGadget;
  std::vector<bool> earnedSkin;
  bool earned = false;
  bool nowInZarkPass = false;

  friend bool operator==(const CharacterDB&, const CharacterDB&) = default;
};

}  // namespace zark
