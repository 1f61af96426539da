#pragma once

#include "engine/sdl/PointerInput.h"

namespace zark::app {

// The game's keyboard: Esc presses the open level's back or close button
// (the odds sheet's too), or else skips a box's reveal to its summary;
// Enter and Space the box panel's tap that reveals the next item.
engine::sdl::KeyBindings GameKeyBindings();

}  // namespace zark::app
