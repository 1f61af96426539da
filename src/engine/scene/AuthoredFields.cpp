/*
 * Turns one parsed JSON object into typed values, giving the caller's fallback and a report when a
 * value has the wrong type. The constructor lists the object's keys; every read goes through Find,
 * which marks its key as asked, and ReportUnknownKeys names those still unmarked, so it must run
 * after the last read. Object and Objects do this for the nested readers they make, while the
 * outermost reader's owner must call it. A reader refers to the JSON and the report callback
 * without copying them, so both must outlive it.
 */
#include "engine/scene/AuthoredFields.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zark::engine {

namespace {

using Json = nlohmann::json;

// A number that a float holds without overflowing.
bool IsFloat(const Json& v) { return v.is_number() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max(); }

// The size bounds let Pair and Colour index the elements unchecked afterwards. One string, null or
// overflowing number such as 1e39 rejects the whole array.
bool IsVector(const Json& v, size_t least, size_t most) {
  return v.is_array() && v.size() >= least && v.size() <= most && std::all_of(v.begin(), v.end(), IsFloat);
}

}  // namespace

AuthoredFields::AuthoredFields(const Json& value, std::string path, const Report& report)
    : value_(value), path_(std::move(path)), report_(report) {
  // With no members, the optional reads quietly give their fallbacks and RequiredText reports its
  // key as missing.
  if (!value_.is_object()) return;
  // Authored objects hold a few keys and most asks miss: a scan of a flat
  // list that compares lengths first is quicker here than the map's search.
  members_.reserve(value_.size());
  for (const auto& [name, member] : value_.get_ref<const Json::object_t&>()) members_.push_back({name, &member});
}

const Json* AuthoredFields::Find(std::string_view key) {
  for (Member& member : members_) {
    // Lengths and first letters rule out nearly every member before a compare.
    if (member.name.size() == key.size() && (key.empty() || member.name[0] == key[0]) && member.name == key) {
      // Marked before the caller checks the type, so a mistyped value is not reported a second
      // time as an unknown key.
      member.asked = true;
      return member.value;
    }
  }
  return nullptr;
}

std::string AuthoredFields::Inside(std::string_view step) const {
  return path_.empty() ? std::string(step) : path_ + "." + std::string(step);
}

void AuthoredFields::Wrong(std::string_view key, const char* expected) {
  report_(Inside(key) + ": expected " + expected);
}

bool AuthoredFields::Flag(std::string_view key, bool fallback) {
  const Json* v = Find(key);
  if (!v) return fallback;
  if (v->is_boolean()) return v->get<bool>();
  Wrong(key, "true or false");
  return fallback;
}

float AuthoredFields::Number(std::string_view key, float fallback) {
  const Json* v = Find(key);
  if (!v) return fallback;
  if (IsFloat(*v)) return v->get<float>();
  Wrong(key, "a number");
  return fallback;
}

int AuthoredFields::Integer(std::string_view key, int fallback) {
  const Json* v = Find(key);
  if (!v) return fallback;
  // This tests how the number was written, so 3.0 is refused although it is whole. 2147483648 gets
  // in but fails the bound below and falls through to the report.
  if (v->is_number_integer()) {
    // Read as 64 bits first so that a value past the 32-bit range is caught, not wrapped.
    if (v->is_number_unsigned() ? v->get<uint64_t>() <= uint64_t{std::numeric_limits<int>::max()}
                                : v->get<int64_t>() >= std::numeric_limits<int>::min() &&
                                      v->get<int64_t>() <= std::numeric_limits<int>::max()) {
      return v->get<int>();
    }
  }
  Wrong(key, "a whole number");
  return fallback;
}

std::string AuthoredFields::Text(std::string_view key, std::string fallback) {
  const Json* v = Find(key);
  if (!v) return fallback;
  if (v->is_string()) return v->get<std::string>();
  Wrong(key, "a string");
  return fallback;
}

std::optional<std::string> AuthoredFields::RequiredText(std::string_view key) {
  const Json* v = Find(key);
  if (v && v->is_string()) return v->get<std::string>();
  if (v) {
    Wrong(key, "a string");
  } else {
    report_(Inside(key) + ": missing");
  }
  return std::nullopt;
}

Vec2 AuthoredFields::Pair(std::string_view key, Vec2 fallback) {
  const Json* v = Find(key);
  if (!v) return fallback;
  if (IsVector(*v, 2, 2)) return {(*v)[0].get<float>(), (*v)[1].get<float>()};
  Wrong(key, "two numbers");
  return fallback;
}

Color AuthoredFields::Colour(std::string_view key, Color fallback) {
  const Json* v = Find(key);
  if (!v) return fallback;
  if (IsVector(*v, 3, 4)) {
    // Three numbers mean opaque: [1, 0, 0] gets alpha 1. Components outside 0..1 pass unchanged.
    return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(),
            v->size() > 3 ? (*v)[3].get<float>() : 1.0f};
  }
  Wrong(key, "3 or 4 numbers (red, green, blue and alpha)");
  return fallback;
}

// A value of the wrong type gives false just as an absent key does, and `read` does not run.
bool AuthoredFields::Object(std::string_view key, const std::function<void(AuthoredFields&)>& read) {
  const Json* v = Find(key);
  if (!v) return false;
  if (!v->is_object()) {
    Wrong(key, "an object");
    return false;
  }
  AuthoredFields inner(*v, Inside(key), report_);
  read(inner);
  inner.ReportUnknownKeys();
  return true;
}

void AuthoredFields::Objects(std::string_view key, const std::function<void(AuthoredFields&)>& read) {
  const Json* v = Find(key);
  if (!v) return;
  if (!v->is_array()) return Wrong(key, "an array");
  for (size_t i = 0; i < v->size(); ++i) {
    std::string place = Inside(key) + "[" + std::to_string(i) + "]";
    if (!(*v)[i].is_object()) {
      report_(place + ": expected an object");
      // The index still counts the skipped element, so later reports keep the true array
      // positions.
      continue;
    }
    AuthoredFields inner((*v)[i], place, report_);
    read(inner);
    inner.ReportUnknownKeys();
  }
}

// Asking here also keeps the key out of the unknown ones; checking its type is left to the caller.
const Json* AuthoredFields::Raw(std::string_view key) { return Find(key); }

void AuthoredFields::ReportUnknownKeys() {
  for (const Member& member : members_) {
    if (!member.asked)
      report_((path_.empty() ? "" : path_ + ": ") + "unknown key \"" + std::string(member.name) + "\"");
  }
}

}  // namespace zark::engine
