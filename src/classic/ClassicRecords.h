#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "engine/scene/ObjectRef.h"

namespace zark::engine {
class SceneObject;
}

namespace zark::classic {

// The classic screen's groups; a group's number is also its rarity.
enum class Rare : int32_t {
  TrophyRoad = 0,
  Rare = 1,
  SuperRare = 2,
  Epic = 3,
  Mythic = 4,
  Legendary = 5,
  Chromatic = 6
};
constexpr int kGroupCount = 7;

// Roles of the classic data (their order differs from the main game's).
enum class TypeZarker : int32_t { Tank = 0, Destroyer = 1, Support = 2, Hybrid = 3, Killer = 4 };
constexpr int kRoleCount = 5;

// The parts of a collection card that change when its character joins the collection.
struct ForZarker {
  std::vector<engine::ObjectRef> Unlocked;  // shown once the character is in the collection
  std::vector<engine::ObjectRef> Other;     // element 0 is hidden when the card is loaded
  engine::ObjectRef BlackPanel;             // the locked-card cover
};

// A character's numbers; only LVL (gates gadget and star-power drops) and Rank are read.
struct StarPowerTable {
  int32_t AllStarPoints = 0;
  int32_t MyStarPoints = 0;
  int32_t NeedToUp = 0;
  int32_t LVL = 1;
  int32_t CupCount = 0;
  int32_t NeedToCupUpdate = 0;
  int32_t Rank = 1;
  int32_t Attack = 0;
  int32_t Defence = 0;
  int32_t Practic = 0;
};

struct StarPower {
  std::string NameGadget;
  std::string Description;
  std::string PowerImage;
  bool Unlocked = false;
};

struct Gadget {
  std::string NameGadget;
  std::string Description;
  std::string GadgetImage;
  bool Unlocked = false;
};

// One character of the classic collection, the same for every group.
struct Character {
  std::string NameZarker;
  engine::ObjectRef CardZarker;
  std::string ZarkerImage;  // large picture
  std::string SmallIcon;
  bool Unlocked = false;
  bool CardLoaded = false;
  ForZarker ZarkerCardSettings;
  StarPowerTable InfoTable;
  std::vector<StarPower> starPowers;
  std::vector<Gadget> gadgets;
  std::string DescriptionZarker;
  TypeZarker Role = TypeZarker::Tank;
};

// Items rolled by the classic drop engine; `index` is a position in group `rare_`.
struct Zarker {
  int index = 0;
  Rare rare_ = Rare::TrophyRoad;
};
struct MoneyStruct {
  int Count = 0;
};
struct PowerPointsStruct {
  int index = 0;
  int count = 0;  // the amount
  Rare rare_ = Rare::TrophyRoad;
};
// `count` is the item's position in the character's starPowers or gadgets.
struct StarPowerStruct {
  int index = 0;
  int count = 0;
  Rare rare_ = Rare::TrophyRoad;
};
struct GadgetStruct {
  int index = 0;
  int count = 0;
  Rare rare_ = Rare::TrophyRoad;
};

}  // namespace zark::classic
