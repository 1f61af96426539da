#pragma once

#include "engine/component/Need.h"

// The children of the leaderboard screen that its code reaches by position.
namespace zark::parts {

using engine::Part;
using engine::Widget;

// A board's column: its heading, its best score and the date of it, and the
// list of its kept scores.
struct LeaderboardColumn {
  static inline const Part heading{{0}, Widget::Text, "board heading"};
  static inline const Part best{{1}, Widget::Text, "best score"};
  static inline const Part bestDate{{2}, Widget::Text, "date of the best score"};
  static inline const Part scores{{3}, Widget::None, "kept scores"};
};

// A row of the kept scores: the score and the date it was first reached.
struct LeaderboardRow {
  static inline const Part score{{0}, Widget::Text, "reported score"};
  static inline const Part date{{1}, Widget::Text, "date of the report"};
};

struct LeaderboardPanel {
  static inline const Part trophies{{2}, Widget::None, "total-trophies column"};
  static inline const Part megaBoxes{{3}, Widget::None, "opened-mega-boxes column"};
  static inline const Part close{{4}, Widget::Button, "close control"};
};

}  // namespace zark::parts
