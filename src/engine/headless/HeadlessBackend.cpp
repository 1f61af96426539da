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

}  // namespace zark::engine
