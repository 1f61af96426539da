#pragma once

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

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> tasks_;
};

}  // namespace zark::engine
