#pragma once

#include "engine/component/Need.h"

// A summary card of the box's reveal, one per slot (CaseDropManager.cards):
// one view per kind of item, each shown as such an item is revealed. The Need
// of the cards field names the same parts.
namespace zark::parts {

struct SummaryCard {
  using Part = engine::Part;
  using Widget = engine::Widget;
  static inline const Part coins{{0}, Widget::None, "coins view"};
  static inline const Part coinCount{{0, 0, 1}, Widget::Text, "coin count"};
  static inline const Part powerPoints{{1}, Widget::None, "power points view"};
  static inline const Part powerPointsCharacter{{1, 0, 0}, Widget::Image, "power points' character"};
  static inline const Part powerPointsCount{{1, 1}, Widget::Text, "power points count"};
  static inline const Part item{{2}, Widget::None, "gadget or star power view"};
  static inline const Part itemCharacter{{2, 0, 0, 0}, Widget::Image, "item's character"};
  static inline const Part itemIcon{{2, 0, 1, 0}, Widget::Image, "item icon"};
  static inline const Part character{{3}, Widget::None, "character view"};
  static inline const Part characterPicture{{3, 0, 0, 0}, Widget::Image, "character picture"};
  static inline const Part characterName{{3, 0, 1, 0}, Widget::Text, "character name"};
  // A box's character is always one the player did not have: the card says so,
  // which matters most where the ten boxes skip its reveal.
  static inline const Part characterNew{{3, 1, 0}, Widget::Text, "new character mark"};
};

}  // namespace zark::parts
