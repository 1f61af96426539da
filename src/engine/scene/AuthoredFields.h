#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Widgets.h"

namespace zark::engine {

// Reads the keys of one authored JSON object, each as the type it must hold.
// A value of the wrong type leaves the fallback and is reported; so is every
// key that was never asked for, once the reading is done. Reports name the
// key by its path inside the screen object ("image.fill",
// "animation.clips[0].keys[1].time").
class AuthoredFields {
 public:
  using Report = std::function<void(const std::string& what)>;

  // `path` is the place of `value` inside its screen object; empty for the
  // object itself.
  AuthoredFields(const nlohmann::json& value, std::string path, const Report& report);

  bool Flag(const char* key, bool fallback);
  float Number(const char* key, float fallback);
  int Integer(const char* key, int fallback);
  std::string Text(const char* key, std::string fallback = {});
  // A string that must be there; none (and reported) when it is not.
  std::optional<std::string> RequiredText(const char* key);
  Vec2 Pair(const char* key, Vec2 fallback);
  Color Colour(const char* key, Color fallback);
  // A nested object: `read` is given its fields, and its unknown keys are
  // reported after it. Returns whether the key is there.
  bool Object(const char* key, const std::function<void(AuthoredFields&)>& read);
  // An array of objects, each read as by Object().
  void Objects(const char* key, const std::function<void(AuthoredFields&)>& read);
  // A key the caller reads itself; null when absent.
  const nlohmann::json* Raw(const char* key);

  // Reports every key no read asked for.
  void ReportUnknownKeys();

 private:
  const nlohmann::json* Find(const char* key);
  void Wrong(const char* key, const char* expected);
  std::string Inside(const std::string& step) const;

  const nlohmann::json& value_;
  std::string path_;
  const Report& report_;
  struct Member {
    std::string_view name;  // the key, held by value_
    const nlohmann::json* value;
    bool asked = false;
  };
  std::vector<Member> members_;  // value_'s keys in its order
};

}  // namespace zark::engine
