#pragma once

#include <string>

namespace zark::testing {

struct ProgramRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs the zarkbox binary with `arguments` (shell words) and `input` on its
// standard input, and collects what it printed and its exit status.
ProgramRun RunZarkbox(const std::string& arguments, const std::string& input = "");

}  // namespace zark::testing
