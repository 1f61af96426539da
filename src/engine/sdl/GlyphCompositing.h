#pragma once

#include <SDL2/SDL.h>

#include "engine/scene/Widgets.h"
#include "engine/sdl/TextShaping.h"

namespace zark::engine::sdl {

// The shaped label's glyphs drawn into one picture, straight-alpha ARGB8888:
// its colours (or the gradient) and, for a light label, a dark rim and a
// drop shadow. nullptr for an empty label, without a font, or when no
// picture can be made; the caller frees it.
SDL_Surface* CompositeText(TextShaper& shaper, const TextShaper::Shaped& shaped, const Text& text,
                           const Gradient* gradient, float pixelsPerUnit);

}  // namespace zark::engine::sdl
