/*
 * Reads the shop's offers from scene data and looks for sets of offers that would hand out
 * currency for nothing. Reading refuses bad input with a message; the round-trip test relies on
 * the amounts it lets through being non-negative 32-bit numbers.
 */
#include "game/shop/ExchangeStruct.h"

namespace zark {

std::optional<std::string> FromSceneJson(ExchangeStruct& offer, const nlohmann::json& value) {
  if (!value.is_object()) return "expected an offer object";
  // Filled in place of offer, so that a refused value leaves the caller's offer untouched.
  ExchangeStruct read;
  const std::pair<const char*, int32_t*> fields[] = {{"needGems", &read.needGems},
                                                     {"needCoins", &read.needCoins},
                                                     {"receiveGems", &read.receiveGems},
                                                     {"receiveCoins", &read.receiveCoins}};
  // Unknown names are refused first; otherwise a misspelt price would pass as a missing field and
  // count as 0, making the offer free.
  for (const auto& [key, _] : value.items()) {
    bool known = false;
    for (const auto& [name, target] : fields) known = known || key == name;
    if (!known) return "unknown offer field \"" + key + "\"";
  }
  for (const auto& [name, target] : fields) {
    auto it = value.find(name);
    if (it == value.end()) continue;
    // Checked as 64 bits before narrowing: 3000000000 is refused here instead of wrapping to a
    // negative amount.
    if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > INT32_MAX) {
      return std::string(name) + " must be a whole number from 0";
    }
    *target = static_cast<int32_t>(it->get<int64_t>());
  }
  offer = read;
  return std::nullopt;
}

std::vector<std::string> ProfitableRoundTrips(const std::vector<ExchangeStruct>& gemPacks,
                                              const std::vector<ExchangeStruct>& coinPacks) {
  std::vector<std::string> problems;
  auto offer = [](const char* table, size_t i) { return std::string(table) + "[" + std::to_string(i) + "]"; };
  for (size_t i = 0; i < gemPacks.size(); ++i) {
    if (gemPacks[i].needCoins == 0 && gemPacks[i].receiveGems > 0) {
      problems.push_back(offer("exchangeMoney", i) + " gives gems for nothing");
    }
  }
  for (size_t j = 0; j < coinPacks.size(); ++j) {
    if (coinPacks[j].needGems == 0 && coinPacks[j].receiveCoins > 0) {
      problems.push_back(offer("exchangeGems", j) + " gives coins for nothing");
    }
  }
  // Bought g times and sold back as often as it takes, a pair gains coins
  // exactly when gems per coin times coins per gem exceeds one; no mix of
  // several offers does better than the best pair.
  for (size_t i = 0; i < gemPacks.size(); ++i) {
    for (size_t j = 0; j < coinPacks.size(); ++j) {
      const ExchangeStruct& buy = gemPacks[i];
      const ExchangeStruct& sell = coinPacks[j];
      if (buy.needCoins == 0 || sell.needGems == 0) continue;  // reported above, or pays nothing
      // Compares the two rates by cross-multiplying, which needs no rounding. If 100 coins buy 10
      // gems and 5 gems sell at 60 coins, 10 * 60 = 600 exceeds 100 * 5 = 500: the 100 coins come
      // back as 120. At 50 coins both sides are 500, and breaking even is allowed. The products
      // need 64 bits, as two 32-bit amounts can overflow an int32_t.
      if (int64_t{buy.receiveGems} * sell.receiveCoins > int64_t{buy.needCoins} * sell.needGems) {
        problems.push_back(offer("exchangeMoney", i) + " with exchangeGems[" + std::to_string(j) +
                           "]: " + std::to_string(buy.needCoins) + " coins buy " + std::to_string(buy.receiveGems) +
                           " gems, and gems sell at " + std::to_string(sell.receiveCoins) + " coins for " +
                           std::to_string(sell.needGems) + ": a round trip gains coins");
      }
    }
  }
  return problems;
}

}  // namespace zark
