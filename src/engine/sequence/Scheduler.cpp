#include "engine/sequence/Scheduler.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace zark::engine {

namespace {
// A step computed as due within this much of its wake time counts as due:
// 180 frames of 1/60 s must make exactly 3 seconds.
constexpr double kTimeSlack = 1e-6;

std::string Describe(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an exception of unknown type";
  }
}
}  // namespace

void Wait::await_suspend(Sequence::Handle h) const noexcept {
  auto& p = h.promise();
  p.wakeTime = p.scheduler->Now() + static_cast<double>(seconds);
  p.wakeFrame = p.scheduler->Frame() + 1;
}

void NextFrame::await_suspend(Sequence::Handle h) const noexcept {
  auto& p = h.promise();
  p.wakeTime = p.scheduler->Now();
  p.wakeFrame = p.scheduler->Frame() + 1;
}

Scheduler::~Scheduler() {
  for (Entry* e : entries_) {
    e->handle.destroy();
    delete e;
  }
}

void Scheduler::Start(const void* owner, Sequence sequence) {
  Sequence::Handle handle = sequence.Release();
  if (!handle) return;
  handle.promise().scheduler = this;
  auto* entry = new Entry{owner, handle};
  entries_.push_back(entry);
  Resume(*entry);
}

void Scheduler::StopAll(const void* owner) {
  for (Entry* e : entries_) {
    if (e->owner == owner) e->stopped = true;
  }
}

size_t Scheduler::RunningCount(const void* owner) const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry* e) {
    return e->owner == owner && !e->stopped && !e->handle.done();
  }));
}

void Scheduler::Resume(Entry& entry) {
  if (entry.stopped || entry.handle.done()) return;
  entry.handle.resume();
  // A throwing sequence is done now; the sweep takes it.
  auto& failure = entry.handle.promise().failure;
  if (failure) {
    log_.Write("A timed sequence ended on an exception: " + Describe(failure));
    failure = nullptr;
  }
}

void Scheduler::Tick(double now, long long frame) {
  now_ = now;
  frame_ = frame;
  // Resume a snapshot: sequences started during this frame wait for the next.
  std::vector<Entry*> snapshot = entries_;
  for (Entry* e : snapshot) {
    if (e->stopped || e->handle.done()) continue;
    const auto& p = e->handle.promise();
    if (frame >= p.wakeFrame && now + kTimeSlack >= p.wakeTime) Resume(*e);
  }
  Sweep();
}

void Scheduler::Sweep() {
  std::erase_if(entries_, [](Entry* e) {
    if (!e->stopped && !e->handle.done()) return false;
    e->handle.destroy();
    delete e;
    return true;
  });
}

}  // namespace zark::engine
