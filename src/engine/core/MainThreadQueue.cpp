#include "engine/core/MainThreadQueue.h"

namespace zark::engine {

void MainThreadQueue::Post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(tasks_);
  }
  for (auto& task : batch) task();
}

bool MainThreadQueue::Empty() const {
  std::lock_guard lock(mutex_);
  return tasks_.empty();
}

}  // namespace zark::engine
