#pragma once

#include "art/Canvas.h"
#include "art/character/Look.h"

namespace zark::art {

inline const Rgba kInk = {0.165f, 0.133f, 0.22f, 1};  // the outline colour of every drawing

// A whole character in the 256 x 256 design space, mapped by `frame`.
void PaintCharacter(Canvas& canvas, const Frame& frame, const Look& look);

// A square picture of `size` pixels: the whole character (skin pictures).
Canvas CharacterPicture(const Look& look, int size);
// A round badge of the character's face (trophy-road previews, profile icons).
Canvas FacePicture(const Look& look, int size);
// A round badge of head and shoulders (lists and the battle board).
Canvas SmallPicture(const Look& look, int size);

}  // namespace zark::art
