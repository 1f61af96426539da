#pragma once

#include "engine/component/Need.h"

// The survival entry of the battle-type chooser, named "SHOWDOWN": the solo
// and duo entries it opens, reached by position by the chooser and by the
// dimming layer alike.
namespace zark::parts {

struct SurvivalEntry {
  static constexpr const char* kName = "SHOWDOWN";
  // Where the entry sits in the chooser's content.
  static inline const engine::Part inContent{{1, 0}, engine::Widget::Button, "survival entry"};
  static inline const engine::Part solo{{0, 1}, engine::Widget::Button, "solo entry"};
  static inline const engine::Part duo{{0, 2}, engine::Widget::Button, "duo entry"};
};

}  // namespace zark::parts
