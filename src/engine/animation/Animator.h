#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace zark::engine {

class Log;

// Plays the named clips of the scene's Animation widgets. The frame loop
// advances every clip of a shown object; the window applies the sampled
// pose when it draws, so the object's own values are never overwritten.
class Animator {
 public:
  explicit Animator(Log& log) : log_(log) {}

  // Starts a clip from its beginning, played `speed` times as fast. An
  // object without that clip logs one line and keeps what it was doing.
  // With reduced motion a flash clip is not played: the object rests at
  // the clip's end (a looping one at its own values).
  void Play(SceneObject& object, const std::string& clip, float speed = 1.0f);
  void PlayDefault(SceneObject& object);
  // Stops the clip and returns the object to its own values; idempotent.
  void Stop(SceneObject& object);
  bool IsPlaying(const SceneObject& object) const;

  // The player's choice of no flashes, shines or shakes; the window's
  // particle effects follow it too.
  void SetReducedMotion(bool on) { reducedMotion_ = on; }
  bool reducedMotion() const { return reducedMotion_; }

  // Moves every playing clip of a shown object on by `seconds` of game time.
  void Advance(SceneObject& root, double seconds);

  // The pose of a clip at `time` seconds from its start.
  static AnimationPose Sample(const AnimationClip& clip, float time);

 private:
  void Step(Animation& animation, float seconds);

  Log& log_;
  bool reducedMotion_ = false;
};

}  // namespace zark::engine
