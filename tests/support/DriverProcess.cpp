/*
 * Runs the zarkbox binary with its standard input and output on two pipes and its error output
 * appended to a file. The constructor spawns it, WriteLine sends commands, and ReadLine collects
 * bytes in buffer_ until a whole line is there. A failed write or an end of output sets ended_,
 * which stays set.
 */
#include "support/DriverProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

namespace zark::testing {

DriverProcess::DriverProcess(const std::vector<std::string>& arguments, const std::string& errFile) {
  int toChild[2];
  int fromChild[2];
  // Close-on-exec keeps the child from inheriting the original pipe ends; the copies made by dup2
  // lose the flag and survive as its stdin and stdout.
  if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  std::vector<std::string> words = {ZARKBOX_BINARY, "script"};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int error = posix_spawn(&pid_, ZARKBOX_BINARY, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // If the parent kept fromChild[1] open, read would never report the end of output after the
  // child died.
  close(toChild[0]);
  close(fromChild[1]);
  in_ = toChild[1];
  out_ = fromChild[0];
  if (error != 0) throw std::runtime_error("zarkbox could not be started");
  // A child that dies must not take the test with it through SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
}

DriverProcess::~DriverProcess() {
  if (pid_ > 0) Kill();
  if (in_ >= 0) close(in_);
  if (out_ >= 0) close(out_);
}

bool DriverProcess::WriteLine(const std::string& line) {
  std::string text = line + "\n";
  size_t written = 0;
  while (written < text.size()) {
    ssize_t n = write(in_, text.data() + written, text.size() - written);
    if (n <= 0) {
      ended_ = true;
      return false;
    }
    written += static_cast<size_t>(n);
  }
  return true;
}

std::optional<std::string> DriverProcess::ReadLine(Clock::time_point deadline) {
  while (true) {
    size_t end = buffer_.find('\n');
    if (end != std::string::npos) {
      std::string line = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      return line;
    }
    // Tested only after the buffer, so whole lines printed before the child ended are still handed
    // out.
    if (ended_) return std::nullopt;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return std::nullopt;
    pollfd fd{out_, POLLIN, 0};
    // A timeout or an interrupted poll goes round again, where the deadline is measured afresh.
    if (poll(&fd, 1, static_cast<int>(left)) <= 0) continue;
    char chunk[65536];
    ssize_t n = read(out_, chunk, sizeof chunk);
    if (n <= 0) {
      ended_ = true;
    } else {
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }
}

int DriverProcess::Kill() {
  int status = 0;
  if (pid_ <= 0) return status;
  kill(pid_, SIGKILL);
  waitpid(pid_, &status, 0);
  // Clearing the pid makes a second call, such as the destructor's, harmless.
  pid_ = -1;
  return status;
}

}  // namespace zark::testing
