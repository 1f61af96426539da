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

  // Starts a clip from its beginning. An object without that clip logs one
  // line and keeps what it was doing.
  void Play(SceneObject& object, const std::string& clip);
  void PlayDefault(SceneObject& object);
  // Stops the clip and returns the object to its own values; idempotent.
  void Stop(SceneObject& object);
  bool IsPlaying(const SceneObject& object) const;

  // Moves every playing clip of a shown object on by `seconds` of game time.
  void Advance(SceneObject& root, double seconds);

  // The pose of a clip at `time` seconds from its start.
  static AnimationPose Sample(const AnimationClip& clip, float time);

 private:
  void Step(Animation& animation, float seconds);

  Log& log_;
};

}  // namespace zark::engine
