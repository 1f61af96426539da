/*
 * Converts through ICU's Unicode strings because upper case depends on the language and can change
 * the length: Turkish "i" becomes "İ", and "ß" becomes "SS".
 */
#include "game/localisation/UpperCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace zark {

std::string ToUpperCase(const std::string& text, const std::string& languageCode) {
  icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
  unicode.toUpper(icu::Locale(languageCode.c_str()));
  std::string out;
  unicode.toUTF8String(out);
  return out;
}

}  // namespace zark
