#include "engine/sdl/ParticlePainter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "support/CaseName.h"

namespace zark::engine::sdl {
namespace {

struct CellsCase {
  const char* name;
  float width;
  float height;
  int textureSize;
};
void PrintTo(const CellsCase& c, std::ostream* os) { *os << c.name; }

class TurnedSprite : public ::testing::TestWithParam<CellsCase> {};

// SDL's software triangles multiply a texel coordinate by the triangle's
// doubled area in half pixels, in 32 bits.
TEST_P(TurnedSprite, CellsKeepTheSoftwareTexelArithmeticInside32Bits) {
  const CellsCase& c = GetParam();
  const int cells = TurnedSpriteCells(c.width, c.height, c.textureSize);
  ASSERT_GE(cells, 1);
  const double cellArea = 4.0 * (c.width / cells) * (c.height / cells);
  EXPECT_LT(cellArea * (c.textureSize - 1), 2147483647.0) << cells << " cells";
  // No finer than needed: one cell fewer would not do (or one is enough).
  if (cells > 1) {
    const double coarser = 4.0 * (c.width / (cells - 1)) * (c.height / (cells - 1));
    EXPECT_GT(coarser * (c.textureSize - 1), 2147483647.0 / 2.0) << cells << " cells";
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, TurnedSprite,
                         ::testing::Values(CellsCase{"SparkleDot", 40.0f, 40.0f, 64},
                                           CellsCase{"RaysOver720p", 1664.0f, 1664.0f, 256},
                                           CellsCase{"RaysOverFullHd", 2496.0f, 2496.0f, 256},
                                           CellsCase{"RaysOver4K", 4992.0f, 4992.0f, 256},
                                           CellsCase{"LongThinStreak", 6000.0f, 24.0f, 256}),
                         zark::testing::CaseName());

TEST(TurnedSpriteDrawing, SmallSpritesStayOneCell) {
  EXPECT_EQ(TurnedSpriteCells(64.0f, 64.0f, 64), 1);
  EXPECT_EQ(TurnedSpriteCells(900.0f, 900.0f, 256), 1);
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};

// Turning rays bigger than the frame on the software renderer once read the
// picture far outside its pixels (caught by the address sanitizer); drawn in
// cells they light the frame's centre, and stay turned.
TEST(TurnedSpriteDrawing, RaysBiggerThanTheFrameDrawInSoftware) {
  std::unique_ptr<SDL_Surface, SurfaceDeleter> frame(
      SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888));
  ASSERT_TRUE(frame);
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(SDL_CreateSoftwareRenderer(frame.get()));
  ASSERT_TRUE(renderer);
  SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer.get());
  {
    ParticlePainter painter(renderer.get());
    ParticleEffect rays;
    rays.Play(0.0);
    rays.style = "rays";
    painter.Draw(rays, {0.0f, 0.0f, 1280.0f, 720.0f}, 1.0f, 0.5, 1.0f, 1);
  }
  SDL_RenderPresent(renderer.get());
  auto pixel = [&](int x, int y) {
    return static_cast<const uint32_t*>(frame->pixels)[y * frame->pitch / 4 + x] & 0xFFFFFF;
  };
  int lit = 0;
  for (int y = 300; y < 420; y += 4) {
    for (int x = 580; x < 700; x += 4) lit += pixel(x, y) != 0;
  }
  EXPECT_GT(lit, 0) << "nothing drawn near the centre";
  EXPECT_EQ(pixel(0, 0), 0u) << "the corner lies outside the rays' disc";
}

}  // namespace
}  // namespace zark::engine::sdl
