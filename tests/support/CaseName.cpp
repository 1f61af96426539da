/*
 * Reduces free text to a test name: "--a, b!" gives "a_b", and text without letters or digits
 * gives "empty".
 */
#include "support/CaseName.h"

#include <cctype>

namespace zark::testing {

std::string TestName(std::string_view text) {
  std::string name;
  bool gap = false;
  for (char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c))) {
      if (gap && !name.empty()) name += '_';
      name += c;
      gap = false;
    } else {
      gap = true;
    }
  }
  return name.empty() ? "empty" : name;
}

}  // namespace zark::testing
