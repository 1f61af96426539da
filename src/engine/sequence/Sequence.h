#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace zark::engine {

class Scheduler;

// A timed sequence: a coroutine that waits with `co_await Wait(seconds)` or
// `co_await NextFrame()` and runs one step after each wait. It is started by
// its owning component (Component::StartCoroutine) and resumed by the frame
// loop; until started it does nothing.
class Sequence {
 public:
  struct promise_type {
    Scheduler* scheduler = nullptr;
    double wakeTime = 0.0;       // game seconds
    long long wakeFrame = 0;     // resume no earlier than this frame
    std::exception_ptr failure;  // what ended the sequence, for the scheduler to log

    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine over to a scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// Waits this many seconds of game time (resumes at the first frame at or
// after that moment; a wait of 0 or less resumes at the next frame).
struct Wait {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Waits for the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

}  // namespace zark::engine
