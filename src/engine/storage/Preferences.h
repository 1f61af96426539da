#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace zark::engine {

class Log;

// The key/value preference store: string and integer values, kept in one
// JSON file in the private data folder and written atomically on each change.
class Preferences {
 public:
  Preferences(std::string path, Log& log);

  // Reads the file. A value that is neither a string nor a 32-bit integer
  // is dropped (and logged), the others kept; a file that is not a JSON
  // object at all is moved aside and the store starts empty.
  void Load();

  bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  int32_t GetInt(const std::string& key, int32_t fallback = 0) const;
  void SetString(const std::string& key, const std::string& value);
  void SetInt(const std::string& key, int32_t value);
  void DeleteKey(const std::string& key);

 private:
  void Save();

  std::string path_;
  Log& log_;
  std::map<std::string, std::variant<std::string, int32_t>> values_;
};

}  // namespace zark::engine
