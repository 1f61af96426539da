#include "engine/sdl/ScriptRuns.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

namespace zark::engine::sdl {
namespace {

// One word split into runs; a face stands in for the chain: 1 for emoji,
// 2 for Han, 0 for the rest.
struct SplitCase {
  const char* name;
  std::string word;
  std::vector<std::string> runs;  // each as its text, "/", its script, "/", L, R or E for its reading
};

// The heart of the variation selector case, U+2764, lies below the emoji range here, so that case
// expects face 0 where the gift box gets 1.
int StandInFace(char32_t c) {
  if (c >= 0x1F300 && c <= 0x1FAFF) return 1;
  if (c >= 0x4E00 && c <= 0x9FFF) return 2;
  return 0;
}

// begin and end are byte offsets into the UTF-8 word, end excluded. In "ab小盒cd" the Han run spans
// bytes 2 to 8, three for each character, and reads "小盒/Hani/L/2"; the last part is the face
// number.
std::string Describe(const std::string& word, const ScriptRun& run) {
  const char* reading = run.reading == Reading::LeftToRight ? "L" : run.reading == Reading::RightToLeft ? "R" : "E";
  return word.substr(run.begin, run.end - run.begin) + "/" + run.script + "/" + reading + "/" +
         std::to_string(run.face);
}

class ScriptRunSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ScriptRunSplit, AWordSplitsWhereItsFaceScriptOrDirectionChanges) {
  std::vector<std::string> got;
  for (const ScriptRun& run : SplitScriptRuns(GetParam().word, StandInFace))
    got.push_back(Describe(GetParam().word, run));
  EXPECT_EQ(got, GetParam().runs);
}

INSTANTIATE_TEST_SUITE_P(
    Words, ScriptRunSplit,
    ::testing::Values(SplitCase{"Latin", "Zark", {"Zark/Latn/L/0"}},
                      SplitCase{"ArabicIsOneRightToLeftRun", "سلام", {"سلام/Arab/R/0"}},
                      SplitCase{"HebrewWithADigitAfter", "שלום7", {"שלום7/Hebr/R/0"}},
                      SplitCase{"DigitsAloneReadEitherWay", "2024", {"2024/Zyyy/E/0"}},
                      SplitCase{"ADigitTakesTheScriptThatFollows", "7Zed", {"7Zed/Latn/L/0"}},
                      SplitCase{"LatinThenArabic", "Zed:سلام", {"Zed:/Latn/L/0", "سلام/Arab/R/0"}},
                      SplitCase{"AnEmojiGetsItsFace", "Zed🎁", {"Zed/Latn/L/0", "🎁/Zyyy/E/1"}},
                      SplitCase{"AVariationSelectorStaysWithItsEmoji", "❤\xEF\xB8\x8F", {"❤\xEF\xB8\x8F/Zyyy/E/0"}},
                      SplitCase{"AnAccentStaysWithItsLetter", "e\xCC\x81t\xC3\xA9", {"e\xCC\x81t\xC3\xA9/Latn/L/0"}},
                      SplitCase{"HanBetweenLatin", "ab小盒cd", {"ab/Latn/L/0", "小盒/Hani/L/2", "cd/Latn/L/0"}}),
    testing::CaseName());

// The pieces of a line as they are stored, and their order on screen.
struct OrderCase {
  const char* name;
  std::vector<Reading> readings;
  bool rightToLeft;
  // Stored indices listed from the left edge of the screen: {2, 3, 4, 1, 0} puts piece 2 leftmost
  // and piece 0 at the right.
  std::vector<size_t> order;
};

constexpr Reading L = Reading::LeftToRight;
constexpr Reading R = Reading::RightToLeft;
constexpr Reading E = Reading::Either;

class ScriptRunOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ScriptRunOrder, ALineReadsInItsParagraphsDirection) {
  EXPECT_EQ(VisualOrder(GetParam().readings, GetParam().rightToLeft), GetParam().order);
}

// In the {R, E, L, E, L} case the neutral at 3 has Latin on both sides and joins it, so 2, 3, 4
// keep their order as one block. The neutral at 1 lies between directions and follows the
// paragraph, which gives 2, 3, 4, 1, 0.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptRunOrder,
    ::testing::Values(OrderCase{"LeftToRightStaysAsItIs", {L, E, L, E, L}, false, {0, 1, 2, 3, 4}},
                      OrderCase{"RightToLeftWordsAreReversed", {R, E, R}, true, {2, 1, 0}},
                      OrderCase{"ARightToLeftStretchInALatinLine", {L, E, R, E, R, E, L}, false, {0, 1, 4, 3, 2, 5, 6}},
                      OrderCase{"ALatinWordKeepsItsPlaceInAHebrewLine", {R, E, L, E, R}, true, {4, 3, 2, 1, 0}},
                      OrderCase{"LatinWordsKeepTheirOrderInAHebrewLine", {R, E, L, E, L}, true, {2, 3, 4, 1, 0}},
                      OrderCase{"ASpaceBetweenDirectionsTakesTheParagraphs", {L, E, R}, false, {0, 1, 2}},
                      OrderCase{"NothingToOrder", {}, true, {}}),
    testing::CaseName());

TEST(ScriptRuns, AParagraphReadsAsItsFirstLetterWithADirection) {
  // Digits and spaces are passed over, so the Hebrew letter after "12 " decides; with no letter at
  // all the answer is left to right.
  EXPECT_TRUE(ReadsRightToLeft("12 שלום Zark"));
  EXPECT_FALSE(ReadsRightToLeft("Zark שלום"));
  EXPECT_FALSE(ReadsRightToLeft("123 !"));
}

}  // namespace
}  // namespace zark::engine::sdl
