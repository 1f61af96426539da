#pragma once

#include <functional>
#include <map>
#include <string>

#include "art/Canvas.h"

namespace zark::art {

// The colours of one character in one skin.
struct Palette {
  Rgba body;     // skin, fur, stone or metal
  Rgba belly;    // the lighter front, snout and inner ears
  Rgba accent;   // headgear, props, glowing parts
  Rgba detail;   // pupils, horns, small trims
  Rgba outfit;   // clothes over the lower body
  Rgba pattern;  // spots, stripes and the like
};

// Where a body type puts the face, the top of the head, the hands and the
// feet, in the 256 x 256 design space of a character picture.
struct Anchors {
  Shape body;
  Vec2 face;       // centre between the eyes
  float eyeGap;    // half the distance between the eyes
  float eyeScale;  // 1 for ordinary eyes
  float top;       // y of the top of the head
  float headHalf;  // half-width of the head at the ears
  Vec2 leftHand, rightHand;
  float feetY;    // y of the soles; 0 for a body without feet
  float feetGap;  // half the distance between the feet
};

// What every part draws with.
struct PartContext {
  Canvas& canvas;
  Frame frame;
  const Palette& palette;
  const Anchors& at;
  Rgba ink;  // outline colour

  // A filled, outlined part with a soft top-lit shading of `colour`.
  void Inked(const Shape& shape, Rgba colour, float outline = 4) const;
  void Flat(const Shape& shape, Rgba colour) const { canvas.Fill(frame, shape, colour); }
  void Painted(const Shape& shape, const Paint& paint, float opacity = 1) const {
    canvas.Fill(frame, shape, paint, opacity);
  }
};

using PartPainter = std::function<void(const PartContext&)>;
using PartTable = std::map<std::string, PartPainter>;

// The parts of each kind, by the names that looks use.
const std::map<std::string, std::function<Anchors()>>& BodyTypes();
const PartTable& EyeStyles();
const PartTable& MouthStyles();
const PartTable& Features();
const PartTable& EarStyles();
const PartTable& Headgear();
const PartTable& Props();         // held in the right hand
const PartTable& OffhandProps();  // held in the left hand
const PartTable& BackItems();
const PartTable& Patterns();
const PartTable& Outfits();
// Pieces that some body types carry, drawn behind the body and over it.
const PartTable& BodyBackdrops();
const PartTable& BodyOverlays();

// Top-lit shading for a part of `colour` that spans y0 to y1.
Paint Shaded(Rgba colour, float y0, float y1);

}  // namespace zark::art
