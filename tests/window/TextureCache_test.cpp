/*
 * Checks which pictures a texture cache keeps once it holds more bytes than its budget. SetUp
 * measures one picture with a throwaway cache and gives that size to the cache under test. The
 * tests then play frames, with Get standing for a draw and EndFrame closing the frame, and read
 * the outcome from the byte count, the returned textures and the log.
 */
#include "engine/sdl/TextureCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"

namespace zark::engine::sdl {
namespace {

// Pictures of the content folder loaded by a software renderer, with a
// budget of about one picture so that a second one overflows it.
class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log_.SetEchoToStderr(false);
    target_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    TextureCache probe(renderer_, ZARKBOX_TEST_CONTENT_DIR, log_);
    ASSERT_NE(probe.Get(kFirst), nullptr);
    onePicture_ = probe.loadedBytes();
    cache_ = std::make_unique<TextureCache>(renderer_, ZARKBOX_TEST_CONTENT_DIR, log_, onePicture_);
  }
  // Order matters: textures belong to the renderer, and the renderer draws into the surface, so
  // each goes before what it depends on.
  void TearDown() override {
    cache_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
  }
  size_t LinesWith(const std::string& words) const {
    return static_cast<size_t>(std::count_if(log_.Lines().begin(), log_.Lines().end(),
                                             [&](const std::string& line) { return line.find(words) != line.npos; }));
  }

  static constexpr const char* kFirst = "art/ui/arrow.png";
  static constexpr const char* kSecond = "art/ui/back.png";
  Log log_;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  // Size of kFirst alone, used both as the budget and as the expected change in loaded bytes.
  size_t onePicture_ = 0;
  std::unique_ptr<TextureCache> cache_;
};

TEST_F(TextureCacheTest, APictureTheFrameDidNotDrawGoesOverTheBudgetAndComesBackWhenDrawn) {
  ASSERT_NE(cache_->Get(kFirst), nullptr);
  cache_->EndFrame();
  ASSERT_NE(cache_->Get(kSecond), nullptr);  // the first hidden from now on
  const size_t both = cache_->loadedBytes();
  cache_->EndFrame();
  // If the pictures took 4000 and 6000 bytes, 10000 would drop to 6000: still over the budget of
  // 4000, but drawn in this frame.
  EXPECT_EQ(cache_->loadedBytes(), both - onePicture_) << "the undrawn picture was kept";
  const size_t withoutFirst = cache_->loadedBytes();
  EXPECT_NE(cache_->Get(kFirst), nullptr) << "a freed picture is loaded again";
  EXPECT_EQ(cache_->loadedBytes(), withoutFirst + onePicture_);
  EXPECT_EQ(LinesWith("missing"), 0u);
}

TEST_F(TextureCacheTest, PicturesDrawnInTheFrameStayEvenOverTheBudget) {
  SDL_Texture* first = cache_->Get(kFirst);
  SDL_Texture* second = cache_->Get(kSecond);
  cache_->EndFrame();
  EXPECT_GT(cache_->loadedBytes(), onePicture_);
  EXPECT_EQ(cache_->Get(kFirst), first);
  EXPECT_EQ(cache_->Get(kSecond), second);
}

TEST_F(TextureCacheTest, AMissingPictureIsLoggedOnceWhateverIsFreed) {
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(cache_->Get("art/ui/no_such_picture.png"), nullptr);
    // Draws kSecond, kFirst, kSecond, so from the second frame on an undrawn picture is freed
    // while the missing one is asked for again.
    cache_->Get(frame % 2 ? kFirst : kSecond);
    cache_->EndFrame();
  }
  EXPECT_EQ(LinesWith("no_such_picture"), 1u);
}

}  // namespace
}  // namespace zark::engine::sdl
