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

  bool Flag(std::string_view key, bool fallback);
  float Number(std::string_view key, float fallback);
  int Integer(std::string_view key, int fallback);
  std::string Text(std::string_view key, std::string fallback = {});
  // A string that must be there; none (and reported) when it is not.
  std::optional<std::string> RequiredText(std::string_view key);
  Vec2 Pair(std::string_view key, Vec2 fallback);
  Color Colour(std::string_view key, Color fallback);
  // A nested object: `read` is given its fields, and its unknown keys are
  // reported after it. Returns whether the key is there.
  bool Object(std::string_view key, const std::function<void(AuthoredFields&)>& read);
  // An array of objects, each read as by Object().
  void Objects(std::string_view key, const std::function<void(AuthoredFields&)>& read);
  // A key the caller reads itself; null when absent.
  const nlohmann::json* Raw(std::string_view key);

  // Reports every key no read asked for.
  void ReportUnknownKeys();

 private:
  const nlohmann::json* Find(std::string_view key);
  void Wrong(std::string_view key, const char* expected);
  std::string Inside(std::string_view step) const;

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
