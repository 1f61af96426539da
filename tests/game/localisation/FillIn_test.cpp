/*
 * Checks that FillIn puts values in place of marks such as {name}, wherever and however often the
 * text holds them.
 */
#include "game/localisation/FillIn.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

namespace zark {
namespace {

struct FillInCase {
  const char* name;
  std::string text;
  std::string expected;
};

class FillInMarks : public ::testing::TestWithParam<FillInCase> {};

// The value of {earned} is itself a mark, so "{earned}!" must give "{name}!" and not "Gemmes!":
// inserted values are not searched again.
TEST_P(FillInMarks, PutsEachValueWhereTheLanguagePutsItsMark) {
  EXPECT_EQ(FillIn(GetParam().text, {{"{name}", "Gemmes"}, {"{spent}", "200"}, {"{earned}", "{name}"}}),
            GetParam().expected);
}

// Marks and values need not match up: a value without a mark is ignored, and a mark without a
// value, such as {file}, stays in the text.
INSTANTIATE_TEST_SUITE_P(Cases, FillInMarks,
                         ::testing::Values(FillInCase{"EnglishOrder", "{name}: spent {spent}", "Gemmes: spent 200"},
                                           FillInCase{"FigureFirst", "{name} : {spent} dépensées",
                                                      "Gemmes : 200 dépensées"},
                                           FillInCase{"MarkTwice", "{spent}/{spent}", "200/200"},
                                           FillInCase{"MarkLeftOut", "{name}", "Gemmes"},
                                           FillInCase{"ValueHoldingAMarkStaysAsItIs", "{earned}!", "{name}!"},
                                           FillInCase{"UnknownMarkStays", "{file} {name}", "{file} Gemmes"},
                                           FillInCase{"NoMarks", "plain", "plain"}),
                         zark::testing::CaseName());

}  // namespace
}  // namespace zark
