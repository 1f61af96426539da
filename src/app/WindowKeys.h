#pragma once

#include "engine/sdl/PointerInput.h"

namespace zark::app {

// The game's keyboard: Esc presses the open panel's back or close button,
// Enter and Space the box panel's tap that reveals the next item.
engine::sdl::KeyBindings GameKeyBindings();

}  // namespace zark::app
