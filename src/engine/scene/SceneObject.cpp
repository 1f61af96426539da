/*
 * Implements the scene tree's walks and edits. Each parent owns its children in an ordered vector,
 * and each child points back to its parent; AddChild and DetachChild change both sides together,
 * and the other methods rely on the two agreeing.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace zark::engine {

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_) {
    if (!o->activeSelf_) return false;
  }
  return true;
}

SceneObject* SceneObject::GetChild(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

SceneObject* SceneObject::FindChild(const std::string& childName) const {
  for (const auto& c : children_) {
    if (c->name == childName) return c.get();
  }
  return nullptr;
}

// "a/b" looks for "a" among the children, then "b" among that one's. Each step takes the first
// child of that name and does not go back to try a namesake.
SceneObject* SceneObject::FindPath(const std::string& path) const {
  const SceneObject* at = this;
  size_t start = 0;
  while (at && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string step = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    at = at->FindChild(step);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<SceneObject*>(at);
}

// A child's whole subtree is searched before its next sibling.
SceneObject* SceneObject::FindDescendant(const std::string& descendantName) const {
  for (const auto& c : children_) {
    if (c->name == descendantName) return c.get();
    if (SceneObject* found = c->FindDescendant(descendantName)) return found;
  }
  return nullptr;
}

// Takes ownership; `child` must not be null. The returned reference survives later additions,
// since the vector holds pointers.
SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  return *children_.back();
}

int SceneObject::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void SceneObject::SetSiblingIndex(size_t index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
  // Taken out first, or erasing the slot would destroy this object.
  auto self = std::move(*it);
  siblings.erase(it);
  // The index counts places after removal: in A, B, C, moving A to 1 gives B, A, C.
  index = std::min(index, siblings.size());
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

std::string SceneObject::Path() const {
  std::string path = name;
  // The scene's unnamed root is not part of a path.
  for (const SceneObject* o = parent_; o && o->parent_; o = o->parent_) path = o->name + "/" + path;
  return path;
}

// Hands ownership to the caller, who destroys the subtree by dropping the result; null when
// `child` is not a direct child.
std::unique_ptr<SceneObject> SceneObject::DetachChild(SceneObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  auto owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

}  // namespace zark::engine
