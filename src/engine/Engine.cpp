#include "engine/Engine.h"

#include <cmath>

namespace zark::engine {

namespace {
// Past every request's own time-out (HttpRequest::kLongestTimeoutSeconds).
constexpr std::chrono::milliseconds kLongestPromiseWait{660'000};
}  // namespace

Engine::Engine(DataFolder folders_, Backend& backend_)
    : folders(std::move(folders_)),
      preferences(folders.privateFolder + "preferences.json", log),
      scheduler(log),
      animator(log),
      scene(*this),
      backend(backend_) {}

void Engine::RunFrame(double seconds) {
  time_ += seconds;
  ++frame_;
  // Clips move before the sequences run, so a clip a step starts this frame
  // shows its first key when the frame is drawn.
  animator.Advance(scene.root(), seconds);
  mainThread.Drain();
  scheduler.Tick(time_, frame_);
  scene.FlushDestroyed();
  frameEnd.Run();
}

void Engine::Advance(double seconds) {
  auto frames = static_cast<long long>(std::llround(seconds / kFrameSeconds));
  for (long long i = 0; i < frames; ++i) {
    if (!mainThread.AwaitPromised(kLongestPromiseWait))
      log.Write("A completion from another thread is late; the frames go on");
    RunFrame(kFrameSeconds);
  }
}

void Engine::PlaySound(const SceneObject* source) {
  if (source && source->audio && source->activeInHierarchy()) {
    backend.PlaySound(source->audio->clip, source->audio->volume);
  }
}

void Engine::StopSound(const SceneObject* source) {
  if (source && source->audio) backend.StopSound(source->audio->clip);
}

}  // namespace zark::engine
