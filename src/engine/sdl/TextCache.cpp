/*
 * Turns labels into textures and keeps them by a string key. Get looks a block up and, on a miss,
 * has Shape break the text into lines and Rasterise draw them; Measure shapes in the same way but
 * keeps only sizes, in a map of its own. Shaping splits rich text into pieces of one style, face,
 * script and direction, and their widths drive the line breaks. Both lookups stamp entries with
 * the frame counter, which EndFrame advances and uses to choose what to drop, so it has to run
 * once per frame, after drawing.
 */
#include "engine/sdl/TextCache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/sdl/RichText.h"

namespace zark::engine::sdl {

namespace {

// Longest side of a label's surface before the shadow adds its rows; BlendOver clips whatever runs
// past it.
constexpr int kMaxTextPixels = 4096;

// A word, a run of spaces, or a line break: the places a line may break
// are between them.
struct Unit {
  enum Kind { Word, Space, Break } kind;
  std::vector<size_t> pieces;  // indexes into the shaped pieces
};

// True for the second and later bytes of a UTF-8 character, which look like 10xxxxxx: 0xA9 is one,
// 0xC3 is not.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Brightness as the eye weighs it, from 0 to 1 for channels in that range: pure green gives 0.72,
// pure blue only 0.07.
float Luminance(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// `src` drawn over `dst` at (x, y), both straight-alpha ARGB8888.
void BlendOver(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
  for (int sy = 0; sy < src->h; ++sy) {
    int dy = y + sy;
    // Rows and columns outside `dst` are skipped, so a caller may place glyphs partly or wholly
    // off the surface.
    if (dy < 0 || dy >= dst->h) continue;
    auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + sy * src->pitch);
    auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + dy * dst->pitch);
    for (int sx = 0; sx < src->w; ++sx) {
      int dx = x + sx;
      if (dx < 0 || dx >= dst->w) continue;
      uint32_t sp = s[sx];
      uint32_t sa = sp >> 24;
      if (sa == 0) continue;
      uint32_t dp = d[dx];
      uint32_t da = dp >> 24;
      // An opaque source or an empty destination needs no mixing, so the pixel is copied as it is.
      if (sa == 255 || da == 0) {
        d[dx] = sp;
        continue;
      }
      float fa = sa / 255.0f;
      float fd = da / 255.0f * (1.0f - fa);
      // The colours are divided by `out` again because the result is straight alpha too. It can't
      // be 0, as `sa` is above 0 here. Alpha 128 over alpha 128 gives 0.502 + 0.250 = 0.752,
      // stored as 192.
      float out = fa + fd;
      auto channel = [&](int shift) {
        float c = (((sp >> shift) & 0xFF) * fa + ((dp >> shift) & 0xFF) * fd) / out;
        return static_cast<uint32_t>(std::lround(c)) << shift;
      };
      d[dx] = (static_cast<uint32_t>(std::lround(out * 255.0f)) << 24) | channel(16) | channel(8) | channel(0);
    }
  }
}

// The gradient is the fill's colour, whatever colour the label has: a
// coloured label under a tinting gradient could end up dark on its own card.
void ApplyGradient(SDL_Surface* s, const Gradient& g) {
  for (int y = 0; y < s->h; ++y) {
    // Runs from 0 on the top row to 1 on the bottom one; a surface of a single row takes the top
    // colour instead of dividing by zero.
    float t = s->h > 1 ? static_cast<float>(y) / (s->h - 1) : 0.0f;
    float r = g.top.r + (g.bottom.r - g.top.r) * t;
    float gr = g.top.g + (g.bottom.g - g.top.g) * t;
    float b = g.top.b + (g.bottom.b - g.top.b) * t;
    float a = g.top.a + (g.bottom.a - g.top.a) * t;
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      uint32_t p = row[x];
      auto mul = [](uint32_t v, float f) { return static_cast<uint32_t>(std::lround(std::clamp(v * f, 0.0f, 255.0f))); };
      // Only the alpha of the drawn glyph survives, scaled by the gradient's own, so the letter
      // shapes and their smooth edges stay.
      row[x] = (mul(p >> 24, a) << 24) | (mul(255, r) << 16) | (mul(255, gr) << 8) | mul(255, b);
    }
  }
}

// A soft drop shadow under light labels keeps them readable on any picture.
SDL_Surface* WithShadow(SDL_Surface* text, int offset) {
  // Returns a new surface, `offset` rows taller, and leaves `text` to the caller, who still has a
  // usable block when this fails.
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, text->w, text->h + offset, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, 0);
  for (int y = 0; y < text->h; ++y) {
    auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(text->pixels) + y * text->pitch);
    auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + (y + offset) * out->pitch);
    // The shadow has the label's shape at 110/255 of its alpha, so an opaque pixel casts one of
    // alpha 110.
    for (int x = 0; x < text->w; ++x) d[x] = ((s[x] >> 24) * 110 / 255) << 24 | 0x0A0A18;
  }
  BlendOver(out, text, 0, 0);
  return out;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts, size_t budgetBytes)
    : renderer_(renderer), fonts_(fonts), budget_(budgetBytes) {}

TextCache::~TextCache() {
  // SDL_DestroyRenderer frees its textures as well, so the cache has to be destroyed before the
  // renderer.
  for (auto& [key, block] : blocks_) {
    if (block.texture) SDL_DestroyTexture(block.texture);
  }
}

std::string TextCache::Key(const Text& text, const Gradient* gradient, float pixelsPerUnit, float wrapWidth,
                           float breakScale) {
  std::string key = text.text;
  // A control character parts the text from the numbers, so a label ending in digits does not run
  // into them.
  key += '\x1f';
  auto add = [&key](float v) {
    // Numbers are kept in hundredths, so values that differ by less than that can share a block: a
    // size of 30 pixels is written as "3000,".
    key += std::to_string(std::lround(v * 100.0f));
    key += ',';
  };
  add(text.color.r), add(text.color.g), add(text.color.b), add(text.color.a);
  add(text.fontSize * pixelsPerUnit);
  add(breakScale);
  // A label that doesn't wrap gets -1 here whatever its width, so a change of width alone does not
  // lay it out again.
  add(text.wrap ? std::floor(wrapWidth) : -1.0f);
  add(static_cast<float>(text.maxLines));
  key += text.alignment;
  if (gradient) {
    key += "|g";
    for (const Color& c : {gradient->top, gradient->bottom}) add(c.r), add(c.g), add(c.b), add(c.a);
  }
  return key;
}

TTF_Font* TextCache::FontFor(const Piece& piece, int outline) {
  TTF_Font* font = fonts_.AtSize(piece.pixels, outline, piece.face);
  if (font) {
    // Direction and script are settings that stay on the font object, so they are set at each
    // fetch, before measuring as well as before drawing. A piece that reads either way is shaped
    // left to right.
    TTF_SetFontDirection(font, piece.reading == Reading::RightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, piece.script.c_str());
  }
  return font;
}

int TextCache::PieceWidth(const Piece& piece) {
  TTF_Font* font = FontFor(piece);
  int w = 0;
  int h = 0;
  if (font && !piece.text.empty()) TTF_SizeUTF8(font, piece.text.c_str(), &w, &h);
  // Some faces are drawn scaled; the same factor is applied in Rasterise, so measured and drawn
  // widths agree. Without a font, or for empty text, the width is 0.
  return static_cast<int>(std::lround(w * fonts_.Scale(piece.face, piece.pixels)));
}

TextCache::Shaped TextCache::Shape(const Text& text, const Gradient* gradient, float pixelsPerUnit, float wrapWidth,
                                   float breakScale) {
  // Lines are broken at `breakScale` and only then resized. A wrap width of 300 pixels at 1.5
  // pixels per unit becomes 200 at a break scale of 1; a light label of size 32 has a rim of 2
  // there, which leaves 196.
  if (breakScale <= 0.0f) breakScale = pixelsPerUnit;
  // The rim stays inside the label's width.
  float wrap = wrapWidth * breakScale / pixelsPerUnit - 2.0f * Rim(text, gradient, breakScale);
  Shaped shaped = ShapeAtSize(text, breakScale, wrap, 1.0f);
  auto tooMany = [&] { return text.maxLines > 0 && shaped.lines.size() > static_cast<size_t>(text.maxLines); };
  // Each try shapes the label anew, 8% smaller than the last. A broken word is retried at 0.92,
  // 0.85, 0.78 and 0.72, then stays broken; too many lines go on shrinking to 0.51 before
  // CutToLines drops the rest.
  for (float shrink = 0.92f; (shaped.brokeAWord && shrink > 0.69f) || (tooMany() && shrink > 0.49f);
       shrink *= 0.92f) {
    shaped = ShapeAtSize(text, breakScale, wrap, shrink);
  }
  if (tooMany()) CutToLines(shaped, text, text.wrap ? wrap : 0.0f);
  // This comes last because the cut above measures against `wrap`, which is in pixels at the break
  // scale.
  if (breakScale != pixelsPerUnit) Rescale(shaped, text, pixelsPerUnit);
  return shaped;
}

void TextCache::CutToLines(Shaped& shaped, const Text& text, float wrapWidth) {
  // The caller has checked that there are more lines than maxLines and that maxLines is above 0,
  // so this only shortens the list and back() exists.
  shaped.lines.resize(static_cast<size_t>(text.maxLines));
  Line& last = shaped.lines.back();
  if (last.pieces.empty()) return;
  // Copying the last piece gives the ellipsis its colour and size; face, direction and script are
  // reset because they belonged to that piece's text.
  Piece ellipsis = last.pieces.back();
  ellipsis.text = "\u2026";
  ellipsis.face = 0;
  ellipsis.reading = Reading::Either;
  ellipsis.script = "Zyyy";
  ellipsis.width = PieceWidth(ellipsis);
  auto width = [&] {
    int sum = ellipsis.width;
    for (const Piece& piece : last.pieces) sum += piece.width;
    return sum;
  };
  // Whole characters go from the end until the ellipsis fits after them.
  while (!last.pieces.empty() && wrapWidth > 0.0f && width() > wrapWidth) {
    Piece& piece = last.pieces.back();
    while (!piece.text.empty()) {
      auto c = static_cast<unsigned char>(piece.text.back());
      piece.text.pop_back();
      // Bytes go from the back up to and including the first one that isn't a continuation byte:
      // for 0xC3 0xA9 both go, so no half character is left.
      if (!IsContinuation(c)) break;
    }
    if (piece.text.empty()) {
      last.pieces.pop_back();
    } else {
      // The rest is measured anew rather than reduced by one letter's width, since joining and
      // kerning make widths depend on the neighbours.
      piece.width = PieceWidth(piece);
    }
  }
  // Spaces left at the end are dropped so that the ellipsis follows the last word directly.
  while (!last.pieces.empty() && last.pieces.back().text.find_first_not_of(' ') == std::string::npos) {
    last.pieces.pop_back();
  }
  last.pieces.push_back(ellipsis);
  LineMetrics(last, ellipsis.pixels);
  shaped.width = 0;
  shaped.height = 0;
  for (const Line& line : shaped.lines) {
    shaped.width = std::max(shaped.width, line.width);
    shaped.height += line.height;
  }
}

void TextCache::LineMetrics(Line& line, int emptyPixels) {
  line.width = 0;
  line.ascent = 0;
  line.height = 0;
  for (const Piece& piece : line.pieces) {
    // The piece's face is not passed on, so line height and baseline depend on the sizes in the
    // line and not on which face a character came from.
    TTF_Font* font = fonts_.AtSize(piece.pixels);
    line.height = std::max(line.height, font ? TTF_FontLineSkip(font) : piece.pixels);
    line.ascent = std::max(line.ascent, font ? TTF_FontAscent(font) : piece.pixels);
    line.width += piece.width;
  }
  // A blank line has no piece to take its height from, so it gets that of the size passed in.
  if (line.pieces.empty()) {
    TTF_Font* font = fonts_.AtSize(emptyPixels);
    line.height = font ? TTF_FontLineSkip(font) : emptyPixels;
    line.ascent = font ? TTF_FontAscent(font) : emptyPixels;
  }
}

void TextCache::Rescale(Shaped& shaped, const Text& text, float pixelsPerUnit) {
  shaped.width = 0;
  shaped.height = 0;
  int emptyPixels = std::max(1, static_cast<int>(std::lround(text.fontSize * shaped.shrink * pixelsPerUnit)));
  for (Line& line : shaped.lines) {
    for (Piece& piece : line.pieces) {
      // `units` already holds the shrink factor, so only the new scale is applied. Widths are
      // measured again, not multiplied, and no line is broken again even if rounding makes it a
      // little wider.
      piece.pixels = std::max(1, static_cast<int>(std::lround(piece.units * pixelsPerUnit)));
      piece.width = PieceWidth(piece);
    }
    LineMetrics(line, emptyPixels);
    shaped.width = std::max(shaped.width, line.width);
    shaped.height += line.height;
  }
}

TextCache::Shaped TextCache::ShapeAtSize(const Text& text, float pixelsPerUnit, float wrapWidth, float shrink) {
  std::vector<Piece> pieces;
  std::vector<Unit> units;
  // First the runs are cut into words, spaces and breaks, then the pieces are measured, and last
  // the units are placed on lines. Units hold indexes rather than pointers because `pieces` grows
  // and may move.
  for (const TextRun& run : ParseRichText(text.text, text.color, text.fontSize)) {
    float fontUnits = run.size * shrink;
    int pixels = std::max(1, static_cast<int>(std::lround(fontUnits * pixelsPerUnit)));
    size_t i = 0;
    while (i < run.text.size()) {
      char c = run.text[i];
      Unit::Kind kind = c == '\n' ? Unit::Break : c == ' ' ? Unit::Space : Unit::Word;
      size_t end = i + 1;
      if (kind != Unit::Break) {
        while (end < run.text.size() && run.text[end] != '\n' && (run.text[end] == ' ') == (kind == Unit::Space)) {
          ++end;
        }
      }
      Piece piece;
      piece.color = run.color;
      piece.units = fontUnits;
      piece.pixels = pixels;
      // A word that goes on in the next run (a colour change mid-word) stays one word.
      if (!(kind == Unit::Word && !units.empty() && units.back().kind == Unit::Word && i == 0)) {
        units.push_back({kind, {}});
      }
      if (kind == Unit::Word) {
        // A word in several faces, scripts or directions is drawn in as many pieces.
        std::string_view word(run.text.data() + i, end - i);
        for (const ScriptRun& part : SplitScriptRuns(word, [this](char32_t codePoint) { return fonts_.FaceFor(codePoint); })) {
          piece.text = std::string(word.substr(part.begin, part.end - part.begin));
          piece.face = part.face;
          piece.reading = part.reading;
          piece.script = part.script;
          pieces.push_back(piece);
          units.back().pieces.push_back(pieces.size() - 1);
        }
      } else {
        if (kind == Unit::Space) piece.text = run.text.substr(i, end - i);
        pieces.push_back(piece);
        units.back().pieces.push_back(pieces.size() - 1);
      }
      i = end;
    }
  }
  // Widths are needed before any line is filled, as the loop below decides on whole words.
  for (auto& piece : pieces) piece.width = PieceWidth(piece);

  int basePixels = std::max(1, static_cast<int>(std::lround(text.fontSize * shrink * pixelsPerUnit)));
  bool wraps = text.wrap && wrapWidth > 0.0f;
  wrapWidth += 0.5f;  // a line exactly as wide as the label fits, give or take rounding
  Shaped shaped;
  shaped.shrink = shrink;
  shaped.rightToLeft = ReadsRightToLeft(text.text);
  Line line;
  std::vector<Piece> spaces;  // held until the next word shows they fit
  // Closes the current line and starts a fresh one. Spaces still held are thrown away, so they
  // neither widen the finished line nor indent the next.
  auto finish = [&] {
    spaces.clear();
    LineMetrics(line, basePixels);
    shaped.width = std::max(shaped.width, line.width);
    shaped.height += line.height;
    shaped.lines.push_back(std::move(line));
    line = Line{};
  };
  auto append = [&](const Piece& piece) {
    line.width += piece.width;
    line.pieces.push_back(piece);
  };
  for (const Unit& unit : units) {
    if (unit.kind == Unit::Break) {
      finish();
      continue;
    }
    if (unit.kind == Unit::Space) {
      // Spaces at the start of a line are dropped, those that open the label included. A space
      // unit holds exactly one piece.
      if (!line.pieces.empty()) spaces.push_back(pieces[unit.pieces[0]]);
      continue;
    }
    int width = 0;
    for (size_t p : unit.pieces) width += pieces[p].width;
    int spaceWidth = 0;
    for (const auto& s : spaces) spaceWidth += s.width;
    // The held spaces count too: with a limit of 100.5, a line of 60, a space of 5 and a word of
    // 40 make 105, so the word starts a new line. An empty line is never closed here, since that
    // would only add a blank one.
    if (wraps && !line.pieces.empty() && line.width + spaceWidth + width > wrapWidth) finish();
    for (const auto& s : spaces) append(s);
    spaces.clear();
    for (size_t p : unit.pieces) {
      const Piece& piece = pieces[p];
      if (!wraps || line.width + piece.width <= wrapWidth) {
        append(piece);
        continue;
      }
      // A word wider than the label breaks between its letters.
      shaped.brokeAWord = true;
      Piece part = piece;
      part.text.clear();
      part.width = 0;
      for (size_t i = 0; i < piece.text.size();) {
        size_t end = i + 1;
        while (end < piece.text.size() && IsContinuation(static_cast<unsigned char>(piece.text[end]))) ++end;
        Piece longer = part;
        longer.text += piece.text.substr(i, end - i);
        // The whole part is measured with its new letter, because joined letters are not as wide
        // as the sum of single ones.
        longer.width = PieceWidth(longer);
        // The last test keeps a letter that is itself wider than the label alone on its line;
        // without it an empty line would be added before the letter.
        if (line.width + longer.width > wrapWidth && !(part.text.empty() && line.pieces.empty())) {
          if (!part.text.empty()) append(part);
          finish();
          part.text = piece.text.substr(i, end - i);
          part.width = PieceWidth(part);
        } else {
          part = longer;
        }
        i = end;
      }
      if (!part.text.empty()) append(part);
    }
  }
  // Closes the last line, so even an empty label has one line with a height, and a label ending in
  // a line break has a blank last line.
  finish();
  return shaped;
}

SDL_Texture* TextCache::Rasterise(const Shaped& shaped, const Text& text, const Gradient* gradient,
                                  float pixelsPerUnit, size_t& bytes) {
  // `bytes` is written only once a texture exists, so in the other cases the caller's 0 stands.
  if (shaped.width <= 0 || shaped.height <= 0 || !fonts_.available()) return nullptr;
  int rim = Rim(text, gradient, pixelsPerUnit);
  bool rimmed = rim > 0;
  int width = std::min(shaped.width + 2 * rim, kMaxTextPixels);
  int height = std::min(shaped.height + 2 * rim, kMaxTextPixels);
  // Outlines go to `block` and coloured letters to `fill`. That keeps the gradient off the rim and
  // stops one letter's rim from covering its neighbour.
  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* fill = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block || !fill) {
    SDL_FreeSurface(block);
    SDL_FreeSurface(fill);
    return nullptr;
  }
  SDL_FillRect(block, nullptr, 0);
  SDL_FillRect(fill, nullptr, 0);
  auto draw = [](SDL_Surface* into, TTF_Font* font, const std::string& utf8, SDL_Color color, int x, int y,
                 float scale) {
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, utf8.c_str(), color);
    if (!glyphs) return;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(glyphs);
    if (argb && scale != 1.0f) {
      int w = std::max(1, static_cast<int>(std::lround(argb->w * scale)));
      int h = std::max(1, static_cast<int>(std::lround(argb->h * scale)));
      SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
      if (scaled && SDL_SoftStretchLinear(argb, nullptr, scaled, nullptr) == 0) {
        SDL_FreeSurface(argb);
        argb = scaled;
      } else {
        SDL_FreeSurface(scaled);
      }
    }
    if (argb) {
      BlendOver(into, argb, x, y);
      SDL_FreeSurface(argb);
    }
  };
  int y = rim;
  for (const Line& line : shaped.lines) {
    int inner = width - 2 * rim;
    // Each line is placed by its own width; any alignment other than "left" or "right" centres it.
    int x = rim + (text.alignment == "left" ? 0 : text.alignment == "right" ? inner - line.width : (inner - line.width) / 2);
    std::vector<Reading> readings;
    for (const Piece& piece : line.pieces) readings.push_back(piece.reading);
    // Pieces are stored in reading order, so `x` has to advance in the order they are seen.
    for (size_t index : VisualOrder(readings, shaped.rightToLeft)) {
      const Piece& piece = line.pieces[index];
      TTF_Font* font = FontFor(piece);
      if (font && !piece.text.empty()) {
        float scale = fonts_.Scale(piece.face, piece.pixels);
        // Puts all pieces on one baseline: with a line ascent of 40, a piece whose scaled ascent
        // is 25 starts 15 pixels lower.
        int top = y + line.ascent - static_cast<int>(std::lround(TTF_FontAscent(font) * scale));
        SDL_Color color{ToByte(piece.color.r), ToByte(piece.color.g), ToByte(piece.color.b), ToByte(piece.color.a)};
        draw(fill, font, piece.text, color, x, top, scale);
        // Pictures (emoji) have no outline to grow.
        if (TTF_Font* outlined = rimmed && scale == 1.0f ? FontFor(piece, rim) : nullptr) {
          // The outline grows by `rim` pixels on each side, so it starts that much further up and
          // left to sit evenly round the letters.
          draw(block, outlined, piece.text, {16, 14, 40, ToByte(0.9f * piece.color.a)}, x - rim, top - rim, 1.0f);
        }
      }
      x += piece.width;
    }
    y += line.height;
  }
  if (gradient) ApplyGradient(fill, *gradient);
  BlendOver(block, fill, 0, 0);
  SDL_FreeSurface(fill);
  if (rimmed) {
    // The rim's thickness is also the shadow's drop. If there is no surface for the shadow, the
    // plain block is used.
    if (SDL_Surface* shadowed = WithShadow(block, rim)) {
      SDL_FreeSurface(block);
      block = shadowed;
    }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, block);
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    bytes = static_cast<size_t>(block->w) * block->h * 4;
  }
  SDL_FreeSurface(block);
  ++rasterisations_;
  return texture;
}

int TextCache::Rim(const Text& text, const Gradient* gradient, float pixelsPerUnit) {
  // Light labels get a dark rim and a drop shadow, so they read on any
  // picture, white cards included.
  Color base = gradient ? gradient->top : text.color;
  // The gradient's top colour, if there is one, decides whether the label is light, but the alpha
  // tested is the label's own. White gets a rim; pure blue, at 0.07, does not.
  if (Luminance(base) <= 0.45f || text.color.a <= 0.5f) return 0;
  // A sixteenth of the label's base size and at least one pixel: size 32 at 1.5 pixels per unit
  // gives 3. Shrinking does not thin it.
  return std::max(1, static_cast<int>(std::lround(text.fontSize * pixelsPerUnit / 16.0f)));
}

const TextBlock& TextCache::Get(const Text& text, const Gradient* gradient, float pixelsPerUnit, float wrapWidth,
                                float breakScale) {
  std::string key = Key(text, gradient, pixelsPerUnit, wrapWidth, breakScale);
  auto it = blocks_.find(key);
  if (it == blocks_.end()) {
    Shaped shaped = Shape(text, gradient, pixelsPerUnit, wrapWidth, breakScale);
    TextBlock block;
    block.texture = Rasterise(shaped, text, gradient, pixelsPerUnit, block.bytes);
    if (block.texture) SDL_QueryTexture(block.texture, nullptr, nullptr, &block.width, &block.height);
    bytes_ += block.bytes;
    // A label without a texture is stored as well, with 0 bytes, so it is not shaped again at each
    // call. The returned reference holds until EndFrame drops the block.
    it = blocks_.emplace(std::move(key), block).first;
  }
  it->second.lastUsed = frame_;
  return it->second;
}

SDL_Point TextCache::Measure(const Text& text, float pixelsPerUnit, float wrapWidth, float breakScale) {
  std::string key = Key(text, nullptr, pixelsPerUnit, wrapWidth, breakScale);
  auto it = measured_.find(key);
  if (it == measured_.end()) {
    int rim = Rim(text, nullptr, pixelsPerUnit);
    Shaped shaped = Shape(text, nullptr, pixelsPerUnit, wrapWidth, breakScale);
    // The rim is counted on both sides, as in Rasterise, but the rows the shadow adds below are
    // not.
    it = measured_.emplace(std::move(key), Sizes{{shaped.width + 2 * rim, shaped.height + 2 * rim}, 0}).first;
  }
  it->second.lastUsed = frame_;
  return it->second.size;
}

void TextCache::EndFrame() {
  // Counting up first makes `frame_ - 1` the frame that has just ended; entries stamped with it
  // are kept below.
  ++frame_;
  if (measured_.size() > 4096) {
    std::erase_if(measured_, [this](const auto& entry) { return entry.second.lastUsed < frame_ - 1; });
  }
  if (bytes_ <= budget_) return;
  std::vector<std::pair<long long, const std::string*>> byAge;
  for (const auto& [key, block] : blocks_) byAge.push_back({block.lastUsed, &key});
  std::sort(byAge.begin(), byAge.end());
  std::vector<std::string> doomed;
  size_t bytes = bytes_;
  for (const auto& [used, key] : byAge) {
    // Goes down to three quarters of the budget, so 16 MiB is cleared to 12, and the next new
    // label does not start another round at once. Blocks drawn in the last frame stay even when
    // that leaves the cache over budget.
    if (bytes <= budget_ * 3 / 4 || used >= frame_ - 1) break;
    bytes -= blocks_[*key].bytes;
    // The key is copied because erasing a block destroys the string that `byAge` points to.
    doomed.push_back(*key);
  }
  for (const auto& key : doomed) {
    TextBlock& block = blocks_[key];
    if (block.texture) SDL_DestroyTexture(block.texture);
    bytes_ -= block.bytes;
    blocks_.erase(key);
  }
}

}  // namespace zark::engine::sdl
