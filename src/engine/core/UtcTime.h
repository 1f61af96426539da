#pragma once

#include <ctime>
#include <string>

namespace zark::engine {

// `when` in UTC, written by `format` (the strftime conversions).
std::string FormatUtc(std::time_t when, const char* format);

}  // namespace zark::engine
