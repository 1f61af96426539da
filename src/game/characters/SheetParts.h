#pragma once

#include "engine/component/Need.h"

// The children of the character sheet's widgets that its code reaches by
// position; the Needs of DescriptionCharacterManager's fields name the same parts.
namespace zark::parts {

// The gadget and star-power slots: the lock mark and the "earned/all" count.
struct SheetSlot {
  static inline const engine::Part lock{{1}, engine::Widget::None, "lock mark"};
  static inline const engine::Part count{{2}, engine::Widget::Text, "count label"};
};

// One pip of a stat row; a row has five.
struct StatPips {
  static constexpr size_t kCount = 5;
  static inline const engine::Part pip{{}, engine::Widget::None, "stat pip"};
};

// The power-point bar's fill image.
struct PowerPointsBar {
  static inline const engine::Part fill{{1, 0}, engine::Widget::Image, "fill image"};
};

// The upgrade button's coin cost.
struct UpgradeButton {
  static inline const engine::Part cost{{1}, engine::Widget::Text, "cost label"};
};

// A card of the skin chooser (the card's own image is its highlight); the
// chooser fills it, the sheet marks the one worn.
struct SkinCard {
  static inline const engine::Part picture{{1}, engine::Widget::Image, "skin picture"};
  static inline const engine::Part name{{2}, engine::Widget::Text, "skin name"};
  static inline const engine::Part currency{{3}, engine::Widget::Image, "currency"};
  static inline const engine::Part price{{4}, engine::Widget::Text, "price"};
  static inline const engine::Part worn{{5}, engine::Widget::None, "worn mark"};
};

}  // namespace zark::parts
