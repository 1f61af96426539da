#pragma once

#include "engine/component/Need.h"

// The children of the "Open 10" screens that TenBoxOpening reaches by
// position; the Needs of its fields name the same parts.
namespace zark::parts {

// An "Open 10" button: its label, and a gem shown beside the price of ten
// when the player lacks it.
struct OpenTenButton {
  static inline const engine::Part label{{0}, engine::Widget::Text, "label"};
  static inline const engine::Part gem{{1}, engine::Widget::Image, "gem"};
};

// One of the ten boxes under their summary: a button with the box's picture
// and its number.
struct TenBoxEntry {
  static inline const engine::Part button{{}, engine::Widget::Button, "button"};
  static inline const engine::Part picture{{0}, engine::Widget::Image, "box picture"};
  static inline const engine::Part number{{1}, engine::Widget::Text, "number"};
};

}  // namespace zark::parts
