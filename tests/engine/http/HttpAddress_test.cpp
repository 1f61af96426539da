/*
 * Checks which addresses a request may go to and how query parameters are added to an address.
 * SecureAddressProblem returns nothing for an allowed address and otherwise a text saying what is
 * wrong; WithQuery escapes the values and joins them on.
 */
#include "engine/http/HttpAddress.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

namespace zark::engine {
namespace {

struct AddressCase {
  std::string name;
  std::string url;
  bool allowed;
};

class SecureAddresses : public ::testing::TestWithParam<AddressCase> {};

TEST_P(SecureAddresses, OnlyHttpsOrPlainHttpToThisMachine) {
  auto problem = SecureAddressProblem(GetParam().url);
  EXPECT_EQ(!problem, GetParam().allowed) << problem.value_or("");
  if (problem) {
    // The text may end up in a log or on screen, so it must not repeat the key from the address's
    // query.
    EXPECT_EQ(problem->find("secret"), std::string::npos) << *problem;
  }
}

INSTANTIATE_TEST_SUITE_P(
    , SecureAddresses,
    ::testing::Values(AddressCase{"https", "https://translate.example.com/v2?key=secret", true},
                      AddressCase{"upper case scheme", "HTTPS://translate.example.com/v2", true},
                      AddressCase{"http elsewhere", "http://translate.example.com/v2?key=secret", false},
                      AddressCase{"http to loopback", "http://127.0.0.1:8080/v2?key=secret", true},
                      AddressCase{"http to localhost", "http://localhost/v2", true},
                      AddressCase{"http to a lookalike host", "http://127.0.0.1.example.com/v2?key=secret", false},
                      AddressCase{"ftp", "ftp://translate.example.com/v2?key=secret", false},
                      AddressCase{"file", "file:///etc/passwd", false},
                      AddressCase{"no scheme", "translate.example.com/v2?key=secret", false},
                      AddressCase{"empty", "", false}),
    zark::testing::CaseName());

TEST(WithQuery, AppendsAfterAQueryTheEndpointAlreadyHas) {
  // Unescaped, the "&" in a value would start a new parameter, and the "#" below would cut off the
  // query as a fragment.
  EXPECT_EQ(WithQuery("https://h/p", {{"a", "1 2"}, {"b", "&"}}), "https://h/p?a=1%202&b=%26");
  EXPECT_EQ(WithQuery("https://h/p?v=2", {{"q", "#"}}), "https://h/p?v=2&q=%23");
}

}  // namespace
}  // namespace zark::engine
