#pragma once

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
  engine::SceneObject* CardObject = nullptr;
  engine::SceneObject* Coin = nullptr;
  engine::SceneObject* CoinAmount = nullptr;
  engine::SceneObject* PowerPoints = nullptr;
  engine::SceneObject* PowerPointsIcon = nullptr;
  engine::SceneObject* PowerPointsAmount = nullptr;
  engine::SceneObject* GadgetOrStarPower = nullptr;
  engine::SceneObject* GadgetOrStarPowerIcon = nullptr;
  engine::SceneObject* GadgetOrStarPowerItem = nullptr;
  engine::SceneObject* CharacterDropped = nullptr;
  engine::SceneObject* CharacterDroppedIcon = nullptr;
  engine::SceneObject* CharacterDroppedName = nullptr;

  // The parts of `card`; the first missing part's path in `missing`.
  static SummaryCard Of(engine::SceneObject& card, std::optional<std::string>& missing);
  void Hide();
};

}  // namespace zark::classic
