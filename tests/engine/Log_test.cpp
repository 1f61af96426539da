/*
 * Exercises the log against real files in a temporary folder: when it rotates, what survives a
 * rotation, and where a line ends up. Echoing to stderr is set before the file is opened, and
 * results are read back from disk or from captured stderr. File sizes are compared to the byte, so
 * a prefix or an extra line would fail the tests.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/CaseName.h"
#include "support/TempDir.h"

namespace zark {
namespace {

using testing::ReadText;
using testing::TempDir;
using testing::WriteText;

TEST(LogFile, IsRotatedAtItsCapKeepingOnePreviousFile) {
  TempDir dir;
  const std::string path = dir.File("zarkbox.log");
  const std::string line(99, 'x');  // 100 bytes with its line end
  {
    // The inner scope destroys the log, and so closes its file, before the sizes are read.
    engine::Log log;
    log.SetEchoToStderr(false);
    log.OpenFile(path, 1000);
    for (int i = 0; i < 25; ++i) log.Write(line);
    log.Write("last");
  }
  // 25 lines: ten fill the first file, ten the second (now .1), five and "last" the current one.
  EXPECT_EQ(std::filesystem::file_size(path), 5 * 100 + 5u);
  // The second rotation replaced the .1 of the first: 2505 bytes were written, but only 1505
  // remain.
  EXPECT_EQ(std::filesystem::file_size(path + ".1"), 1000u);
  EXPECT_TRUE(ReadText(path).ends_with("\nlast\n"));
  EXPECT_FALSE(std::filesystem::exists(path + ".2"));
}

TEST(LogFile, AFileAlreadyAtItsCapIsRotatedWhenOpened) {
  TempDir dir;
  const std::string path = dir.File("zarkbox.log");
  WriteText(path, std::string(2000, 'o'));
  engine::Log log;
  log.SetEchoToStderr(false);
  log.OpenFile(path, 1000);
  log.Write("fresh");
  // The log is still open here, so a line must reach the disk without waiting for the log to be
  // destroyed.
  EXPECT_EQ(ReadText(path), "fresh\n");
  EXPECT_EQ(std::filesystem::file_size(path + ".1"), 2000u);
}

TEST(LogFile, ALineLongerThanTheCapIsStillWrittenWhole) {
  TempDir dir;
  const std::string path = dir.File("zarkbox.log");
  engine::Log log;
  log.SetEchoToStderr(false);
  log.OpenFile(path, 10);
  log.Write(std::string(50, 'y'));
  // That is 51 bytes against a cap of 10: the cap decides when to rotate, not how much of a line
  // is kept.
  EXPECT_EQ(ReadText(path), std::string(50, 'y') + "\n");
}

struct Echo {
  const char* name;
  bool warning;
  bool echo;
  bool onStderr;
};
void PrintTo(const Echo& c, std::ostream* os) { *os << c.name; }

class LogEcho : public ::testing::TestWithParam<Echo> {};

TEST_P(LogEcho, PutsALineOnStderrAtMostOnceAndAlwaysInTheFile) {
  TempDir dir;
  engine::Log log;
  log.SetEchoToStderr(GetParam().echo);
  log.OpenFile(dir.File("zarkbox.log"));
  ::testing::internal::CaptureStderr();
  const std::string line = "Fonts: a line to find";
  GetParam().warning ? log.Warn(line) : log.Write(line);
  const std::string err = ::testing::internal::GetCapturedStderr();
  const size_t first = err.find(line);
  EXPECT_EQ(first != std::string::npos, GetParam().onStderr) << err;
  if (first != std::string::npos) {
    // Searching on from just past the first hit catches an echoed warning that is printed once as
    // a warning and once as an echo.
    EXPECT_EQ(err.find(line, first + 1), std::string::npos) << err;
  }
  EXPECT_EQ(ReadText(dir.File("zarkbox.log")), line + "\n");
}

INSTANTIATE_TEST_SUITE_P(Lines, LogEcho,
                         ::testing::Values(Echo{"QuietLine", false, false, false},
                                           Echo{"EchoedLine", false, true, true},
                                           Echo{"QuietWarning", true, false, true},
                                           Echo{"EchoedWarning", true, true, true}),
                         zark::testing::CaseName());

}  // namespace
}  // namespace zark
