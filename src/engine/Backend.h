#pragma once

#include <string>

namespace zark::engine {

// What the game needs from a presentation backend. The headless backend
// records; the window backend draws, plays and listens.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  // `volume` from 0 (silent) to 1: the player's volume of the clip's group.
  virtual void PlaySound(const std::string& clip, float volume) = 0;
  // Silences every playing instance of the clip.
  virtual void StopSound(const std::string& clip) = 0;
  // The player asked to end the game: it quits as when its window closes (its components save).
  virtual void RequestQuit() = 0;
};

}  // namespace zark::engine
