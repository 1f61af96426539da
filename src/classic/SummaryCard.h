#pragma once

#include "engine/scene/ObjectRef.h"

#include <optional>
#include <string>

namespace zark::engine {
class SceneObject;
}

namespace zark::classic {

// One card of a box's summary, found by the names of the authored card's
// parts: "Coin" (Amount), "PowerPoints" (Icon, Amount), "GadgetOrStarPower"
// (Icon, Item) and "CharacterDropped" (Icon, Name). Each kind's holder is
// shown for the item the card stands for.
struct SummaryCard {
  engine::ObjectRef CardObject;
  engine::ObjectRef Coin;
  engine::ObjectRef CoinAmount;
  engine::ObjectRef PowerPoints;
  engine::ObjectRef PowerPointsIcon;
  engine::ObjectRef PowerPointsAmount;
  engine::ObjectRef GadgetOrStarPower;
  engine::ObjectRef GadgetOrStarPowerIcon;
  engine::ObjectRef GadgetOrStarPowerItem;
  engine::ObjectRef CharacterDropped;
  engine::ObjectRef CharacterDroppedIcon;
  engine::ObjectRef CharacterDroppedName;

  // The parts of `card`; the first missing part's path in `missing`.
  static SummaryCard Of(engine::SceneObject& card, std::optional<std::string>& missing);
  void Hide();
};

}  // namespace zark::classic
