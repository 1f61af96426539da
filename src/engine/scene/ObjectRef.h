#pragma once

#include "engine/scene/ObjectRegistry.h"

namespace zark::engine {

class SceneObject;

// A reference to a scene object that is empty once the object is destroyed
// (by Scene::Destroy at the end of its frame, by DestroyNow, with its parent
// or with its scene). Hold objects this way across a wait and in bound
// fields; it converts to a SceneObject* (nullptr when empty) wherever one
// is expected.
class ObjectRef {
 public:
  ObjectRef() = default;
  // Implicit, like the pointer it replaces.
  ObjectRef(SceneObject* object);
  ObjectRef(SceneObject& object);

  SceneObject* get() const { return ObjectRegistry::Resolve(id_); }
  operator SceneObject*() const { return get(); }
  SceneObject* operator->() const { return get(); }
  SceneObject& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  // Two refs are equal when they reach the same object; all empty refs are equal.
  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.get() == b.get(); }
  friend bool operator==(const ObjectRef& a, SceneObject* b) { return a.get() == b; }

 private:
  ObjectRegistry::Id id_;
};

}  // namespace zark::engine
