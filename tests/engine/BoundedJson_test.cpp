/*
 * Checks a JSON parser that limits how deeply containers may nest. Each case gives a text and the
 * error expected for it, with the cap fixed at 3. Accepted texts must equal what the plain
 * nlohmann parser makes of them, and refused ones must come back as a discarded document with the
 * exact message.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/BoundedJson.h"
#include "support/CaseName.h"

namespace zark::engine {
namespace {

// `opens` arrays around `inner`.
std::string Arrays(int opens, const std::string& inner) {
  // Arrays(3, "1") gives [[[1]]], and Arrays(4, "") gives [[[[]]]].
  return std::string(static_cast<size_t>(opens), '[') + inner + std::string(static_cast<size_t>(opens), ']');
}

struct BoundedCase {
  std::string name;
  std::string text;
  std::string error;  // empty: parsed
};

class ParseBoundedJsonTest : public ::testing::TestWithParam<BoundedCase> {};

// The cap is 3: a key or value may lie inside at most three open containers.
TEST_P(ParseBoundedJsonTest, TakesWhatLiesWithinTheCapAndRefusesTheRest) {
  const BoundedCase& c = GetParam();
  std::string error;
  // The error starts empty and must still be empty after a success, since the next check compares
  // it in both outcomes.
  nlohmann::json doc = ParseBoundedJson(c.text, 3, error);
  EXPECT_EQ(error, c.error);
  if (c.error.empty()) {
    EXPECT_EQ(doc, nlohmann::json::parse(c.text));
  } else {
    EXPECT_TRUE(doc.is_discarded());
  }
}

// Containers are counted by what lies in them: [[[[]]]] passes because its fourth array is empty,
// while [[[[1]]]] fails. When a text is both too deep and malformed, the fault met first in
// reading order decides the message, so "[1,,[[[[1]]]]]" is a syntax error and "[[[{"deep":" is
// too deep although it breaks off.
INSTANTIATE_TEST_SUITE_P(
    Depths, ParseBoundedJsonTest,
    ::testing::Values(BoundedCase{"AValueInsideThreeContainers", Arrays(3, "1"), ""},
                      BoundedCase{"AnEmptyContainerInsideThree", Arrays(4, ""), ""},
                      BoundedCase{"AValueInsideFourContainers", Arrays(4, "1"), "nested deeper than 3 levels"},
                      BoundedCase{"AKeyInsideFourContainers", Arrays(3, R"({"deep": 1})"),
                                  "nested deeper than 3 levels"},
                      BoundedCase{"AKeyInsideFourContainersCutShort", "[[[{\"deep\":", "nested deeper than 3 levels"},
                      BoundedCase{"TooDeepBeforeASyntaxError", Arrays(5, "1") + ",", "nested deeper than 3 levels"},
                      BoundedCase{"ASyntaxErrorBeforeTooDeep", "[1,,[[[[1]]]]]", "not valid JSON"},
                      BoundedCase{"TextAfterTheValue", R"({"a": [1, 2]} x)", "not valid JSON"},
                      BoundedCase{"NothingAtAll", "", "not valid JSON"},
                      BoundedCase{"EveryKindOfValue", R"({"a": [null, true, -1, 2, 2.5, "s"], "b": {"c": {}}})", ""}),
    zark::testing::CaseName());

}  // namespace
}  // namespace zark::engine
