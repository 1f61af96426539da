#pragma once

#include <cstddef>
#include <vector>

#include "engine/sequence/Sequence.h"

namespace zark::engine {

class Log;

// Runs the timed sequences. Every sequence has an owner (a component);
// stopping an owner's sequences is idempotent and takes effect at their next
// wait: a stopped sequence is never resumed again. A sequence that throws
// ends there, with a line in the log; the others go on.
class Scheduler {
 public:
  explicit Scheduler(Log& log) : log_(log) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Starts a sequence now: it runs up to its first wait before this returns.
  void Start(const void* owner, Sequence sequence);
  void StopAll(const void* owner);
  size_t RunningCount(const void* owner) const;

  // Called by the frame loop once per frame, after the clock moved.
  void Tick(double now, long long frame);

  double Now() const { return now_; }
  long long Frame() const { return frame_; }

 private:
  struct Entry {
    const void* owner;
    Sequence::Handle handle;
    bool stopped = false;
  };
  void Resume(Entry& entry);
  void Sweep();

  // Entries are heap-held so a step that starts or stops sequences never
  // invalidates the entry being resumed.
  std::vector<Entry*> entries_;
  Log& log_;
  double now_ = 0.0;
  long long frame_ = 0;
};

}  // namespace zark::engine
