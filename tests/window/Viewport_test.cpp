/*
 * Checks how a 1920x1080 layout is fitted into outputs of other sizes, and how positions pass
 * between window points, layout units and output pixels. A table of sizes covers the fitted area;
 * one high-DPI window covers the mapping.
 */
#include "engine/sdl/Viewport.h"

#include <gtest/gtest.h>
#include "support/CaseName.h"

namespace zark::engine::sdl {
namespace {

struct FitCase {
  const char* what;
  int outputW, outputH, windowW, windowH;
  FRect area;
};

class ViewportFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ViewportFit, TheLayoutFitsTheWindowCentredWithBars) {
  const FitCase& c = GetParam();
  Viewport vp(c.outputW, c.outputH, c.windowW, c.windowH);
  EXPECT_FLOAT_EQ(vp.pixelArea().x, c.area.x) << c.what;
  EXPECT_FLOAT_EQ(vp.pixelArea().y, c.area.y) << c.what;
  EXPECT_FLOAT_EQ(vp.pixelArea().w, c.area.w) << c.what;
  EXPECT_FLOAT_EQ(vp.pixelArea().h, c.area.h) << c.what;
}

// The smaller of the two scales wins: at 1080x1080 it is 1080 / 1920 = 0.5625, so the layout is
// 607.5 high with bars of (1080 - 607.5) / 2 = 236.25.
INSTANTIATE_TEST_SUITE_P(
    Windows, ViewportFit,
    ::testing::Values(FitCase{"the reference size", 1920, 1080, 1920, 1080, {0, 0, 1920, 1080}},
                      FitCase{"smaller, same shape", 1280, 720, 1280, 720, {0, 0, 1280, 720}},
                      FitCase{"wider: bars left and right", 2560, 1080, 2560, 1080, {320, 0, 1920, 1080}},
                      FitCase{"taller: bars above and below", 1080, 1080, 1080, 1080, {0, 236.25f, 1080, 607.5f}},
                      FitCase{"high-DPI: pixels double the window", 3200, 1800, 1600, 900, {0, 0, 3200, 1800}}),
    [](const auto& tested) { return zark::testing::TestName(tested.param.what); });

TEST(Viewport, WindowPointsMapToTheLayoutAndBarsMapToNothing) {
  // A 2x high-DPI window 1000x400 points wide: the layout is 1422.2 pixels
  // wide, centred, with bars of 288.9 pixels on each side.
  Viewport vp(2000, 800, 1000, 400);
  float x = 0;
  float y = 0;
  ASSERT_TRUE(vp.WindowToReference(500, 200, x, y));
  EXPECT_NEAR(x, 960, 0.01);
  EXPECT_NEAR(y, 540, 0.01);
  // 144.5 points are 289 pixels, just inside the layout's left edge at 288.9.
  ASSERT_TRUE(vp.WindowToReference(144.5f, 1, x, y));
  EXPECT_NEAR(x, 0.0, 0.5);
  // These are pixels 200 and 1800, left of 288.9 and right of 1711.1.
  EXPECT_FALSE(vp.WindowToReference(100, 200, x, y));
  EXPECT_FALSE(vp.WindowToReference(900, 200, x, y));

  // The position takes the bar and the scale, 288.9 + 960 * 0.7407 = 1000; the width takes the
  // scale alone.
  FRect pixels = vp.ToPixels({960, 540, 192, 108});
  EXPECT_NEAR(pixels.x, 1000, 0.01);
  EXPECT_NEAR(pixels.w, 142.22, 0.01);
}

}  // namespace
}  // namespace zark::engine::sdl
