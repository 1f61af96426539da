#include "engine/sdl/TextCache.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/CaseName.h"

namespace zark::engine::sdl {
namespace {

// Labels drawn by a software renderer into a surface the test can read.
class TextCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log_.SetEchoToStderr(false);
    target_ = SDL_CreateRGBSurfaceWithFormat(0, 800, 400, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    fonts_ = std::make_unique<FontLibrary>("", log_);
    ASSERT_TRUE(fonts_->available()) << "the DejaVu face of fonts-dejavu-core is needed";
    cache_ = std::make_unique<TextCache>(renderer_, *fonts_);
  }
  void TearDown() override {
    cache_.reset();
    fonts_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
  }
  static Text Label(const std::string& text, float size = 36) {
    Text t;
    t.text = text;
    t.fontSize = size;
    return t;
  }
  // Draws a block at the top-left of a black target; the colour at a point.
  void Show(const TextBlock& block) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect at{0, 0, block.width, block.height};
    SDL_RenderCopy(renderer_, block.texture, nullptr, &at);
    SDL_RenderPresent(renderer_);
  }
  // The mean colour of the lit pixels of a band of rows.
  SDL_Color MeanLit(int fromRow, int toRow) {
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = fromRow; y < toRow; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target_->pixels) + y * target_->pitch);
      for (int x = 0; x < target_->w; ++x) {
        uint32_t p = row[x];
        int pr = (p >> 16) & 0xFF, pg = (p >> 8) & 0xFF, pb = p & 0xFF;
        if (pr + pg + pb < 200) continue;
        r += pr, g += pg, b += pb, ++n;
      }
    }
    if (n == 0) return {0, 0, 0, 0};
    return {static_cast<Uint8>(r / n), static_cast<Uint8>(g / n), static_cast<Uint8>(b / n), 255};
  }

  Log log_;
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<TextCache> cache_;
};

TEST_F(TextCacheTest, ALabelIsRasterisedOnceAndAgainOnlyWhenItChanges) {
  Text coins = Label("1000");
  const TextBlock& first = cache_->Get(coins, nullptr, 1.0f, 300);
  for (int frame = 0; frame < 5; ++frame) {
    EXPECT_EQ(&cache_->Get(coins, nullptr, 1.0f, 300), &first);
    cache_->EndFrame();
  }
  EXPECT_EQ(cache_->rasterisations(), 1u);
  coins.text = "1030";
  cache_->Get(coins, nullptr, 1.0f, 300);
  coins.color = {1, 0.8f, 0.2f, 1};
  cache_->Get(coins, nullptr, 1.0f, 300);
  cache_->Get(coins, nullptr, 2.0f, 300);  // the window grew
  EXPECT_EQ(cache_->rasterisations(), 4u);
}

TEST_F(TextCacheTest, LongTextWrapsInsideItsWidthAndAWordTooLongBreaksBetweenLetters) {
  Text sentence = Label("Open boxes, level characters up and climb the trophy road");
  const TextBlock& wide = cache_->Get(sentence, nullptr, 1.0f, 2000);
  const TextBlock& narrow = cache_->Get(sentence, nullptr, 1.0f, 300);
  EXPECT_LE(narrow.width, 300);
  EXPECT_GT(narrow.height, 2 * wide.height);
  Text word = Label("Supercalifragilisticexpialidocious");
  const TextBlock& broken = cache_->Get(word, nullptr, 1.0f, 200);
  EXPECT_LE(broken.width, 200);
  EXPECT_GT(broken.height, wide.height);
  Text unwrapped = sentence;
  unwrapped.wrap = false;
  EXPECT_GT(cache_->Get(unwrapped, nullptr, 1.0f, 300).width, 300);
  // A line break always breaks.
  EXPECT_GT(cache_->Get(Label("one\ntwo"), nullptr, 1.0f, 2000).height, wide.height * 3 / 2);
}

TEST_F(TextCacheTest, ALabelBreaksItsLinesAlikeInEveryWindowSize) {
  Text label = Label("Lantern Relay and more", 34);
  label.color = {0.1f, 0.1f, 0.2f, 1};  // dark: no rim to allow for
  Text oneLine = label;
  oneLine.wrap = false;
  const TextBlock& natural = cache_->Get(oneLine, nullptr, 1.0f, 0);
  // Just wide enough for one line in the layout's own size; in a window at
  // 40% of it, hinting makes small letters relatively wider, yet the line
  // breaks where the layout says: nowhere.
  float width = static_cast<float>(natural.width);
  for (float scale : {1.0f, 0.8333f, 0.4f}) {
    const TextBlock& drawn = cache_->Get(label, nullptr, scale, width * scale, 1.0f);
    EXPECT_LT(drawn.height, natural.height * scale * 1.5f) << "at " << scale;
    EXPECT_NEAR(drawn.width, natural.width * scale, natural.width * scale * 0.15f) << "at " << scale;
  }
}

TEST_F(TextCacheTest, MarkupColoursAndTheGradientReachThePixels) {
  Show(cache_->Get(Label("<color=#FF3030>REDREDRED</color>", 60), nullptr, 1.0f, 800));
  SDL_Color red = MeanLit(0, 80);
  EXPECT_GT(red.r, 200);
  EXPECT_LT(red.g, 120);

  Gradient gradient{{1, 1, 0.1f, 1}, {0.1f, 0.4f, 1, 1}};
  const TextBlock& block = cache_->Get(Label("HHHHHH", 80), &gradient, 1.0f, 800);
  Show(block);
  SDL_Color top = MeanLit(0, block.height / 3);
  SDL_Color bottom = MeanLit(block.height * 2 / 3, block.height);
  EXPECT_GT(top.r, bottom.r + 60);
  EXPECT_GT(bottom.b, top.b + 60);

  // A dark blue label under a light gradient is drawn in the gradient's colours.
  Text blue = Label("HHHHHH", 80);
  blue.color = {0.04f, 0.2f, 0.6f, 1};
  Gradient light{{1, 1, 1, 1}, {1, 0.9f, 0.9f, 1}};
  const TextBlock& lightBlock = cache_->Get(blue, &light, 1.0f, 800);
  Show(lightBlock);
  SDL_Color lit = MeanLit(0, lightBlock.height);
  EXPECT_GT(lit.r, 200);
  EXPECT_GT(lit.g, 180);
}

TEST_F(TextCacheTest, CyrillicIsDrawnAndMeasuredLikeLatin) {
  const TextBlock& latin = cache_->Get(Label("PRIVET"), nullptr, 1.0f, 800);
  const TextBlock& cyrillic = cache_->Get(Label("ПРИВЕТ"), nullptr, 1.0f, 800);
  ASSERT_NE(cyrillic.texture, nullptr);
  EXPECT_GT(cyrillic.width, latin.width / 2);
  EXPECT_EQ(cyrillic.height, latin.height);
}

TEST_F(TextCacheTest, OldBlocksGoWhenTheCacheOutgrowsItsBudget) {
  TextCache small(renderer_, *fonts_, 64 * 1024);
  for (int i = 0; i < 200; ++i) {
    small.Get(Label("label number " + std::to_string(i)), nullptr, 1.0f, 800);
    small.EndFrame();
  }
  EXPECT_LT(small.blockCount(), 60u);
  EXPECT_GT(small.blockCount(), 0u);
}

TEST_F(TextCacheTest, ArabicLettersJoinAsTheShaperIsToldTheirScript) {
  // A zero-width non-joiner between the letters keeps them apart: joined,
  // the same letters take another width.
  const TextBlock& joined = cache_->Get(Label("سلام عليكم"), nullptr, 1.0f, 2000);
  const TextBlock& apart =
      cache_->Get(Label("س\u200cل\u200cا\u200cم ع\u200cل\u200cي\u200cك\u200cم"), nullptr, 1.0f, 2000);
  EXPECT_NE(joined.width, apart.width);
}

TEST_F(TextCacheTest, ALabelOfOneLineShrinksAndEndsInAnEllipsisInsteadOfWrapping) {
  Text nick = Label("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn");
  const TextBlock& one = cache_->Get(Label("ABC"), nullptr, 1.0f, 300);
  const TextBlock& wrapped = cache_->Get(nick, nullptr, 1.0f, 300);
  EXPECT_GT(wrapped.height, one.height * 3 / 2) << "as authored, it takes lines";
  nick.maxLines = 1;
  const TextBlock& cut = cache_->Get(nick, nullptr, 1.0f, 300);
  EXPECT_LE(cut.width, 300);
  EXPECT_LT(cut.height, one.height);
  EXPECT_GT(cut.height, one.height / 3) << "shrunk no further than half";
  // A text that fits is left as it is.
  Text shortNick = Label("ABC");
  shortNick.maxLines = 1;
  EXPECT_EQ(cache_->Get(shortNick, nullptr, 1.0f, 300).width, one.width);
}

// A character the bold DejaVu face lacks: from the fallback face fontconfig
// offers, when the machine has one.
struct FallbackCase {
  const char* name;
  std::string text;
  char32_t codePoint;
  bool coloured;
};

class TextFallback : public TextCacheTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(TextFallback, ACharacterTheFaceLacksIsDrawnFromAnotherFace) {
  int face = fonts_->FaceFor(GetParam().codePoint);
  if (face == 0) GTEST_SKIP() << "no installed face has the character";
  const TextBlock& drawn = cache_->Get(Label(GetParam().text), nullptr, 1.0f, 2000);
  const TextBlock& blank = cache_->Get(Label("ab"), nullptr, 1.0f, 2000);
  EXPECT_GT(drawn.width, blank.width) << "the character takes room";
  EXPECT_LT(drawn.height, blank.height * 3 / 2) << "and the line height of the label";
  Text dark = Label(GetParam().text);
  dark.color = {0.1f, 0.1f, 0.1f, 1};
  Show(cache_->Get(dark, nullptr, 1.0f, 2000));
  // A dark label draws dark letters; a colour emoji draws its own colours.
  SDL_Color lit = MeanLit(0, drawn.height);
  EXPECT_EQ(lit.a != 0, GetParam().coloured);
}

INSTANTIATE_TEST_SUITE_P(Faces, TextFallback,
                         ::testing::Values(FallbackCase{"Han", "ab小盒", U'\u76D2', false},
                                           FallbackCase{"ColourEmoji", "ab\U0001F381", U'\U0001F381', true}),
                         testing::CaseName());

TEST(FontLibrary, AFontPathThatNamesNoFileFallsBackToTheDejaVuFace) {
  Log log;
  log.SetEchoToStderr(false);
  std::string path = FontLibrary::Locate("/nowhere/font.ttf", log);
  EXPECT_NE(path.find("DejaVuSans-Bold"), std::string::npos) << path;
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("fontPath"), std::string::npos);
  // A path that exists is taken as it is.
  EXPECT_EQ(FontLibrary::Locate(path, log), path);
}

}  // namespace
}  // namespace zark::engine::sdl
