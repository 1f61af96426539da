/*
 * Gives each scene object a slot and generation, and ends old ids on release by raising the
 * generation before the slot is listed for reuse.
 */
#include "engine/scene/ObjectRegistry.h"

namespace zark::engine {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::slots_ = *new std::vector<ObjectRegistry::Slot>;
std::vector<uint32_t>& ObjectRegistry::free_ = *new std::vector<uint32_t>;

ObjectRegistry::Id ObjectRegistry::Register(SceneObject& object) {
  uint32_t slot;
  if (free_.empty()) {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    slot = free_.back();
    free_.pop_back();
  }
  slots_[slot].object = &object;
  return {slot, slots_[slot].generation};
}

// The id must be live: a second release would list its slot twice.
void ObjectRegistry::Release(Id id) {
  Slot& slot = slots_[id.slot];
  slot.object = nullptr;
  // Generation 0 stays the empty id, even after a wrap.
  if (++slot.generation == 0) slot.generation = 1;
  free_.push_back(id.slot);
}

}  // namespace zark::engine
