#pragma once

#include <string>
#include <string_view>

namespace zark {

// U+FFFD, which takes the place of what could not be read as text.
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// JSON text with each ill-formed UTF-8 byte and each lone surrogate escape
// (\ud800 without its pair) replaced by U+FFFD; well-formed text is returned
// unchanged.
std::string MendedUtf8(std::string_view json);

}  // namespace zark
