/*
 * Draws shapes on small canvases and compares the result with sizes and colours worked out by
 * hand. The area tests all go through CoveredArea, which turns the alpha left by Fill and Mask
 * into an area in pixels. The last test saves a canvas as PNG and loads it with SDL_image, so the
 * file is checked by a reader other than the canvas itself.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "art/Canvas.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

namespace zark::art {
namespace {

// Each pixel adds its alpha, so one that an edge half covers counts as half a pixel. The sum is an
// area only when the shape was filled with alpha 1 and lies wholly on the canvas.
double CoveredArea(const Canvas& c) {
  double sum = 0;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) sum += c.At(x, y).a;
  return sum;
}

struct ShapeCase {
  const char* name;
  Shape shape;
  double area;  // in pixels
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

// The leading :: is needed: inside zark, plain testing means zark::testing, the support code.
class FilledArea : public ::testing::TestWithParam<ShapeCase> {};

// Anti-aliased edges add up to the shape's true area, and no part of a
// shape is lost where the filler skips empty blocks.
TEST_P(FilledArea, MatchesTheShape) {
  Canvas c(200, 120);
  c.Fill(Frame{}, GetParam().shape, Rgba{1, 0, 0, 1});
  // One percent either way: the circle of radius 37.3 covers about 4371 pixels, so it may be off
  // by about 44.
  EXPECT_NEAR(CoveredArea(c), GetParam().area, GetParam().area * 0.01);
}

// Box takes half sizes, so {21.5, 13.25} is 43 by 26.5. The ring's line is centred on the radius,
// so a width of 6 on radius 40 runs from 37 to 43. A new case must fit on the 200 by 120 canvas,
// or the part cut off is missing from its area.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FilledArea,
    ::testing::Values(ShapeCase{"Circle", Circle({100, 60}, 37.3f), 3.14159265 * 37.3 * 37.3},
                      ShapeCase{"Box", Box({60, 40}, {21.5f, 13.25f}), 43.0 * 26.5},
                      ShapeCase{"Ellipse", Ellipse({100, 60}, 80, 20), 3.14159265 * 80 * 20},
                      ShapeCase{"Triangle", Polygon({{10, 10}, {190, 10}, {100, 110}}), 180.0 * 100 / 2},
                      ShapeCase{"Ring", Outline(Circle({100, 60}, 40), 6), 3.14159265 * (43.0 * 43 - 37.0 * 37)},
                      ShapeCase{"Scaled", Translate(Circle({0, 0}, 10), {20, 12}), 3.14159265 * 100}),
    zark::testing::CaseName());

TEST(Canvas, AFrameScalesTheDesignSpace) {
  Canvas c(100, 100);
  // A design point p lands on pixel 10 + 4p, so the box from 5 to 15 covers pixels 30 to 70, 40
  // each way.
  c.Fill(Frame{{10, 10}, 4}, Box({10, 10}, {5, 5}), Rgba{0, 0, 1, 1});
  EXPECT_NEAR(CoveredArea(c), 40.0 * 40, 1);
  EXPECT_EQ(c.At(50, 50).a, 1.0f);
  EXPECT_EQ(c.At(15, 15).a, 0.0f);  // design (1.25, 1.25) lies outside
}

TEST(Canvas, HalfCoverOverColourMixesInProportion) {
  Canvas c(1, 1);
  c.BlendPixel(0, 0, {0, 0, 1, 1}, 1);
  c.BlendPixel(0, 0, {1, 0, 0, 1}, 0.5f);
  Rgba p = c.At(0, 0);
  EXPECT_NEAR(p.r, 0.5f, 1e-6);
  EXPECT_NEAR(p.b, 0.5f, 1e-6);
  EXPECT_NEAR(p.a, 1.0f, 1e-6);
}

TEST(Canvas, AMaskKeepsOnlyTheInside) {
  Canvas c(50, 50);
  // The box reaches from -5 to 55, past all four sides, so every pixel is filled before the mask
  // cuts the circle out.
  c.Fill(Frame{}, Box({25, 25}, {30, 30}), Rgba{0, 1, 0, 1});
  c.Mask(Frame{}, Circle({25, 25}, 10));
  EXPECT_NEAR(CoveredArea(c), 3.14159265 * 100, 3);
}

TEST(Canvas, APngReadsBackPixelForPixel) {
  Canvas c(16, 8);
  c.Fill(Frame{}, Circle({8, 4}, 5), Rgba{0.2f, 0.6f, 0.9f, 0.8f});
  testing::TempDir dir;
  const std::string path = dir.path() + "deep/folder/picture.png";
  ASSERT_FALSE(c.SavePng(path));
  SDL_Surface* raw = IMG_Load(path.c_str());
  ASSERT_NE(raw, nullptr) << IMG_GetError();
  // RGBA32 is R, G, B, A in memory order on any machine, whatever pixel format IMG_Load chose.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  std::vector<uint8_t> expected = c.Bytes();
  std::vector<uint8_t> got;
  for (int y = 0; y < s->h; ++y) {
    // Rows are copied one by one because the pitch may include padding after the last pixel.
    const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    got.insert(got.end(), row, row + s->w * 4);
  }
  EXPECT_EQ(s->w, 16);
  EXPECT_EQ(s->h, 8);
  EXPECT_EQ(got, expected);
  SDL_FreeSurface(s);
  SDL_FreeSurface(raw);
}

}  // namespace
}  // namespace zark::art
