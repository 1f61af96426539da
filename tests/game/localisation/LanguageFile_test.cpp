/*
 * Feeds small texts to ParseLanguageText and compares the complete table of keys and values, then
 * checks what is reported about repeated keys. A last test covers upper-casing by language.
 */
#include "game/localisation/LanguageFile.h"

#include <gtest/gtest.h>

#include "game/localisation/UpperCase.h"
#include "support/CaseName.h"

namespace zark {
namespace {

struct ParseCase {
  const char* name;
  std::string text;
  std::vector<std::pair<std::string, std::string>> entries;  // every entry of the table
};

class LanguageFileParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(LanguageFileParsing, GivesExactlyTheTable) {
  const ParseCase& c = GetParam();
  ParsedLanguage parsed = ParseLanguageText(c.text);
  // Comparing whole maps also catches entries that should not be there; the order of the lines
  // plays no part.
  std::unordered_map<std::string, std::string> expected(c.entries.begin(), c.entries.end());
  EXPECT_EQ(parsed.fields, expected);
}

// A line ends at LF, and a CR is dropped only right before it, so "A=1\rB=2\r" is a single entry.
// The byte order mark stands in a literal of its own because a hex escape takes in every hex digit
// that follows: joined to FIRST, \xBF would swallow the F.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageFileParsing,
    ::testing::Values(ParseCase{"TheFirstEqualsSplits", "A=b=c\n", {{"A", "b=c"}}},
                      ParseCase{"AnEmptyValue", "EMPTY=\n", {{"EMPTY", ""}}},
                      ParseCase{"AnEmptyKey", "=value\n", {{"", "value"}}},
                      ParseCase{"NothingIsTrimmed", " KEY = value \n", {{" KEY ", " value "}}},
                      ParseCase{"OnlyAHashInTheFirstColumnComments", "#C=x\n #D=y\n", {{" #D", "y"}}},
                      ParseCase{"ALineWithoutEqualsIsSkipped", "no separator\n\nK=v\n", {{"K", "v"}}},
                      ParseCase{"BackslashNBecomesALineBreak", "TWO=first\\nsecond\n", {{"TWO", "first\nsecond"}}},
                      ParseCase{"OtherBackslashesStay", "P=a\\tb\\\\\n", {{"P", "a\\tb\\\\"}}},
                      ParseCase{"CrLfAndLfMix", "A=1\r\nB=2\nC=3\r\n", {{"A", "1"}, {"B", "2"}, {"C", "3"}}},
                      ParseCase{"ALoneCrStaysInTheLine", "A=1\rB=2\r", {{"A", "1\rB=2\r"}}},
                      ParseCase{"NoLineEndAtTheEnd", "LAST=end", {{"LAST", "end"}}},
                      ParseCase{"KeysAreCaseSensitive", "key=a\nKEY=b\n", {{"key", "a"}, {"KEY", "b"}}},
                      ParseCase{"Utf8IsKept", "RU=Привет, мир\n", {{"RU", "Привет, мир"}}},
                      ParseCase{"AByteOrderMarkAtTheStartIsDropped",
                                "\xEF\xBB\xBF"
                                "FIRST=1\r\nB=2\r\n",
                                {{"FIRST", "1"}, {"B", "2"}}},
                      ParseCase{"AByteOrderMarkElsewhereIsText", "A=\xEF\xBB\xBF\n", {{"A", "\xEF\xBB\xBF"}}}),
    zark::testing::CaseName());

TEST(LanguageFile, CrLfAndLfFilesGiveTheSameTable) {
  EXPECT_EQ(ParseLanguageText("A=1\r\nB=x=y\r\n#c\r\n").fields, ParseLanguageText("A=1\nB=x=y\n#c\n").fields);
}

// The second and third K and the second M are dropped, which makes three lines but only two keys.
// The keys are listed in the order in which they first repeat, K before M.
TEST(LanguageFile, ARepeatedKeyKeepsItsFirstValueAndIsReported) {
  ParsedLanguage parsed = ParseLanguageText("K=first\nK=second\nL=x\nM=y\nK=third\nM=z\n");
  EXPECT_EQ(parsed.fields.at("K"), "first");
  EXPECT_EQ(parsed.fields.at("M"), "y");
  EXPECT_EQ(parsed.repeatedKeys, (std::vector<std::string>{"K", "M"})) << "each key once";
  EXPECT_EQ(parsed.droppedLines, 3u);
}

struct UpperCase {
  const char* text;
  const char* language;
  const char* upper;
};

// Cyrillic and accented letters lie outside ASCII, so changing only a to z would miss them.
// "straße" also grows from six letters to seven, so the result cannot be written over the input
// letter by letter.
TEST(UpperCasing, ChangesNonAsciiLettersByTheLanguagesRules) {
  const UpperCase cases[] = {{"ёжик Вася", "ru", "ЁЖИК ВАСЯ"},
                             {"crème brûlée", "fr", "CRÈME BRÛLÉE"},
                             {"pebble 2", "en", "PEBBLE 2"},
                             {"straße", "en", "STRASSE"},
                             {"", "ru", ""}};
  for (const auto& c : cases) EXPECT_EQ(ToUpperCase(c.text, c.language), c.upper) << c.text;
}

}  // namespace
}  // namespace zark
