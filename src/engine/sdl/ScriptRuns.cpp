/*
 * Cuts text into stretches that one face can draw in one script and one direction, and works out
 * the left-to-right order in which pieces of a line are seen. Unicode properties come from ICU,
 * read one code point at a time from UTF-8. Splitting and paragraph direction share the same
 * reading of a character, while the visual order works on readings alone and never sees the text.
 * Nothing is kept between calls.
 */
#include "engine/sdl/ScriptRuns.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace zark::engine::sdl {

namespace {

Reading ReadingOf(UChar32 c) {
  switch (u_charDirection(c)) {
    case U_LEFT_TO_RIGHT:
      return Reading::LeftToRight;
    case U_RIGHT_TO_LEFT:
    case U_RIGHT_TO_LEFT_ARABIC:
      return Reading::RightToLeft;
    default:
      return Reading::Either;
  }
}

// Whether `c` belongs with the character before it.
bool Attaches(UChar32 c) {
  int8_t type = u_charType(c);
  // Skin tone modifiers (1F3FB to 1F3FF) are symbols by type, so they need their own range to stay
  // with the emoji before them.
  return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_COMBINING_SPACING_MARK ||
         type == U_FORMAT_CHAR || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F3FB && c <= 0x1F3FF);
}

std::string ScriptTag(UChar32 c) {
  UErrorCode error = U_ZERO_ERROR;
  UScriptCode code = uscript_getScript(c, &error);
  // Common and inherited characters give an empty tag, which lets them join a run of any script.
  if (U_FAILURE(error) || code == USCRIPT_COMMON || code == USCRIPT_INHERITED) return {};
  const char* name = uscript_getShortName(code);
  return name ? name : "";
}

}  // namespace

std::vector<ScriptRun> SplitScriptRuns(std::string_view utf8, const std::function<int(char32_t)>& faceFor) {
  std::vector<ScriptRun> runs;
  const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
  const auto length = static_cast<int32_t>(utf8.size());
  int32_t at = 0;
  while (at < length) {
    int32_t start = at;
    UChar32 c = 0;
    U8_NEXT(bytes, at, length, c);
    // Malformed bytes count as U+FFFD but stay inside the run's byte range, so the runs still
    // cover the whole input.
    if (c < 0) c = 0xFFFD;
    // An attached mark extends the run without asking for a face, so it cannot be torn from its
    // base. At the very start there is no base, and it opens a run of its own.
    if (!runs.empty() && Attaches(c)) {
      runs.back().end = static_cast<size_t>(at);
      continue;
    }
    int face = faceFor(static_cast<char32_t>(c));
    Reading reading = ReadingOf(c);
    std::string script = ScriptTag(c);
    if (!runs.empty()) {
      ScriptRun& last = runs.back();
      bool sameWay = reading == Reading::Either || last.reading == Reading::Either || reading == last.reading;
      bool sameScript = script.empty() || last.script == "Zyyy" || script == last.script;
      if (face == last.face && sameWay && sameScript) {
        last.end = static_cast<size_t>(at);
        // An undecided run takes the first direction and script it meets: in "1a" the digit opens
        // an Either, "Zyyy" run, which the letter turns into LeftToRight and "Latn" if the face is
        // the same. Left undecided, the run would go on accepting letters of both directions.
        if (last.reading == Reading::Either) last.reading = reading;
        if (last.script == "Zyyy" && !script.empty()) last.script = script;
        continue;
      }
    }
    runs.push_back(
        {static_cast<size_t>(start), static_cast<size_t>(at), face, reading, script.empty() ? "Zyyy" : script});
  }
  return runs;
}

bool ReadsRightToLeft(std::string_view utf8) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
  const auto length = static_cast<int32_t>(utf8.size());
  for (int32_t at = 0; at < length;) {
    UChar32 c = 0;
    U8_NEXT(bytes, at, length, c);
    Reading reading = c < 0 ? Reading::Either : ReadingOf(c);
    if (reading != Reading::Either) return reading == Reading::RightToLeft;
  }
  // Text that is empty or has no character with a direction reads left to right.
  return false;
}

std::vector<size_t> VisualOrder(const std::vector<Reading>& readings, bool rightToLeftParagraph) {
  const Reading paragraph = rightToLeftParagraph ? Reading::RightToLeft : Reading::LeftToRight;
  const size_t n = readings.size();
  // Embedding levels, as the bidirectional algorithm has them for one
  // paragraph without explicit marks: even reads left to right.
  std::vector<int> levels(n);
  for (size_t i = 0; i < n; ++i) {
    Reading r = readings[i];
    if (r == Reading::Either) {
      // Where no piece with a direction is found on one side, the paragraph's direction stands in
      // for it, so neutral pieces at the line's ends have a neighbour too.
      Reading before = paragraph;
      for (size_t j = i; j-- > 0;) {
        if (readings[j] != Reading::Either) {
          before = readings[j];
          break;
        }
      }
      Reading after = paragraph;
      for (size_t j = i + 1; j < n; ++j) {
        if (readings[j] != Reading::Either) {
          after = readings[j];
          break;
        }
      }
      r = before == after ? before : paragraph;
    }
    if (rightToLeftParagraph) {
      // Left-to-right pieces in a right-to-left paragraph get level 2, so they are reversed twice
      // and keep their own order. Readings R, L, L give levels 1, 2, 2: the order goes from 0, 1,
      // 2 to 0, 2, 1 and then to 1, 2, 0.
      levels[i] = r == Reading::RightToLeft ? 1 : 2;
    } else {
      levels[i] = r == Reading::RightToLeft ? 1 : 0;
    }
  }
  std::vector<size_t> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = i;
  int highest = n ? *std::max_element(levels.begin(), levels.end()) : 0;
  // From the highest level down, every stretch at or above it is reversed.
  for (int level = highest; level >= 1; --level) {
    for (size_t i = 0; i < n;) {
      // Levels are looked up through `order`, because earlier passes have already moved the
      // pieces.
      if (levels[order[i]] < level) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < n && levels[order[j]] >= level) ++j;
      std::reverse(order.begin() + static_cast<long>(i), order.begin() + static_cast<long>(j));
      i = j;
    }
  }
  return order;
}

}  // namespace zark::engine::sdl
