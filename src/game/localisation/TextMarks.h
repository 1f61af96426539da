#pragma once

#include <string>
#include <string_view>

namespace zark {

// `text` with its first `mark` (such as "{gems}") replaced by `value`; a
// translation without the mark is shown as it is.
inline std::string FillIn(std::string text, std::string_view mark, std::string_view value) {
  if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
  return text;
}

}  // namespace zark
