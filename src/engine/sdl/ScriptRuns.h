#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zark::engine::sdl {

// Which way a stretch of text reads: digits, signs and spaces read either
// way and go with what surrounds them.
enum class Reading { Either, LeftToRight, RightToLeft };

// A stretch of a word drawn by one face in one script and one direction:
// the shaper joins Arabic letters and lays right-to-left scripts out
// backwards only when it is told which it has.
struct ScriptRun {
  size_t begin = 0;  // bytes into the text
  size_t end = 0;
  int face = 0;
  Reading reading = Reading::Either;
  std::string script;  // the four-letter script tag, "Zyyy" when it has none of its own
};

// Splits UTF-8 text where the face `faceFor` picks, the script or the
// direction changes. Marks that join or alter a character (accents,
// variation selectors, joiners) stay with the character before them.
std::vector<ScriptRun> SplitScriptRuns(std::string_view utf8, const std::function<int(char32_t)>& faceFor);

// How a line made of pieces that read as `readings` (in stored order) is
// seen: the indexes of its pieces from left to right. A piece that reads
// either way takes the direction on both sides of it when they agree, else
// the paragraph's; right-to-left stretches are reversed in a left-to-right
// paragraph, and the whole line, but for its left-to-right stretches, in a
// right-to-left one.
std::vector<size_t> VisualOrder(const std::vector<Reading>& readings, bool rightToLeftParagraph);

// How a paragraph reads: as its first character with a direction.
bool ReadsRightToLeft(std::string_view utf8);

}  // namespace zark::engine::sdl
