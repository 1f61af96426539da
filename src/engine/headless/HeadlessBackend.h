#pragma once

#include <string>
#include <vector>

#include "engine/Backend.h"

namespace zark::engine {

// The backend for tests, automation and simulation: nothing is drawn or
// heard, everything asked of it is kept so it can be read back.
class HeadlessBackend : public Backend {
 public:
  void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate_ = framesPerSecond; }
  void PlaySound(const std::string& clip) override { sounds_.push_back(clip); }
  void StopSound(const std::string& clip) override { stoppedSounds_.push_back(clip); }

  int targetFrameRate() const { return targetFrameRate_; }
  // The sounds played since the previous call.
  std::vector<std::string> TakeSounds();
  // The sounds stopped since the previous call.
  std::vector<std::string> TakeStoppedSounds();

 private:
  int targetFrameRate_ = 0;
  std::vector<std::string> sounds_;
  std::vector<std::string> stoppedSounds_;
};

}  // namespace zark::engine
