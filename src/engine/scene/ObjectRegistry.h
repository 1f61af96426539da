#pragma once

#include <cstdint>
#include <vector>

namespace zark::engine {

class SceneObject;

// The live scene objects, each under a slot and a generation. A slot is
// reused once its object is gone, under a new generation, so an id kept
// past its object's life resolves to nothing instead of to a newcomer.
// Objects are made and destroyed on the frame-loop thread only.
class ObjectRegistry {
 public:
  struct Id {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 is never live: the empty id
  };

  static Id Register(SceneObject& object);
  static void Release(Id id);

  // The live object under `id`, or nullptr.
  static SceneObject* Resolve(Id id) {
    if (id.slot >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.slot];
    return slot.generation == id.generation ? slot.object : nullptr;
  }

 private:
  struct Slot {
    SceneObject* object = nullptr;
    uint32_t generation = 1;
  };
  // Never freed: an object destroyed during the program's exit still finds them.
  static std::vector<Slot>& slots_;
  static std::vector<uint32_t>& free_;
};

}  // namespace zark::engine
