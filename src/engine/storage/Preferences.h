#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace zark::engine {

class Log;

// The key/value preference store: string and integer values, kept in one
// JSON file in the private data folder and written atomically on each change
// (or once at the end of a Batch).
class Preferences {
 public:
  // While one lives, changes are kept in memory and written once when the
  // last one ends, if there were any: each write waits for the disk twice.
  class Batch {
   public:
    explicit Batch(Preferences& preferences);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Preferences& preferences_;
  };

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
  void Changed();
  void Save();

  std::string path_;
  Log& log_;
  std::map<std::string, std::variant<std::string, int32_t>> values_;
  int batches_ = 0;
  bool unsaved_ = false;
};

}  // namespace zark::engine
