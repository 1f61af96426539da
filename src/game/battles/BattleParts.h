#pragma once

#include "engine/component/Need.h"

// The children of the battle screens that BattleManager reaches by position,
// declared once for the code and the scene check alike.
namespace zark::parts {

using engine::Below;
using engine::Part;
using engine::Widget;

// The result panel: its two boards, under the frame.
struct BattleResults {
  static inline const Part survivalBoard{{0, 0, 0, 0}, Widget::None, "survival board"};
  static inline const Part teamBoard{{0, 0, 0, 1}, Widget::None, "team board"};
};

// A board: the header, the list of player slots and, on the team board, the
// list of opponent slots.
struct BattleBoard {
  static inline const Part typeName{{0, 0}, Widget::Text, "type name"};
  static inline const Part typeIcon{{0, 1}, Widget::Image, "type icon"};
  static inline const Part title{{0, 2}, Widget::Text, "result title"};
  static inline const Part change{{0, 3}, Widget::Text, "trophy change"};
  static inline const Part slots{{1}, Widget::None, "player slots"};
  static inline const Part opponents{{2}, Widget::None, "opponent slots"};
};

// One player's slot on a board.
struct PlayerSlot {
  static inline const Part icon{{0, 0, 0}, Widget::Image, "character icon"};
  static inline const Part levelCaption{{0, 1, 0}, Widget::Text, "level caption"};
  static inline const Part level{{0, 1, 1}, Widget::Text, "level number"};
  static inline const Part trophies{{0, 2, 1}, Widget::Text, "trophies number"};
  static inline const Part nick{{1}, Widget::Text, "nickname"};
  static inline const Part best{{2}, Widget::None, "best-player marker"};
};

}  // namespace zark::parts
