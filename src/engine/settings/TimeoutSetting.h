#pragma once

#include <string>

namespace zark::engine {

class Log;
class Settings;

// A time-out in seconds read from the settings: a number above 0 and at
// most `longest`. A value that is not (text, NaN, infinite, 0 or less, too
// long) gives `fallback` and one log line naming the key, never the value;
// a missing key gives `fallback` silently.
double TimeoutSetting(const Settings& settings, const std::string& key, double fallback, double longest, Log& log);

}  // namespace zark::engine
