#pragma once

#include "engine/sdl/Geometry.h"

namespace zark::engine::sdl {

// Where the 1920x1080 reference layout lands in a window: scaled to fit and
// centred, with bars on the sides that do not match the aspect ratio.
// Pixel coordinates are those of the renderer's output (high-DPI aware);
// window coordinates are those of mouse events.
class Viewport {
 public:
  Viewport() = default;
  Viewport(int outputWidth, int outputHeight, int windowWidth, int windowHeight);

  float scale() const { return scale_; }  // pixels per reference unit
  FRect pixelArea() const { return area_; }
  int outputWidth() const { return outputWidth_; }
  int outputHeight() const { return outputHeight_; }

  FRect ToPixels(const FRect& reference) const;
  // A point of the window (mouse coordinates) in reference units; false
  // when it falls on a bar.
  bool WindowToReference(float wx, float wy, float& rx, float& ry) const;

 private:
  int outputWidth_ = 0;
  int outputHeight_ = 0;
  float scale_ = 1.0f;
  float pixelsPerWindowX_ = 1.0f;
  float pixelsPerWindowY_ = 1.0f;
  FRect area_;
};

}  // namespace zark::engine::sdl
