#pragma once

#include "engine/component/Need.h"

// The children of Controller's bound buttons that its code reaches by
// position, declared once for the code and the scene check alike.
namespace zark::parts {

using engine::Part;
using engine::Widget;

// The community button's tick, shown once its reward is taken.
struct CommunityButton {
  static inline const Part tick{{3}, Widget::None, "reward tick"};
};

// A settings toggle: its "off" image and its "on" image.
struct SettingsToggle {
  static inline const Part off{{0}, Widget::Image, "off image"};
  static inline const Part on{{1}, Widget::Image, "on image"};
};

}  // namespace zark::parts
