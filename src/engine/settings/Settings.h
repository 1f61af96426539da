#pragma once

#include <map>
#include <optional>
#include <string>

namespace zark::engine {

class Log;

// Deployment settings (ad key, leaderboard ids, page addresses, probe
// address, translation endpoint and keys). They come from a JSON file of
// string values and from environment variables, which win: the key
// "probeUrl" is overridden by ZARKBOX_PROBE_URL. Values are never logged.
class Settings {
 public:
  // Reads `path` when it exists; a broken file is reported and ignored.
  void LoadFile(const std::string& path, Log& log);
  void Set(const std::string& key, std::string value) { values_[key] = std::move(value); }

  std::optional<std::string> Get(const std::string& key) const;
  std::string GetOr(const std::string& key, const std::string& fallback) const;
  double GetNumber(const std::string& key, double fallback) const;

  // "probeUrl" -> "ZARKBOX_PROBE_URL".
  static std::string EnvironmentName(const std::string& key);

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace zark::engine
