/*
 * Reads a time-out in seconds from the settings; an unset key gives the fallback silently, an
 * unusable value gives it with a log line.
 */
#include "engine/settings/TimeoutSetting.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"

namespace zark::engine {

namespace {
std::string Seconds(double value) {
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  // to_chars writes no terminating null, so end bounds the text.
  return std::string(text, end);
}
}  // namespace

double TimeoutSetting(const Settings& settings, const std::string& key, double fallback, double longest, Log& log) {
  if (!settings.Get(key)) return fallback;
  // NaN fails the isfinite test below, so GetNumber's fallback is logged, never returned.
  double seconds = settings.GetNumber(key, std::numeric_limits<double>::quiet_NaN());
  if (std::isfinite(seconds) && seconds > 0.0 && seconds <= longest) return seconds;
  log.Write("The \"" + key + "\" setting is not a time-out of more than 0 and at most " + Seconds(longest) + " s; " +
            Seconds(fallback) + " s is used");
  return fallback;
}

}  // namespace zark::engine
