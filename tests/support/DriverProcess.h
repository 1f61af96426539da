#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace zark::testing {

// The zarkbox binary's headless driver as a child process, driven line by
// line through pipes, that can be killed at any moment.
class DriverProcess {
 public:
  using Clock = std::chrono::steady_clock;

  // Starts `zarkbox script` with `arguments`; its error output goes to `errFile`.
  DriverProcess(const std::vector<std::string>& arguments, const std::string& errFile);
  ~DriverProcess();
  DriverProcess(const DriverProcess&) = delete;
  DriverProcess& operator=(const DriverProcess&) = delete;

  // False once the child no longer reads (it ended).
  bool WriteLine(const std::string& line);
  // The next line the child prints, or nothing when `deadline` passes or the child ends first.
  std::optional<std::string> ReadLine(Clock::time_point deadline);
  bool ended() const { return ended_; }

  // SIGKILL, then reaps the child; returns its wait status.
  int Kill();

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  bool ended_ = false;
  std::string buffer_;
};

}  // namespace zark::testing
