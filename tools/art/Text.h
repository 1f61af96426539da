#pragma once

#include <string>

#include "art/Canvas.h"

namespace zark::art {

// Draws text with a TrueType font (SDL2_ttf); used for the digits of rank
// badges and the labels of the contact sheet.
class TextPainter {
 public:
  explicit TextPainter(const std::string& fontFile);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  bool ok() const { return ok_; }
  // Draws `text` centred on (x, y) pixels with a pixel height of `size`;
  // an outline of `outlineWidth` pixels in `outline` when it is above 0.
  void Centred(Canvas& canvas, const std::string& text, float x, float y, int size, Rgba colour, Rgba outline = {},
               int outlineWidth = 0) const;

 private:
  std::string fontFile_;
  bool ok_ = false;
};

}  // namespace zark::art
