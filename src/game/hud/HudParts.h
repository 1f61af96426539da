#pragma once

#include "engine/component/Need.h"

// The children of the top bar's displays that its code reaches by position;
// the Needs of ValuesManager's fields name the same parts.
namespace zark::parts {

// The pass button: its tinted picture and the badge counting waiting rewards.
struct PassButton {
  static inline const engine::Part tint{{3}, engine::Widget::Image, "tinted image"};
  static inline const engine::Part badge{{4}, engine::Widget::None, "badge"};
  static inline const engine::Part waitingCount{{4, 0}, engine::Widget::Text, "badge count"};
};

// The trophy-road preview: the picture of the waiting reward.
struct TrophyRoadPreview {
  static inline const engine::Part reward{{0}, engine::Widget::Image, "reward image"};
};

}  // namespace zark::parts
