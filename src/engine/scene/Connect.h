#pragma once

#include <functional>

#include "engine/component/Connection.h"
#include "engine/scene/Scene.h"

namespace zark::engine {

namespace detail {
template <class R, class... A, class Target, class Method>
void Make(Connection<R(A...)>& connection, Target& target, Method method) {
  connection.Connect(
      [&target, method](A... args) -> R { return std::invoke(method, target, std::forward<A>(args)...); });
}
}  // namespace detail

// Connects the scene's Owner's `connection` to its Target's `method`; left
// unmade when either is missing from the scene, for the scene check to tell.
template <class Owner, class Slot, class Target, class Method>
void Connect(const Scene& scene, Slot Owner::*connection, Method Target::*method) {
  Owner* owner = scene.Get<Owner>();
  Target* target = scene.Get<Target>();
  if (owner && target) detail::Make(owner->*connection, *target, method);
}

// The same for a connection of a part of Owner (a group of its connections).
template <class Owner, class Part, class Slot, class Target, class Method>
void Connect(const Scene& scene, Part Owner::*part, Slot Part::*connection, Method Target::*method) {
  Owner* owner = scene.Get<Owner>();
  Target* target = scene.Get<Target>();
  if (owner && target) detail::Make(owner->*part.*connection, *target, method);
}

}  // namespace zark::engine
