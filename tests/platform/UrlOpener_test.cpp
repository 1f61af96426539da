/*
 * Checks which addresses UrlOpener accepts and what it records of them. The parameterised suite
 * gives a new opener one address per case and compares both the result of Open and the length of
 * opened(). A separate test opens two addresses in a row and expects them back in that order.
 */
#include "platform/UrlOpener.h"

#include <gtest/gtest.h>
#include "support/CaseName.h"

namespace zark::platform {
namespace {

struct AddressCase {
  const char* url;
  bool web;
};

class UrlOpenerAddresses : public ::testing::TestWithParam<AddressCase> {};

TEST_P(UrlOpenerAddresses, OnlyPlainWebAddressesAreOpened) {
  UrlOpener opener;
  EXPECT_EQ(opener.Open(GetParam().url), GetParam().web) << GetParam().url;
  // The opener is new for this case, so an accepted address gives a list of one, and a refused
  // address must leave no entry behind.
  EXPECT_EQ(opener.opened().size(), GetParam().web ? 1u : 0u);
}

// The scheme may be in capitals; other schemes, a missing host, a space, a line break and empty
// text are refused.
INSTANTIATE_TEST_SUITE_P(Addresses, UrlOpenerAddresses,
                         ::testing::Values(AddressCase{"https://zarkbox.example/privacy", true},
                                           AddressCase{"HTTP://zarkbox.example", true},
                                           AddressCase{"file:///etc/passwd", false},
                                           AddressCase{"javascript:alert(1)", false}, AddressCase{"https://", false},
                                           AddressCase{"https:///path", false},
                                           AddressCase{"https://a.example/x y", false},
                                           AddressCase{"https://a.example/\n--flag", false}, AddressCase{"", false}),
                         [](const auto& tested) { return zark::testing::TestName(tested.param.url); });

TEST(UrlOpener, UntilItIsLiveItOnlyKeepsTheAddressesInOrder) {
  UrlOpener opener;
  EXPECT_FALSE(opener.live());
  EXPECT_TRUE(opener.Open("https://one.example"));
  EXPECT_TRUE(opener.Open("https://two.example"));
  EXPECT_EQ(opener.opened(), (std::vector<std::string>{"https://one.example", "https://two.example"}));
}

}  // namespace
}  // namespace zark::platform
