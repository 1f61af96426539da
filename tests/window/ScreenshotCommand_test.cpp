/*
 * Runs the script driver as a whole program on short scripts with a screenshot command, then
 * checks the exit code, the printed output and the file left behind. The windowed runs set up
 * software video first; the headless one expects a refusal. Both failures must end in exit code 2
 * with a message in run.err.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include "support/RunProgram.h"
#include "support/TempDir.h"
#include "window/WindowGame.h"

namespace zark {
namespace {

using testing::RunZarkbox;
using testing::TempDir;

TEST(ScreenshotCommand, WithTheWindowTheDriverWritesTheFrameAsAPng) {
  testing::UseSoftwareVideo();
  TempDir dir;
  std::string shot = dir.File("main.png");
  auto run = RunZarkbox("script --window --data-dir '" + dir.File("data") + "' --seed 3",
                        "wait 0.5\nscreenshot " + shot + "\nprint sounds\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The driver's other prints work as they do headless.
  EXPECT_EQ(run.out.substr(0, 1), "[");
  SDL_Surface* image = IMG_Load(shot.c_str());
  ASSERT_NE(image, nullptr) << IMG_GetError();
  // Without a display the frame is as large as the layout.
  EXPECT_EQ(image->w, 1920);
  EXPECT_EQ(image->h, 1080);
  SDL_FreeSurface(image);
}

TEST(ScreenshotCommand, HeadlessTheDriverSaysTheWindowIsNeededAndStops) {
  TempDir dir;
  auto run =
      RunZarkbox("script --data-dir '" + dir.path() + "'", "screenshot " + dir.File("x.png") + "\nprint record\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("line 1: screenshot needs the window"), std::string::npos) << run.err;
  EXPECT_TRUE(run.out.empty());
}

TEST(ScreenshotCommand, AnUnwritableFileIsALineError) {
  testing::UseSoftwareVideo();
  TempDir dir;
  auto run = RunZarkbox("script --window --data-dir '" + dir.path() + "'", "screenshot /nonexistent/dir/x.png\n");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("cannot write /nonexistent/dir/x.png"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace zark
