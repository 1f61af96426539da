/*
 * Keeps each line in memory and passes it on to stderr and a size-capped file. Warnings go through
 * Write too, while OpenFile and Rotate look after the file handle and the byte count that Write
 * checks.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace zark::engine {

Log::~Log() {
  if (file_) std::fclose(file_);
}

void Log::Write(const std::string& line) {
  lines_.push_back(line);
  if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
  // The extra 1 is the newline. An empty file is not rotated, so a line longer than the cap is
  // still written whole.
  if (file_ && fileBytes_ > 0 && fileBytes_ + line.size() + 1 > maxFileBytes_) Rotate();
  if (file_) {
    std::fprintf(file_, "%s\n", line.c_str());
    std::fflush(file_);
    fileBytes_ += line.size() + 1;
  }
}

void Log::Warn(const std::string& line) {
  // When echoing, Write prints the line itself, so printing here as well would show it twice.
  if (!echo_) std::fprintf(stderr, "zarkbox: %s\n", line.c_str());
  Write(line);
}

void Log::OpenFile(const std::string& path, size_t maxFileBytes) {
  if (file_) std::fclose(file_);
  path_ = path;
  maxFileBytes_ = maxFileBytes;
  file_ = std::fopen(path.c_str(), "a");
  if (!file_) return Write("Log file could not be opened: " + path);
  long end = std::fseek(file_, 0, SEEK_END) == 0 ? std::ftell(file_) : 0;
  fileBytes_ = end > 0 ? static_cast<size_t>(end) : 0;
  // An earlier run may have left the file already at its cap.
  if (fileBytes_ >= maxFileBytes_) Rotate();
}

void Log::Rotate() {
  std::fclose(file_);
  std::rename(path_.c_str(), (path_ + ".1").c_str());
  fileBytes_ = 0;
  file_ = std::fopen(path_.c_str(), "a");
  // file_ is null here, so this Write reaches memory and stderr only and cannot rotate again.
  if (!file_) Write("Log file could not be opened: " + path_);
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
