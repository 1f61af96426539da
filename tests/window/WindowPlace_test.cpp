#include "engine/sdl/WindowPlace.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/sdl/Window.h"
#include "support/CaseName.h"
#include "support/TempDir.h"
#include "window/WindowGame.h"

namespace zark::engine::sdl {

// Found by the test framework next to the type it prints.
inline void PrintTo(const WindowPlace& p, std::ostream* os) {
  *os << p.w << "x" << p.h << "+" << p.x << "+" << p.y << (p.fullscreen ? " full screen" : "");
}

namespace {

struct FirstCase {
  const char* name;
  ScreenArea usable;
  WindowPlace expected;
};
void PrintTo(const FirstCase& c, std::ostream* os) { *os << c.name; }

class FirstWindow : public ::testing::TestWithParam<FirstCase> {};

TEST_P(FirstWindow, FitsTheUsableAreaWithItsTitleBar) {
  EXPECT_EQ(FirstPlace(GetParam().usable, 1600, 900), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Displays, FirstWindow,
                         ::testing::Values(
                             // A 1366x768 laptop with a 28-unit panel at the top: 740 - 48 (title bar) - 16 (border) =
                             // 676 high, so 1201 wide; the title bar starts at 36, below the panel.
                             FirstCase{"LaptopWithAPanel", {0, 28, 1366, 740}, {82, 84, 1201, 676}},
                             FirstCase{"FullHdTakesThePreferredSize", {0, 0, 1920, 1050}, {160, 99, 1600, 900}},
                             FirstCase{"SecondDisplayRightOfTheFirst", {1920, 0, 2560, 1400}, {2400, 274, 1600, 900}},
                             FirstCase{"TinyScreen", {0, 0, 800, 600}, {16, 108, 768, 432}}),
                         zark::testing::CaseName());

struct RememberedCase {
  const char* name;
  WindowPlace remembered;
  WindowPlace expected;
};
void PrintTo(const RememberedCase& c, std::ostream* os) { *os << c.name; }

class RememberedWindow : public ::testing::TestWithParam<RememberedCase> {};

// Two displays side by side: 1920x1040 usable, then 1366x740 usable, lower.
const std::vector<ScreenArea> kDisplays = {{0, 0, 1920, 1040}, {1920, 300, 1366, 740}};

TEST_P(RememberedWindow, ComesBackOnScreenMovedAsLittleAsNeeded) {
  EXPECT_EQ(OnScreen(GetParam().remembered, kDisplays), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Places, RememberedWindow,
    ::testing::Values(
        RememberedCase{"OnTheFirstDisplay", {100, 100, 1200, 675, false}, {100, 100, 1200, 675, false}},
        RememberedCase{"OnTheSecondDisplay", {2000, 400, 1000, 562, true}, {2000, 400, 1000, 562, true}},
        // The display it was on has gone: it lands on the first one.
        RememberedCase{"OnADisplayThatIsGone", {5000, 3000, 1200, 675, false}, {720, 365, 1200, 675, false}},
        // Above the top edge, its title bar out of reach: moved down just enough.
        RememberedCase{"TitleBarAboveTheScreen", {-116, -46, 1600, 900, false}, {0, 48, 1600, 900, false}},
        // Bigger than the smaller display it mostly overlaps: shrunk to it.
        RememberedCase{"LargerThanItsDisplay", {2000, 350, 1600, 900, false}, {1920, 348, 1366, 692, false}}),
    zark::testing::CaseName());

TEST(WindowPlaceFile, KeepsAPlaceAndRefusesFilesThatHoldNone) {
  testing::TempDir dir;
  const std::string file = dir.File("window.json");
  EXPECT_FALSE(ReadWindowPlace(file)) << "no file";
  const WindowPlace place{-40, 60, 1280, 720, true};
  ASSERT_TRUE(WriteWindowPlace(file, place));
  EXPECT_EQ(ReadWindowPlace(file), place);

  for (const char* bad :
       {"", "[1, 2]", R"({"x": 1, "y": 2, "width": 1280})", R"({"x": 1, "y": 2, "width": 10, "height": 10})",
        R"({"x": 1e12, "y": 2, "width": 1280, "height": 720})",
        R"({"x": "1", "y": 2, "width": 1280, "height": 720})"}) {
    testing::WriteText(file, bad);
    EXPECT_FALSE(ReadWindowPlace(file)) << bad;
  }
  // A flag of the wrong type is ignored, the place kept.
  testing::WriteText(file, R"({"x": 1, "y": 2, "width": 1280, "height": 720, "fullscreen": 3})");
  EXPECT_EQ(ReadWindowPlace(file), (WindowPlace{1, 2, 1280, 720, false}));
}

TEST(WindowPlaceFile, AWindowReopensWithTheSizeItWasClosedAt) {
  testing::UseSoftwareVideo();  // no GL driver left behind for the sanitizers
  testing::TempDir dir;
  WindowOptions options;
  options.offscreen = true;
  options.placeFile = dir.File("window.json");
  {
    std::unique_ptr<Window> window;
    ASSERT_FALSE(Window::Open(options, window));
    SDL_SetWindowSize(window->window(), 1000, 600);
  }
  ASSERT_TRUE(ReadWindowPlace(options.placeFile));
  EXPECT_EQ(ReadWindowPlace(options.placeFile)->w, 1000);
  std::unique_ptr<Window> again;
  ASSERT_FALSE(Window::Open(options, again));
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(again->window(), &w, &h);
  EXPECT_EQ(w, 1000);
  EXPECT_EQ(h, 600);
}

TEST(WindowPlaceFile, TheCommandLinesSizeAndScreenModeWinOverTheRememberedOnes) {
  testing::UseSoftwareVideo();  // no GL driver left behind for the sanitizers
  testing::TempDir dir;
  WindowOptions options;
  options.offscreen = true;
  options.placeFile = dir.File("window.json");
  ASSERT_TRUE(WriteWindowPlace(options.placeFile, {0, 0, 1000, 600, true}));
  options.exactSize = true;
  options.width = 1280;
  options.height = 720;
  options.fullscreen = false;
  std::unique_ptr<Window> window;
  ASSERT_FALSE(Window::Open(options, window));
  EXPECT_FALSE(window->fullscreen());
  EXPECT_EQ(window->place().w, 1280);
  EXPECT_EQ(window->place().h, 720);
}

}  // namespace
}  // namespace zark::engine::sdl
