#pragma once

#include <charconv>
#include <cstdlib>

namespace zark::engine {

// A float as the double whose shortest text reads back to the same float,
// so JSON shows 0.9 rather than 0.8999999761581421.
inline double ShortestFloat(float value) {
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof text - 1, value);
  *end = '\0';
  return std::strtod(text, nullptr);
}

}  // namespace zark::engine
