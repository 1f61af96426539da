/*
 * Splits a time into UTC fields with gmtime_r, which fills a caller's buffer, then formats them.
 */
#include "engine/core/UtcTime.h"

#include <iomanip>
#include <sstream>

namespace zark::engine {

std::string FormatUtc(std::time_t when, const char* format) {
  std::tm utc{};
  gmtime_r(&when, &utc);
  std::ostringstream text;
  text << std::put_time(&utc, format);
  return text.str();
}

}  // namespace zark::engine
