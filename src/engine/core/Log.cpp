#include "engine/core/Log.h"

#include <algorithm>

namespace zark::engine {

Log::~Log() {
  if (file_) std::fclose(file_);
}

void Log::Write(const std::string& line) {
  lines_.push_back(line);
  if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
  if (file_) {
    std::fprintf(file_, "%s\n", line.c_str());
    std::fflush(file_);
  }
}

void Log::OpenFile(const std::string& path) {
  if (file_) std::fclose(file_);
  file_ = std::fopen(path.c_str(), "a");
  if (!file_) Write("Log file could not be opened: " + path);
}

std::vector<std::string> Log::TakeNewLines() {
  std::vector<std::string> fresh(lines_.begin() + static_cast<std::ptrdiff_t>(taken_), lines_.end());
  taken_ = lines_.size();
  return fresh;
}

bool Log::Contains(const std::string& fragment) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}

}  // namespace zark::engine
