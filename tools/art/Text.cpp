/*
 * Rasterises text with SDL_ttf and blends it into a canvas in a chosen colour. The constructor
 * tests that the library and the font file can be used and keeps the answer in `ok_`; Centred
 * draws nothing when it is false or the text is empty. Centred opens and closes the font on each
 * call, so no handle outlives it.
 */
#include "art/Text.h"

#include <SDL_ttf.h>

namespace zark::art {

TextPainter::TextPainter(const std::string& fontFile) : fontFile_(fontFile) {
  ok_ = TTF_WasInit() > 0 || TTF_Init() == 0;
  if (ok_) {
    TTF_Font* probe = TTF_OpenFont(fontFile_.c_str(), 12);
    ok_ = probe != nullptr;
    if (probe) TTF_CloseFont(probe);
  }
}

TextPainter::~TextPainter() {
  if (TTF_WasInit() > 0) TTF_Quit();
}

namespace {

// Blends a rendered glyph run (ARGB surface) into the canvas.
void Blit(Canvas& canvas, SDL_Surface* rendered, int left, int top, Rgba colour) {
  // RGBA32 stores the bytes in R, G, B, A order on any CPU, so `row[x * 4 + 3]` below is the
  // alpha, used as coverage.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  if (!s) return;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    for (int x = 0; x < s->w; ++x) canvas.BlendPixel(left + x, top + y, colour, row[x * 4 + 3] / 255.0f);
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
}

}  // namespace

void TextPainter::Centred(Canvas& canvas, const std::string& text, float x, float y, int size, Rgba colour,
                          Rgba outline, int outlineWidth) const {
  if (!ok_ || text.empty()) return;
  TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), size);
  if (!font) return;
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  const SDL_Color white = {255, 255, 255, 255};
  SDL_Surface* fill = TTF_RenderUTF8_Blended(font, text.c_str(), white);
  if (fill) {
    int left = static_cast<int>(std::lround(x - fill->w / 2.0f)),
        top = static_cast<int>(std::lround(y - fill->h / 2.0f));
    if (outlineWidth > 0) {
      TTF_SetFontOutline(font, outlineWidth);
      if (SDL_Surface* edge = TTF_RenderUTF8_Blended(font, text.c_str(), white)) {
        // The outlined run is larger by `outlineWidth` on each side: with a fill at (80, 40) and
        // width 2 it starts at (78, 38). It goes on first so that the fill covers it.
        Blit(canvas, edge, left - outlineWidth, top - outlineWidth, outline);
        SDL_FreeSurface(edge);
      }
      TTF_SetFontOutline(font, 0);
    }
    Blit(canvas, fill, left, top, colour);
    SDL_FreeSurface(fill);
  }
  TTF_CloseFont(font);
}

}  // namespace zark::art
