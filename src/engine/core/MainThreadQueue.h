#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace zark::engine {

// Hands work from other threads (HTTP completions, ad events) to the frame
// loop, which drains it at the start of each frame.
class MainThreadQueue {
 public:
  void Post(std::function<void()> task);
  // Runs every task posted before the call, in order; tasks they post wait
  // for the next frame.
  void Drain();
  bool Empty() const;

  // A task another thread has promised to post (an HTTP completion): Promise
  // before the work starts, Keep posts the task and settles the promise.
  void Promise();
  void Keep(std::function<void()> task);
  // Waits (real time, at most `bound`) until every promised task is posted;
  // false when the bound passed first.
  bool AwaitPromised(std::chrono::milliseconds bound);

 private:
  mutable std::mutex mutex_;
  std::condition_variable kept_;
  int promised_ = 0;
  std::vector<std::function<void()>> tasks_;
};

}  // namespace zark::engine
