/*
 * Breaks a label into lines of measured pieces, each with one font size, colour, face, script and
 * direction. Shaping runs at the break scale first, repeats at smaller sizes while words break or
 * lines are too many, cuts what is still left over, and last remeasures the pieces at the drawn
 * scale. Because breaks are settled before that last step, they do not depend on the drawn size.
 * Pieces stay in stored order here, and the fonts come from the shared FontLibrary.
 */
#include "engine/sdl/TextShaping.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/RichText.h"

namespace zark::engine::sdl {

namespace {

// A word, a run of spaces, or a line break: the places a line may break
// are between them.
struct Unit {
  enum Kind { Word, Space, Break } kind;
  std::vector<size_t> pieces;  // indexes into the shaped pieces
};

// UTF-8 bytes after the first of a character look like 10xxxxxx; in "é" (C3 A9) only A9 passes
// this test.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

float Luminance(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

}  // namespace

TextShaper::TextShaper(FontLibrary& fonts) : fonts_(fonts) {}

int RimPixels(const Text& text, const Gradient* gradient, float pixelsPerUnit) {
  // Light labels get a dark rim and a drop shadow, so they read on any
  // picture, white cards included.
  Color base = gradient ? gradient->top : text.color;
  // Dark labels and those at most half opaque get no rim.
  if (Luminance(base) <= 0.45f || text.color.a <= 0.5f) return 0;
  // One sixteenth of the pixel size, at least 1: a 32 pixel label gets 2, a 5 pixel one 1.
  return std::max(1, static_cast<int>(std::lround(text.fontSize * pixelsPerUnit / 16.0f)));
}

// Direction and script are settings of the TTF_Font that last until changed, so they are set at
// every fetch, before the piece is measured. A piece that reads either way is set left to right.
TTF_Font* TextShaper::FontFor(const Piece& piece, int outline) {
  TTF_Font* font = fonts_.AtSize(piece.pixels, outline, piece.face);
  if (font) {
    TTF_SetFontDirection(font, piece.reading == Reading::RightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, piece.script.c_str());
  }
  return font;
}

// A piece without text or without a font has width 0.
int TextShaper::PieceWidth(const Piece& piece) {
  TTF_Font* font = FontFor(piece);
  int w = 0;
  int h = 0;
  if (font && !piece.text.empty()) TTF_SizeUTF8(font, piece.text.c_str(), &w, &h);
  return static_cast<int>(std::lround(w * fonts_.Scale(piece.face, piece.pixels)));
}

TextShaper::Shaped TextShaper::Shape(const Text& text, const Gradient* gradient, float pixelsPerUnit, float wrapWidth,
                                     float breakScale) {
  // The wrap width is converted to the break scale as well: 300 pixels drawn at 1.5 pixels per
  // unit become 200 at a break scale of 1, less the rim on both sides.
  if (breakScale <= 0.0f) breakScale = pixelsPerUnit;
  // The rim stays inside the label's width.
  float wrap = wrapWidth * breakScale / pixelsPerUnit - 2.0f * RimPixels(text, gradient, breakScale);
  Shaped shaped = ShapeAtSize(text, breakScale, wrap, 1.0f);
  auto tooMany = [&] { return text.maxLines > 0 && shaped.lines.size() > static_cast<size_t>(text.maxLines); };
  // Each try shapes the source text anew at 0.92 of the size before. Broken words allow four
  // tries, down to about 0.72; too many lines allow eight, down to about 0.51. After that the last
  // result is used as it is.
  for (float shrink = 0.92f; (shaped.brokeAWord && shrink > 0.69f) || (tooMany() && shrink > 0.49f); shrink *= 0.92f) {
    shaped = ShapeAtSize(text, breakScale, wrap, shrink);
  }
  // A width of 0 tells CutToLines not to trim, so an unwrapped label only gains the ellipsis.
  if (tooMany()) CutToLines(shaped, text, text.wrap ? wrap : 0.0f);
  if (breakScale != pixelsPerUnit) Rescale(shaped, text, pixelsPerUnit);
  return shaped;
}

// Expects more lines than `maxLines`, and `maxLines` above 0, as Shape has checked; otherwise the
// resize would add lines or leave no last one.
void TextShaper::CutToLines(Shaped& shaped, const Text& text, float wrapWidth) {
  shaped.lines.resize(static_cast<size_t>(text.maxLines));
  Line& last = shaped.lines.back();
  if (last.pieces.empty()) return;
  // The ellipsis copies the last piece for its colour and size, then drops its face, script and
  // direction, which belonged to that piece's letters.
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
    // Bytes are removed up to and including the first byte of a character: for "é" A9 goes and the
    // loop continues, then C3 goes and it stops.
    while (!piece.text.empty()) {
      auto c = static_cast<unsigned char>(piece.text.back());
      piece.text.pop_back();
      if (!IsContinuation(c)) break;
    }
    if (piece.text.empty()) {
      last.pieces.pop_back();
    } else {
      piece.width = PieceWidth(piece);
    }
  }
  // Spaces before the ellipsis go too, so it sits right after the last word.
  while (!last.pieces.empty() && last.pieces.back().text.find_first_not_of(' ') == std::string::npos) {
    last.pieces.pop_back();
  }
  last.pieces.push_back(ellipsis);
  LineMetrics(last, ellipsis.pixels);
  // The totals still count the lines that were cut off, so they are added up again.
  shaped.width = 0;
  shaped.height = 0;
  for (const Line& line : shaped.lines) {
    shaped.width = std::max(shaped.width, line.width);
    shaped.height += line.height;
  }
}

void TextShaper::LineMetrics(Line& line, int emptyPixels) {
  line.width = 0;
  line.ascent = 0;
  line.height = 0;
  for (const Piece& piece : line.pieces) {
    // Height and ascent are looked up by size alone, not by the piece's face, so a word in another
    // face does not change the line's height.
    TTF_Font* font = fonts_.AtSize(piece.pixels);
    line.height = std::max(line.height, font ? TTF_FontLineSkip(font) : piece.pixels);
    line.ascent = std::max(line.ascent, font ? TTF_FontAscent(font) : piece.pixels);
    line.width += piece.width;
  }
  // A blank line keeps the height of the label's base size instead of collapsing to 0.
  if (line.pieces.empty()) {
    TTF_Font* font = fonts_.AtSize(emptyPixels);
    line.height = font ? TTF_FontLineSkip(font) : emptyPixels;
    line.ascent = font ? TTF_FontAscent(font) : emptyPixels;
  }
}

void TextShaper::Rescale(Shaped& shaped, const Text& text, float pixelsPerUnit) {
  shaped.width = 0;
  shaped.height = 0;
  int emptyPixels = std::max(1, static_cast<int>(std::lround(text.fontSize * shaped.shrink * pixelsPerUnit)));
  for (Line& line : shaped.lines) {
    for (Piece& piece : line.pieces) {
      // `units` already includes the shrink: 20 units shrunk by 0.92 are 18.4, which at 1.5 pixels
      // per unit give 28 pixels. Widths are measured again, since rounded glyph sizes do not scale
      // evenly.
      piece.pixels = std::max(1, static_cast<int>(std::lround(piece.units * pixelsPerUnit)));
      piece.width = PieceWidth(piece);
    }
    LineMetrics(line, emptyPixels);
    shaped.width = std::max(shaped.width, line.width);
    shaped.height += line.height;
  }
}

TextShaper::Shaped TextShaper::ShapeAtSize(const Text& text, float pixelsPerUnit, float wrapWidth, float shrink) {
  std::vector<Piece> pieces;
  std::vector<Unit> units;
  for (const TextRun& run : ParseRichText(text.text, text.color, text.fontSize)) {
    float fontUnits = run.size * shrink;
    int pixels = std::max(1, static_cast<int>(std::lround(fontUnits * pixelsPerUnit)));
    size_t i = 0;
    while (i < run.text.size()) {
      char c = run.text[i];
      Unit::Kind kind = c == '\n' ? Unit::Break : c == ' ' ? Unit::Space : Unit::Word;
      size_t end = i + 1;
      // A line break is always a unit of one character, so two in a row leave a blank line between
      // them.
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
        for (const ScriptRun& part :
             SplitScriptRuns(word, [this](char32_t codePoint) { return fonts_.FaceFor(codePoint); })) {
          piece.text = std::string(word.substr(part.begin, part.end - part.begin));
          piece.face = part.face;
          piece.reading = part.reading;
          piece.script = part.script;
          pieces.push_back(piece);
          // Units hold indexes because `pieces` is still growing and may move its elements.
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
  for (auto& piece : pieces) piece.width = PieceWidth(piece);

  int basePixels = std::max(1, static_cast<int>(std::lround(text.fontSize * shrink * pixelsPerUnit)));
  // Decided before the half pixel is added below, which would make a width of 0 look like one to
  // wrap at.
  bool wraps = text.wrap && wrapWidth > 0.0f;
  wrapWidth += 0.5f;  // a line exactly as wide as the label fits, give or take rounding
  Shaped shaped;
  shaped.shrink = shrink;
  shaped.rightToLeft = ReadsRightToLeft(text.text);
  Line line;
  std::vector<Piece> spaces;  // held until the next word shows they fit
  auto finish = [&] {
    // Spaces still held at the end of a line are dropped and do not count towards its width.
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
      // Spaces at the start of a line are skipped.
      if (!line.pieces.empty()) spaces.push_back(pieces[unit.pieces[0]]);
      continue;
    }
    int width = 0;
    for (size_t p : unit.pieces) width += pieces[p].width;
    int spaceWidth = 0;
    for (const auto& s : spaces) spaceWidth += s.width;
    // With a limit of 100.5, a line of 60, a space of 5 and a word of 35 fit at 100, while a word
    // of 36 makes 101 and starts a new line. `finish` also clears the held spaces, so the new line
    // does not open with them.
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
      // `part` keeps the piece's font, colour and script and collects its letters up to the limit.
      Piece part = piece;
      part.text.clear();
      part.width = 0;
      for (size_t i = 0; i < piece.text.size();) {
        size_t end = i + 1;
        while (end < piece.text.size() && IsContinuation(static_cast<unsigned char>(piece.text[end]))) ++end;
        Piece longer = part;
        longer.text += piece.text.substr(i, end - i);
        // The grown part is measured as a whole, because kerning and joined letters make its width
        // differ from the sum of its letters.
        longer.width = PieceWidth(longer);
        // A character wider than the label is still placed when the line is empty; otherwise blank
        // lines would be added before it.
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
      // The rest of a broken word stays on the open line, so the next word can follow it.
      if (!part.text.empty()) append(part);
    }
  }
  // The last line is closed here, so even an empty label has one line and a height.
  finish();
  return shaped;
}

}  // namespace zark::engine::sdl
