/*
 * Fills a string map from a flat JSON object and answers lookups from the environment first, then
 * from that map. Numbers are stored as text and converted on request, and both GetOr and GetNumber
 * go through Get, so they follow the same precedence. Loading merges into the map: a key already
 * there is overwritten and the others stay.
 */
#include "engine/settings/Settings.h"

#include <cctype>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace zark::engine {

void Settings::LoadFile(const std::string& path, Log& log) {
  if (!FileExists(path)) return;
  auto read = ReadFile(path, 1 << 20);
  if (!read.bytes) {
    log.Write("Settings file ignored: " + read.error);
    return;
  }
  // With exceptions turned off, broken text gives a discarded value, which is not an object
  // either, so one check covers both cases.
  auto doc = nlohmann::json::parse(*read.bytes, nullptr, false);
  if (!doc.is_object()) {
    log.Write("Settings file ignored: " + path + " is not a JSON object");
    return;
  }
  for (const auto& [key, value] : doc.items()) {
    if (value.is_string()) {
      values_[key] = value.get<std::string>();
    } else if (value.is_number()) {
      values_[key] = value.dump();
    } else {
      log.Write("Settings file " + path + ": \"" + key + "\" is not a string or number, ignored");
    }
  }
}

std::optional<std::string> Settings::Get(const std::string& key) const {
  // A variable that is set but empty still wins and gives an empty string.
  if (const char* env = std::getenv(EnvironmentName(key).c_str())) return std::string(env);
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::string Settings::GetOr(const std::string& key, const std::string& fallback) const {
  return Get(key).value_or(fallback);
}

double Settings::GetNumber(const std::string& key, double fallback) const {
  auto text = Get(key);
  if (!text) return fallback;
  char* end = nullptr;
  double value = std::strtod(text->c_str(), &end);
  // The whole text must be the number: "12s" stops at the s and empty text moves nowhere, so both
  // give the fallback.
  return (end && *end == '\0' && end != text->c_str()) ? value : fallback;
}

std::string Settings::EnvironmentName(const std::string& key) {
  std::string name = "ZARKBOX_";
  for (size_t i = 0; i < key.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(key[i]);
    // For "probeUrl" the U gets an underscore before it; a capital at index 0 gets none.
    if (std::isupper(c) && i > 0) name += '_';
    name += static_cast<char>(std::toupper(c));
  }
  return name;
}

}  // namespace zark::engine
