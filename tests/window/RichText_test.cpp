/*
 * Checks how ParseRichText cuts a label's markup into runs of text, each with its own colour and
 * size. A table compares whole run lists, so a run split or joined in the wrong place fails as
 * well as a wrong colour.
 */
#include "engine/sdl/RichText.h"

#include <gtest/gtest.h>
#include "support/CaseName.h"

namespace zark::engine::sdl {
namespace {

constexpr Color kWhite = Color::White();
// A half-transparent label, to show that a colour tag without an alpha of its own keeps the
// label's.
constexpr Color kHalfWhite{1, 1, 1, 0.5f};
constexpr Color kSky{0x71 / 255.0f, 0xC4 / 255.0f, 0xEC / 255.0f, 1};
constexpr Color kYellow{1, 1, 0, 1};

// The text is a C string, so a case here cannot hold a NUL; that has its own test below.
struct MarkupCase {
  const char* text;
  Color base;
  std::vector<TextRun> expected;
};

class RichTextParse : public ::testing::TestWithParam<MarkupCase> {};

// The 36 is the label's own size, which a run keeps unless a size tag changes it.
TEST_P(RichTextParse, SplitsTheTextIntoColouredRuns) {
  EXPECT_EQ(ParseRichText(GetParam().text, GetParam().base, 36), GetParam().expected) << GetParam().text;
}

// A closing tag with nothing open vanishes and the text around it joins into one run, while a tag
// with a bad value stays as text. The bytes C2 85 are one control character in UTF-8, so both go;
// a line break stays.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextParse,
    ::testing::Values(
        MarkupCase{"plain", kWhite, {{"plain", kWhite, 36}}},
        MarkupCase{"Got <color=#71C4EC>12</color> gems",
                   kWhite,
                   {{"Got ", kWhite, 36}, {"12", kSky, 36}, {" gems", kWhite, 36}}},
        MarkupCase{"<color=yellow>GOLD</color>", kWhite, {{"GOLD", kYellow, 36}}},
        MarkupCase{"<color=\"#FFFF00\">a</color>", kWhite, {{"a", kYellow, 36}}},
        // Nested colours return to the outer one, and a run keeps the label's alpha.
        MarkupCase{"<color=yellow>a<color=#71C4EC>b</color>c</color>",
                   kHalfWhite,
                   {{"a", {1, 1, 0, 0.5f}, 36}, {"b", {kSky.r, kSky.g, kSky.b, 0.5f}, 36}, {"c", {1, 1, 0, 0.5f}, 36}}},
        MarkupCase{"<color=#FF000080>red</color>", kWhite, {{"red", {1, 0, 0, 128 / 255.0f}, 36}}},
        MarkupCase{"<size=20>small</size> <b>bold</b>", kWhite, {{"small", kWhite, 20}, {" bold", kWhite, 36}}},
        // What is not a tag we know is text, as written.
        MarkupCase{"1 < 2 > 0", kWhite, {{"1 < 2 > 0", kWhite, 36}}},
        MarkupCase{"<colour=red>x", kWhite, {{"<colour=red>x", kWhite, 36}}},
        MarkupCase{"<color=#12>x</color>", kWhite, {{"<color=#12>x", kWhite, 36}}},
        MarkupCase{"<color=notacolour>x", kWhite, {{"<color=notacolour>x", kWhite, 36}}},
        MarkupCase{"a</color>b<color=red", kWhite, {{"ab<color=red", kWhite, 36}}},
        MarkupCase{"Привет, <color=yellow>мир</color>", kWhite, {{"Привет, ", kWhite, 36}, {"мир", kYellow, 36}}},
        // Control characters are not drawn.
        MarkupCase{"Zar\x01k\x7F\tBox", kWhite, {{"ZarkBox", kWhite, 36}}},
        MarkupCase{"two\nlines", kWhite, {{"two\nlines", kWhite, 36}}},
        MarkupCase{"caf\xC3\xA9\xC2\x85!", kWhite, {{"caf\xC3\xA9!", kWhite, 36}}}, MarkupCase{"", kWhite, {}}),
    [](const auto& tested) { return zark::testing::TestName(tested.param.text); });

// The length of 9 is given because a string made from the pointer alone would end at the NUL.
TEST(RichTextParse, ANulInsideTheTextDoesNotEndTheLabel) {
  EXPECT_EQ(ParseRichText(std::string("Nick\0name", 9), kWhite, 36), (std::vector<TextRun>{{"Nickname", kWhite, 36}}));
}

}  // namespace
}  // namespace zark::engine::sdl
