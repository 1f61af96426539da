#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Backend.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/sequence/Scheduler.h"
#include "engine/settings/Settings.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"

namespace zark::engine {

// Work a frame's changes leave, done once at the end of each frame (after
// the destroyed objects go), in the order added; an owner's work goes with it.
class FrameEndWork {
 public:
  void Add(const void* owner, std::function<void()> work) { work_.emplace_back(owner, std::move(work)); }
  void Remove(const void* owner) {
    std::erase_if(work_, [owner](const auto& w) { return w.first == owner; });
  }
  void Run() {
    for (size_t i = 0; i < work_.size(); ++i) work_[i].second();
  }

 private:
  std::vector<std::pair<const void*, std::function<void()>>> work_;
};

// The engine's services for one run of the game, and its frame loop.
// Everything here is used from the frame-loop thread only, except
// `mainThread`, which other threads post to.
class Engine {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;  // the virtual clock's step

  Engine(DataFolder folders, Backend& backend);

  DataFolder folders;
  Log log;
  Random random;
  Preferences preferences;
  Settings settings;
  Scheduler scheduler;
  Animator animator;
  MainThreadQueue mainThread;
  FrameEndWork frameEnd;  // before the scene: its components remove their work as they go
  Scene scene;
  Backend& backend;

  // Game time in seconds since the first frame, and the frame number.
  double time() const { return time_; }
  long long frame() const { return frame_; }

  // One frame: the clock moves by `seconds`, animation clips move on,
  // queued events run, due sequences resume, destroyed objects go, the
  // frame-end work is done.
  void RunFrame(double seconds);
  // Virtual time: whole frames of kFrameSeconds covering `seconds`. A
  // completion on its way from another thread (an HTTP reply) lands before
  // the next frame, so a scripted run does not depend on the network's speed;
  // the requests' own time-outs bound the wait.
  void Advance(double seconds);

  // Plays the clip of an object's sound source when the object is shown;
  // a missing object or one without a sound source plays nothing.
  void PlaySound(const SceneObject* source);
  // Stops the clip of an object's sound source wherever it plays.
  void StopSound(const SceneObject* source);

 private:
  double time_ = 0.0;
  long long frame_ = 0;
};

}  // namespace zark::engine
