/*
 * Runs the program with options that it must answer or refuse at once, and checks success and a
 * piece of the text. One table drives one test.
 */
#include <gtest/gtest.h>

#include "support/CaseName.h"
#include "support/RunProgram.h"

namespace zark {
namespace {

struct CommandLine {
  const char* name;
  const char* arguments;
  bool succeeds;
  const char* output;  // a part of what it prints (out and err together)
};
void PrintTo(const CommandLine& c, std::ostream* os) { *os << c.name; }

class CommandLineOf : public ::testing::TestWithParam<CommandLine> {};

TEST_P(CommandLineOf, IsAnsweredBeforeAnyWindowOpens) {
  auto run = testing::RunZarkbox(GetParam().arguments);
  // Any non-zero status counts as failure here; the exact code is not pinned.
  EXPECT_EQ(run.exitCode == 0, GetParam().succeeds) << run.out << run.err;
  // The streams are joined, so a case need not say which one carries its text.
  EXPECT_NE((run.out + run.err).find(GetParam().output), std::string::npos) << run.out << run.err;
}

// ZARKBOX_TEST_VERSION must be a string literal, as it is joined to "zarkbox " at compile time.
// "1280x720px" checks that text after a valid size is not ignored.
INSTANTIATE_TEST_SUITE_P(
    Window, CommandLineOf,
    ::testing::Values(CommandLine{"Version", "--version", true, "zarkbox " ZARKBOX_TEST_VERSION},
                      CommandLine{"SizeTooSmall", "--size 100x100", false, "a size is WIDTHxHEIGHT"},
                      CommandLine{"SizeWithoutAnX", "play --size 1280", false, "a size is WIDTHxHEIGHT"},
                      CommandLine{"SizeWithTrailingText", "--size 1280x720px", false, "a size is WIDTHxHEIGHT"},
                      CommandLine{"FullScreenAndWindowed", "play --fullscreen --windowed", false,
                                  "--fullscreen excludes --windowed"}),
    zark::testing::CaseName());

}  // namespace
}  // namespace zark
