/*
 * Hands back what the backend recorded; each Take call swaps its list with an empty one, so an
 * entry is returned once.
 */
#include "engine/headless/HeadlessBackend.h"

namespace zark::engine {

std::vector<std::string> HeadlessBackend::TakeSounds() {
  std::vector<std::string> taken;
  taken.swap(sounds_);
  return taken;
}

std::vector<std::string> HeadlessBackend::TakeStoppedSounds() {
  std::vector<std::string> taken;
  taken.swap(stoppedSounds_);
  return taken;
}

float HeadlessBackend::LastVolume(const std::string& clip) const {
  auto it = volumes_.find(clip);
  // Volumes outlast TakeSounds, which empties only the list of clips.
  return it == volumes_.end() ? -1.0f : it->second;
}

}  // namespace zark::engine
