#pragma once

#include <string>

namespace zark {

// `text` (UTF-8) in upper case by the rules of the language `languageCode`
// ("ru", "en", ...), so non-ASCII letters change too: "ёжик" gives "ЁЖИК".
std::string ToUpperCase(const std::string& text, const std::string& languageCode);

}  // namespace zark
