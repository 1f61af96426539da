#pragma once

#include "engine/scene/SceneObject.h"

namespace zark {

// A settings toggle: child 0 is its "off" image, child 1 its "on" image. The
// one not in force is left white and all but transparent (alpha 1/255).
void ShowToggle(engine::SceneObject* toggle, bool on);

}  // namespace zark
