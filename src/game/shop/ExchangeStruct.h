#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace zark {

// One exchange offer. Only the two fields of its direction are read: a gem
// pack (sold for coins) uses needCoins and receiveGems, a coin pack (sold
// for gems) needGems and receiveCoins.
struct ExchangeStruct {
  int32_t needGems = 0;
  int32_t needCoins = 0;
  int32_t receiveGems = 0;
  int32_t receiveCoins = 0;
};

// Reads an offer from the scene: an object of the four fields, each a
// whole number of at least 0 (missing ones are 0).
std::optional<std::string> FromSceneJson(ExchangeStruct& offer, const nlohmann::json& value);

// What makes the offers a money machine, one line each: an offer that pays
// for nothing, or a gem pack and a coin pack whose rates multiply past one,
// so that buying one and selling back the other gains something for nothing.
std::vector<std::string> ProfitableRoundTrips(const std::vector<ExchangeStruct>& gemPacks,
                                              const std::vector<ExchangeStruct>& coinPacks);

}  // namespace zark
