/*
 * Looks up bindings by name and converts object paths and colours from scene JSON. Lookups scan in
 * the order of registration, so the first of two equal names wins. The converters return no value
 * on success and a message on failure.
 */
#include "engine/component/Binder.h"

namespace zark::engine {

const Binder::FieldBinding* Binder::FindField(const std::string& name) const {
  for (const auto& f : fields_) {
    if (f.name == name) return &f;
  }
  return nullptr;
}

const Binder::HandlerBinding* Binder::FindHandler(const std::string& name) const {
  for (const auto& h : handlers_) {
    if (h.name == name) return &h;
  }
  return nullptr;
}

std::optional<std::string> Binder::AssignObject(ObjectRef& field, const Json& value, const BindContext& ctx) {
  if (value.is_null()) {
    field = nullptr;
    return std::nullopt;
  }
  if (!value.is_string()) return "expected an object path";
  // A path that is not found leaves the field null, not at its former value.
  field = ctx.FindObject(value.get<std::string>());
  if (!field) return "no object at path \"" + value.get<std::string>() + "\"";
  return std::nullopt;
}

std::optional<std::string> Binder::AssignColor(Color& field, const Json& value) {
  if (!value.is_array() || value.size() < 3 || value.size() > 4) return "expected a colour [r, g, b] or [r, g, b, a]";
  // Alpha starts at 1, so [1, 0, 0] is opaque. Filling this array first keeps the field unchanged
  // when a later part is not a number.
  float parts[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < value.size(); ++i) {
    if (!value[i].is_number()) return "expected a colour of numbers";
    parts[i] = value[i].get<float>();
  }
  field = {parts[0], parts[1], parts[2], parts[3]};
  return std::nullopt;
}

}  // namespace zark::engine
