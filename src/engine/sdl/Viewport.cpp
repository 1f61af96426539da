/*
 * Fits the reference layout into the renderer's output once, in the constructor, then converts
 * points both ways from the stored scale, offset and window-to-pixel ratios.
 */
#include "engine/sdl/Viewport.h"

#include <algorithm>

namespace zark::engine::sdl {

Viewport::Viewport(int outputWidth, int outputHeight, int windowWidth, int windowHeight)
    : outputWidth_(std::max(outputWidth, 1)), outputHeight_(std::max(outputHeight, 1)) {
  // The smaller ratio wins so that both sides fit: an output of 1920x1200 gives scale 1 and bars
  // of 60 pixels above and below.
  scale_ = std::min(outputWidth_ / kReferenceWidth, outputHeight_ / kReferenceHeight);
  area_.w = kReferenceWidth * scale_;
  area_.h = kReferenceHeight * scale_;
  area_.x = (outputWidth_ - area_.w) * 0.5f;
  area_.y = (outputHeight_ - area_.h) * 0.5f;
  pixelsPerWindowX_ = static_cast<float>(outputWidth_) / std::max(windowWidth, 1);
  pixelsPerWindowY_ = static_cast<float>(outputHeight_) / std::max(windowHeight, 1);
}

FRect Viewport::ToPixels(const FRect& r) const {
  return {area_.x + r.x * scale_, area_.y + r.y * scale_, r.w * scale_, r.h * scale_};
}

bool Viewport::WindowToReference(float wx, float wy, float& rx, float& ry) const {
  float px = wx * pixelsPerWindowX_;
  float py = wy * pixelsPerWindowY_;
  rx = (px - area_.x) / scale_;
  ry = (py - area_.y) / scale_;
  // rx and ry are set for a point on a bar too, and lie outside the layout's range there.
  return rx >= 0.0f && ry >= 0.0f && rx < kReferenceWidth && ry < kReferenceHeight;
}

}  // namespace zark::engine::sdl
