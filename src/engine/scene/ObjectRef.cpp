/*
 * Keeps an object's registry id instead of its address; null gives the empty id.
 */
#include "engine/scene/ObjectRef.h"

#include "engine/scene/SceneObject.h"

namespace zark::engine {

ObjectRef::ObjectRef(SceneObject* object) : id_(object ? object->id() : ObjectRegistry::Id{}) {}

ObjectRef::ObjectRef(SceneObject& object) : id_(object.id()) {}

}  // namespace zark::engine
