#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/state/DroppedItemDB.h"

namespace zark {

// The kind of box being opened.
enum class BoxType : int32_t { SmallBox = 0, BigBox = 1, MegaBox = 2 };

// The box-opening state the roll works on: the chance table (thresholds on
// 0..1,000,000, -1 when off), the locked-rarity flags and counts, and the
// per-box lists.
struct DropRollState {
  static constexpr int32_t kLegendaryChance = 1138;
  static constexpr int32_t kMythicChance = 2573;
  static constexpr int32_t kEpicChance = 5641;
  static constexpr int32_t kStarPowerChance = 10730;
  static constexpr int32_t kSuperRareChance = 12470;
  static constexpr int32_t kGadgetChance = 21033;
  static constexpr int32_t kRareChance = 27662;
  static constexpr int32_t kScale = 1000000;  // draws are 0..kScale inclusive

  int32_t LegendaryChance = kLegendaryChance;
  int32_t MificChance = kMythicChance;
  int32_t EpicChance = kEpicChance;
  int32_t StarPowerChance = kStarPowerChance;
  int32_t SuperRareChance = kSuperRareChance;
  int32_t GadgetChance = kGadgetChance;
  int32_t RareChance = kRareChance;

  bool hasLockedRare = false;
  bool hasLockedSuperRare = false;
  bool hasLockedEpic = false;
  bool hasLockedMythic = false;
  bool hasLockedLegendary = false;
  std::array<int32_t, 7> countLockedZarkers{};  // by rarity value 0-6

  bool Lock = false;  // the roll gives power points only
  BoxType boxType = BoxType::SmallBox;
  std::vector<int32_t> zarkersNowDroppedIDS;  // record positions rolled in this reveal sequence
  std::vector<DroppedItemDB> historyDroppedPowerPoints;
  std::vector<DroppedItemDB> droppedItems;
};

}  // namespace zark
