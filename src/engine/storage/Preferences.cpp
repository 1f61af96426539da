/*
 * Holds the preferences as a map in memory and mirrors the whole map to one JSON file. Setters and
 * DeleteKey change the map and then call Changed, which saves at once or, inside a Batch, only
 * marks the store unsaved for the last Batch to write. Because each save replaces the whole file,
 * Load must come before the first change, or the stored values are lost.
 */
#include "engine/storage/Preferences.h"

#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/BoundedJson.h"
#include "engine/storage/Files.h"

namespace zark::engine {

namespace {
constexpr size_t kMaxPreferencesBytes = 1 << 20;
// The store holds flat values; a little room past that for a value of the
// wrong type, none for a nesting that would exhaust the stack when logged.
constexpr int kMaxPreferencesDepth = 8;

// Accepts whole numbers that fit: 2147483647 passes, 2147483648 gives nothing, and so does 5.0,
// which JSON parsing stores as a float.
std::optional<int32_t> Int32Of(const nlohmann::json& value) {
  // An unsigned value past 63 bits would read as a negative 64-bit one.
  if (value.is_number_unsigned()) {
    const auto n = value.get<uint64_t>();
    if (n > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    return static_cast<int32_t>(n);
  }
  if (!value.is_number_integer()) return std::nullopt;
  const auto n = value.get<int64_t>();
  if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(n);
}
}  // namespace

Preferences::Batch::Batch(Preferences& preferences) : preferences_(preferences) { ++preferences_.batches_; }

Preferences::Batch::~Batch() {
  // Batches nest by count: an inner one ending leaves the count above 0 and writes nothing.
  if (--preferences_.batches_ == 0 && preferences_.unsaved_) preferences_.Save();
}

Preferences::Preferences(std::string path, Log& log) : path_(std::move(path)), log_(log) {}

void Preferences::Load() {
  values_.clear();
  // No file is the normal first start, so it is not logged.
  if (!FileExists(path_)) return;
  auto read = ReadFile(path_, kMaxPreferencesBytes);
  std::string problem = read.error;
  if (read.bytes) {
    auto doc = ParseBoundedJson(*read.bytes, kMaxPreferencesDepth, problem);
    if (problem.empty() && !doc.is_object()) problem = "not a JSON object";
    if (problem.empty()) {
      // One value of an unexpected type loses only itself.
      for (const auto& [key, value] : doc.items()) {
        if (value.is_string()) {
          values_[key] = value.get<std::string>();
        } else if (auto number = Int32Of(value)) {
          values_[key] = *number;
        } else {
          log_.Write("Preference \"" + key + "\" holds neither a string nor a 32-bit integer (" +
                     value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).substr(0, 60) +
                     "); it is dropped");
        }
      }
    }
  }
  if (problem.empty()) return;
  values_.clear();
  // The bad file is renamed because the next Save would write over it.
  std::string aside = FreeSiblingName(path_, "unreadable");
  std::error_code ec;
  std::filesystem::rename(path_, aside, ec);
  log_.Write("Preferences could not be read (" + problem + "); kept as " + aside + ", starting with empty preferences");
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
  // An integer reads as text, 7 as "7", but GetInt does not convert back: a stored "7" gives its
  // fallback.
  return std::to_string(std::get<int32_t>(it->second));
}

int32_t Preferences::GetInt(const std::string& key, int32_t fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const auto* i = std::get_if<int32_t>(&it->second)) return *i;
  return fallback;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  Changed();
}

void Preferences::SetInt(const std::string& key, int32_t value) {
  values_[key] = value;
  Changed();
}

void Preferences::DeleteKey(const std::string& key) {
  // Removing a missing key causes no write, whereas setting a key to its present value does.
  if (values_.erase(key) != 0) Changed();
}

void Preferences::Changed() {
  if (batches_ > 0) {
    unsaved_ = true;
  } else {
    Save();
  }
}

void Preferences::Save() {
  // Cleared before the write, so a failed save is not retried until the next change; the values
  // stay in memory.
  unsaved_ = false;
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& entry : values_) {
    std::visit([&](const auto& v) { doc[entry.first] = v; }, entry.second);
  }
  // The replace handler swaps invalid UTF-8 for a substitute character. The default would throw,
  // and from a Batch destructor that would end the program.
  if (auto error = WriteFileAtomic(path_, doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace))) {
    log_.Write("Preferences were not saved: " + *error);
  }
}

}  // namespace zark::engine
