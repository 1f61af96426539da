#pragma once

#include <string>

namespace zark::testing {

// The first line of a sanitizer's report in a program's error output, or
// "" when there is none.
std::string SanitizerReport(const std::string& err);

}  // namespace zark::testing
