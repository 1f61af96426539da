/*
 * Copies a text from left to right, putting in a value wherever a mark begins.
 */
#include "game/localisation/FillIn.h"

namespace zark {

std::string FillIn(const std::string& text, const std::vector<std::pair<std::string_view, std::string>>& values) {
  std::string out;
  for (size_t at = 0; at < text.size();) {
    bool filled = false;
    for (const auto& [mark, value] : values) {
      // An empty mark would match everywhere without moving `at`, and the loop would not end.
      if (!mark.empty() && text.compare(at, mark.size(), mark) == 0) {
        out += value;
        at += mark.size();
        filled = true;
        break;
      }
    }
    if (!filled) out += text[at++];
  }
  return out;
}

}  // namespace zark
