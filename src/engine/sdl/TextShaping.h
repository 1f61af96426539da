#pragma once

#include <SDL2/SDL_ttf.h>

#include <string>
#include <vector>

#include "engine/scene/Widgets.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/ScriptRuns.h"

namespace zark::engine::sdl {

// Lays a label out in lines at one pixel size: each word in the faces,
// scripts and directions it holds, broken into lines where the label
// wraps, each line read in its own order when drawn.
class TextShaper {
 public:
  struct Piece {
    std::string text;
    Color color;
    float units = 0.0f;  // font size in the label's units
    int pixels = 0;
    int width = 0;
    int face = 0;  // in the font library's chain
    Reading reading = Reading::Either;
    std::string script = "Zyyy";
  };
  struct Line {
    std::vector<Piece> pieces;
    int width = 0;
    int ascent = 0;
    int height = 0;
  };
  struct Shaped {
    std::vector<Line> lines;
    int width = 0;
    int height = 0;
    bool brokeAWord = false;
    float shrink = 1.0f;
    bool rightToLeft = false;  // the paragraph's direction
  };

  explicit TextShaper(FontLibrary& fonts);

  // Shapes the label at `pixelsPerUnit` pixels per font unit, its lines
  // broken as they would be at `breakScale` (0: the drawn size). A word too
  // wide for the label shrinks the whole label a little (to 70% at most)
  // before it is broken between letters.
  Shaped Shape(const Text& text, const Gradient* gradient, float pixelsPerUnit, float wrapWidth, float breakScale);
  // The piece's face at its size, told the piece's direction and script.
  TTF_Font* FontFor(const Piece& piece, int outline = 0);
  FontLibrary& fonts() { return fonts_; }

 private:
  Shaped ShapeAtSize(const Text& text, float pixelsPerUnit, float wrapWidth, float shrink);
  // Keeps the label's first maxLines lines, the last one ending in an
  // ellipsis inside `wrapWidth` pixels (0: as long as it was).
  void CutToLines(Shaped& shaped, const Text& text, float wrapWidth);
  // The same lines at another size.
  void Rescale(Shaped& shaped, const Text& text, float pixelsPerUnit);
  void LineMetrics(Line& line, int emptyPixels);
  int PieceWidth(const Piece& piece);

  FontLibrary& fonts_;
};

// The dark rim of a light label, in pixels; 0 for a dark one.
int RimPixels(const Text& text, const Gradient* gradient, float pixelsPerUnit);

}  // namespace zark::engine::sdl
