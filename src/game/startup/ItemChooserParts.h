#pragma once

#include <string>
#include <vector>

#include "engine/component/Need.h"
#include "game/characters/SheetParts.h"  // the slots share the sheet's slot layout

// The children of the item chooser's content that Controller reaches by
// position; the Need of the panels' ItemsContent field lists the same parts.
namespace zark::parts {

// One item cell (its own image is the highlight): the item picture, on it the
// carried mark and the lock overlay, which holds a faded picture of the item.
struct ItemCell {
  static inline const engine::Part picture{{0}, engine::Widget::Image, "item picture"};
  static inline const engine::Part carried{{0, 0}, engine::Widget::None, "carried mark"};
  static inline const engine::Part lockOverlay{{0, 1}, engine::Widget::None, "lock overlay"};
  static inline const engine::Part lockedPicture{{0, 1, 0}, engine::Widget::Image, "picture under the lock"};
};

struct ItemChooser {
  static constexpr size_t kCells = 2;  // a character has at most two items of a kind
  static inline const engine::Part picture{{1}, engine::Widget::Image, "character picture"};
  static inline const engine::Part gadgetsHeading{{2, 0}, engine::Widget::None, "gadgets heading"};
  static inline const engine::Part starPowersHeading{{2, 1}, engine::Widget::None, "star-powers heading"};
  static inline const engine::Part name{{2, 4}, engine::Widget::Text, "item name"};
  static inline const engine::Part description{{2, 5}, engine::Widget::Text, "item description"};
  static inline const engine::Part gadgetSlot{{4}, engine::Widget::Image, "gadget slot"};
  static inline const engine::Part starPowerSlot{{5}, engine::Widget::Image, "star-power slot"};

  // Item cell `i` (named "0", "1" after its item).
  static engine::Part Cell(size_t i) {
    return {{2, 2 + i}, engine::Widget::Image | engine::Widget::Button, "item cell " + std::to_string(i)};
  }

  // `inner` of the object at `outer`, as one part from the content.
  static engine::Part Within(const engine::Part& outer, const engine::Part& inner) {
    std::vector<size_t> at = outer.at;
    at.insert(at.end(), inner.at.begin(), inner.at.end());
    return {std::move(at), inner.widgets, outer.role + " " + inner.role};
  }

  // Everything above, for the scene check.
  static std::vector<engine::Part> All() {
    std::vector<engine::Part> all{picture, gadgetsHeading, starPowersHeading, name, description};
    for (size_t i = 0; i < kCells; ++i) {
      all.push_back(Cell(i));
      for (const auto* part :
           {&ItemCell::picture, &ItemCell::carried, &ItemCell::lockOverlay, &ItemCell::lockedPicture}) {
        all.push_back(Within(Cell(i), *part));
      }
    }
    for (const auto* slot : {&gadgetSlot, &starPowerSlot}) {
      all.push_back(*slot);
      all.push_back(Within(*slot, SheetSlot::lock));
      all.push_back(Within(*slot, SheetSlot::count));
    }
    return all;
  }
};

}  // namespace zark::parts
