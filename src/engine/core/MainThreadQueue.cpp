/*
 * Gathers tasks under one mutex and runs them on whichever thread calls Drain, with a count of
 * promised tasks to wait on.
 */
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
    // Swapping the list out lets tasks run without the lock, so they may call Post themselves.
    batch.swap(tasks_);
  }
  for (auto& task : batch) task();
}

bool MainThreadQueue::Empty() const {
  std::lock_guard lock(mutex_);
  return tasks_.empty();
}

void MainThreadQueue::Promise() {
  std::lock_guard lock(mutex_);
  ++promised_;
}

void MainThreadQueue::Keep(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    // Changed under the same lock as the list, so a waiter that sees zero finds the task already
    // queued.
    --promised_;
  }
  kept_.notify_all();
}

bool MainThreadQueue::AwaitPromised(std::chrono::milliseconds bound) {
  std::unique_lock lock(mutex_);
  return kept_.wait_for(lock, bound, [this] { return promised_ <= 0; });
}

}  // namespace zark::engine
