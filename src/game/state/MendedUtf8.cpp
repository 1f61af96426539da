/*
 * Walks the text once, copying what is well formed and replacing the rest. A backslash leads to
 * the escape branch, where surrogate escapes are checked in pairs; any other byte must begin a
 * valid UTF-8 sequence. Each turn moves on by at least one byte, so the loop ends.
 */
#include "game/state/MendedUtf8.h"

#include <cstdint>

namespace zark {

namespace {

// The length of the well-formed UTF-8 sequence at `at`; 0 when there is none.
size_t SequenceLength(std::string_view s, size_t at) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  size_t length = 0;
  // These bounds hold for the second byte only, which some leads narrow: E0 80 80 fails because 80
  // is below A0.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // an encoded surrogate
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
  } else {
    return 0;
  }
  // The length is tested first, so a sequence cut off by the end of the text is refused without
  // reading past it.
  if (at + length > s.size() || byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k) {
    if (byte(at + k) < 0x80 || byte(at + k) > 0xBF) return 0;
  }
  return length;
}

// The code unit of a \uXXXX escape at `at`, or -1.
int32_t EscapedUnit(std::string_view s, size_t at) {
  if (at + 6 > s.size() || s[at] != '\\' || s[at + 1] != 'u') return -1;
  int32_t unit = 0;
  for (size_t k = at + 2; k < at + 6; ++k) {
    const char c = s[k];
    int digit = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
    if (digit < 0) return -1;
    unit = unit * 16 + digit;
  }
  return unit;
}

bool IsHigh(int32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(int32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string MendedUtf8(std::string_view json) {
  std::string out;
  out.reserve(json.size());
  size_t at = 0;
  while (at < json.size()) {
    if (json[at] == '\\') {
      const int32_t unit = EscapedUnit(json, at);
      if (IsHigh(unit) && IsLow(EscapedUnit(json, at + 6))) {
        out.append(json.substr(at, 12));
        at += 12;
      } else if (IsHigh(unit) || IsLow(unit)) {
        out.append("\\ufffd");
        at += 6;
      } else {
        // Any other escape, the escaped backslash among them, is two characters or more.
        const size_t length = unit >= 0 ? 6 : 2;
        // For a backslash that ends the text, substr gives the one character left and `at` passes
        // the end, which stops the loop.
        out.append(json.substr(at, length));
        at += length;
      }
      continue;
    }
    const size_t length = SequenceLength(json, at);
    if (length == 0) {
      out.append(kReplacementCharacter);
      // Only one byte is skipped, so good text after a broken lead survives: C3 41 becomes U+FFFD
      // and then "A".
      ++at;
    } else {
      out.append(json.substr(at, length));
      at += length;
    }
  }
  return out;
}

}  // namespace zark
