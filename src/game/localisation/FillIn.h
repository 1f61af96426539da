#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zark {

// A translated text with each of its marks ("{file}") replaced by its value,
// wherever the language puts it, so that no language has to follow the
// English order. A mark the text lacks is left out; a value is never read
// for marks.
std::string FillIn(const std::string& text, const std::vector<std::pair<std::string_view, std::string>>& values);

}  // namespace zark
