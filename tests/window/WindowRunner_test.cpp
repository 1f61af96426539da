#include "app/WindowRunner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/TempDir.h"

namespace zark {
namespace {

// A game asked to play in a window that SDL can only draw in memory (its
// display did not answer, and SDL fell back to its offscreen driver) says so
// on stderr and in the log, and stops before the record is touched, instead
// of running unseen on a whole core.
TEST(PlayInWindow, StopsWhenSdlDrawsOnlyInMemory) {
  testing::TempDir data;
  app::SessionOptions options;
  options.dataDir = data.path();
  options.contentDir = ZARKBOX_TEST_CONTENT_DIR;
  options.window = engine::sdl::WindowOptions{};  // a window on the display, not a scripted run
  EXPECT_EXIT(
      {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ::alarm(30);  // a game that plays on would never end
        std::exit(app::PlayInWindow(options));
      },
      ::testing::ExitedWithCode(1), "no window could be opened on the display.*offscreen");
  std::ifstream log(std::filesystem::path(data.path()) / "zarkbox.log");
  std::stringstream lines;
  lines << log.rdbuf();
  EXPECT_NE(lines.str().find("no window could be opened on the display"), std::string::npos) << lines.str();
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(data.path()) / "PlayerData.lox"));
}

}  // namespace
}  // namespace zark
