#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace zark::engine {

// The engine log: plain lines appended to a log file and, when echoing,
// to stderr. A warning is something the player must be told (no text, no
// sound): it goes to stderr as well, echoing or not.
// Lines are also kept in memory so the driver and tests can read them back.
// A file that would grow past its cap is renamed to "<path>.1" (replacing
// the one before) and begun again, so the log keeps at most about twice
// the cap on disk.
class Log {
 public:
  static constexpr size_t kDefaultMaxFileBytes = 4u << 20;

  Log() = default;
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  void Write(const std::string& line);
  void Warn(const std::string& line);

  // Appends every later line to this file (created if needed).
  void OpenFile(const std::string& path, size_t maxFileBytes = kDefaultMaxFileBytes);
  void SetEchoToStderr(bool echo) { echo_ = echo; }

  const std::vector<std::string>& Lines() const { return lines_; }
  // The lines written since the previous call.
  std::vector<std::string> TakeNewLines();
  bool Contains(const std::string& fragment) const;

 private:
  std::vector<std::string> lines_;
  size_t taken_ = 0;
  void Rotate();

  std::FILE* file_ = nullptr;
  std::string path_;
  size_t maxFileBytes_ = kDefaultMaxFileBytes;
  size_t fileBytes_ = 0;
  bool echo_ = true;
};

}  // namespace zark::engine
