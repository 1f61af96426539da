/*
 * Runs the binary through the shell with its three streams redirected to files in a temporary
 * folder, which goes once they are read.
 */
#include "support/RunProgram.h"

#include <sys/wait.h>

#include <cstdlib>

#include "support/TempDir.h"

namespace zark::testing {

ProgramRun RunZarkbox(const std::string& arguments, const std::string& input) {
  TempDir io;
  WriteText(io.File("in"), input);
  std::string command = std::string("'") + ZARKBOX_BINARY + "' " + arguments + " <'" + io.File("in") + "' >'" +
                        io.File("out") + "' 2>'" + io.File("err") + "'";
  int status = std::system(command.c_str());
  ProgramRun run;
  // Stays -1 when the shell itself did not exit normally.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = ReadText(io.File("out"));
  run.err = ReadText(io.File("err"));
  return run;
}

}  // namespace zark::testing
