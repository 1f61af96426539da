#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Backend.h"

namespace zark::engine {

// The backend for tests, automation and simulation: nothing is drawn or
// heard, everything asked of it is kept so it can be read back.
class HeadlessBackend : public Backend {
 public:
  void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate_ = framesPerSecond; }
  void PlaySound(const std::string& clip, float volume) override {
    sounds_.push_back(clip);
    volumes_[clip] = volume;
  }
  void StopSound(const std::string& clip) override { stoppedSounds_.push_back(clip); }
  // Kept for the driver, which ends its run as its own `quit` does.
  void RequestQuit() override { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  int targetFrameRate() const { return targetFrameRate_; }
  // The sounds played since the previous call.
  std::vector<std::string> TakeSounds();
  // The sounds stopped since the previous call.
  std::vector<std::string> TakeStoppedSounds();
  // The volume the clip was last played at, or -1 when it never played.
  float LastVolume(const std::string& clip) const;

 private:
  int targetFrameRate_ = 0;
  bool quitRequested_ = false;
  std::vector<std::string> sounds_;
  std::vector<std::string> stoppedSounds_;
  std::map<std::string, float> volumes_;
};

}  // namespace zark::engine
