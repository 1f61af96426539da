#pragma once

#include "engine/component/Need.h"

// The children of the house-ad screen that its code reaches by position.
namespace zark::parts {

using engine::Part;
using engine::Widget;

struct AdScreenPanel {
  static inline const Part picture{{0}, Widget::Image | Widget::Button, "ad picture"};
  static inline const Part headline{{1}, Widget::Text, "ad headline"};
  static inline const Part subject{{2}, Widget::Text, "ad subject"};
  static inline const Part countdown{{3}, Widget::Text, "ad countdown"};
  static inline const Part close{{4}, Widget::Button, "ad close control"};
};

}  // namespace zark::parts
