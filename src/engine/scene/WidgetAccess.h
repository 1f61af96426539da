#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneObject.h"

namespace zark::engine {

// Null-safe writes to the widgets of authored screen objects: an object or
// widget the scene lacks is left alone (the scene check reports it).

inline void SetShown(SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
inline void SetText(SceneObject* object, const std::string& text) {
  if (object && object->text) object->text->text = text;
}
inline void SetSprite(SceneObject* object, const std::string& sprite) {
  if (object && object->image) object->image->sprite = sprite;
}
inline void SetImageColor(SceneObject* object, const Color& color) {
  if (object && object->image) object->image->color = color;
}
inline void SetSliderValue(SceneObject* object, float value) {
  if (object && object->slider) object->slider->value = value;
}
inline SceneObject* ChildOf(SceneObject* object, size_t index) { return object ? object->GetChild(index) : nullptr; }
// Element `index` of a bound list of objects, or nullptr past its end.
inline SceneObject* At(const std::vector<ObjectRef>& list, size_t index) {
  return index < list.size() ? list[index].get() : nullptr;
}
inline void ShowEveryChild(SceneObject* object, bool shown) {
  if (!object) return;
  for (const auto& child : object->children()) child->SetActive(shown);
}

// The index a card or button stands for: its name as a plain decimal.
inline std::optional<int> IndexFromName(const SceneObject* object) {
  if (!object || object->name.empty()) return std::nullopt;
  const char* begin = object->name.data();
  const char* end = begin + object->name.size();
  int value = 0;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace zark::engine
