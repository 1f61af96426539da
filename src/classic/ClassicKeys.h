#pragma once

#include "engine/sdl/PointerInput.h"

namespace zark::classic {

// The classic screen's keyboard: Esc presses the open panel's way back,
// Enter and Space the reveal's tap.
engine::sdl::KeyBindings ClassicKeyBindings();

}  // namespace zark::classic
