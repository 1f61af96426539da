/*
 * Checks ProfitableRoundTrips, which looks for pairs of shop offers that turn coins into gems and
 * back into more coins, and for offers that give something for nothing. Each case supplies both
 * offer lists and the exact messages expected.
 */
#include <gtest/gtest.h>

#include "game/shop/ExchangeStruct.h"
#include "support/CaseName.h"

namespace zark {
namespace {

// The fields are filled by position: gems paid, coins paid, gems received, coins received.
// Reordering ExchangeStruct would change the meaning of both helpers.
ExchangeStruct GemPack(int32_t coins, int32_t gems) { return {0, coins, gems, 0}; }
ExchangeStruct CoinPack(int32_t gems, int32_t coins) { return {gems, 0, 0, coins}; }

struct Offers {
  const char* name;
  std::vector<ExchangeStruct> gemPacks;
  std::vector<ExchangeStruct> coinPacks;
  std::vector<std::string> problems;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Offers;
// failures then show the case name.
void PrintTo(const Offers& c, std::ostream* os) { *os << c.name; }

class ExchangeRoundTrips : public ::testing::TestWithParam<Offers> {};

TEST_P(ExchangeRoundTrips, AreFoundExactlyWhereTheyGainSomething) {
  EXPECT_EQ(ProfitableRoundTrips(GetParam().gemPacks, GetParam().coinPacks), GetParam().problems);
}

// In the first case 100 gems sell for exactly 1800 coins, so that pack breaks even and is not
// reported. At 4100 coins for 250 gems, 240 gems bring 3936, less than the 4000 paid. An offer for
// nothing is reported once and not again as a pair.
INSTANTIATE_TEST_SUITE_P(
    Shop, ExchangeRoundTrips,
    ::testing::Values(
        // 4000 coins buy 240 gems, 250 of which sell for 4500: 15 gems a round for nothing.
        Offers{"BestGemPackWithBestCoinPack",
               {GemPack(500, 25), GemPack(1800, 100), GemPack(4000, 240)},
               {CoinPack(20, 300), CoinPack(90, 1450), CoinPack(250, 4500)},
               {"exchangeMoney[2] with exchangeGems[2]: 4000 coins buy 240 gems, and gems sell at 4500 coins for 250: "
                "a round trip gains coins"}},
        Offers{"TheGamesOwnOffers",
               {GemPack(500, 25), GemPack(1800, 100), GemPack(4000, 240)},
               {CoinPack(20, 300), CoinPack(90, 1450), CoinPack(250, 4100)},
               {}},
        // 100 coins -> 10 gems -> 100 coins: nothing gained, nothing lost.
        Offers{"RatesThatMultiplyToExactlyOne", {GemPack(100, 10)}, {CoinPack(10, 100)}, {}},
        Offers{"GemsForNothing", {GemPack(0, 5)}, {CoinPack(10, 1)}, {"exchangeMoney[0] gives gems for nothing"}},
        Offers{"CoinsForNothing", {GemPack(100, 1)}, {CoinPack(0, 7)}, {"exchangeGems[0] gives coins for nothing"}},
        Offers{"AnOfferOfNothingForNothing", {GemPack(0, 0)}, {CoinPack(0, 0)}, {}},
        // Products past 32 bits must not wrap into a verdict either way.
        Offers{"LargestAmounts",
               {GemPack(INT32_MAX, INT32_MAX)},
               {CoinPack(INT32_MAX - 1, INT32_MAX)},
               {"exchangeMoney[0] with exchangeGems[0]: 2147483647 coins buy 2147483647 gems, and gems sell at "
                "2147483647 coins for 2147483646: a round trip gains coins"}}),
    zark::testing::CaseName());

}  // namespace
}  // namespace zark
