/*
 * Looks for each mark in turn and cuts out the whole line around it.
 */
#include "support/SanitizerReport.h"

#include <array>

namespace zark::testing {

std::string SanitizerReport(const std::string& err) {
  static constexpr std::array kMarks = {"AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer",
                                        "runtime error:"};
  for (const char* mark : kMarks) {
    size_t at = err.find(mark);
    if (at == std::string::npos) continue;
    size_t begin = err.rfind('\n', at);
    begin = begin == std::string::npos ? 0 : begin + 1;
    // Without a closing newline the length becomes huge, and substr stops at the end.
    return err.substr(begin, err.find('\n', at) - begin);
  }
  return {};
}

}  // namespace zark::testing
