#pragma once

#include "engine/scene/SceneObject.h"

namespace zark {

// A settings toggle (its parts in parts::SettingsToggle): the image not in
// force is left white and all but transparent (alpha 1/255).
void ShowToggle(engine::SceneObject* toggle, bool on);

}  // namespace zark
