#include "game/shop/ExchangeStruct.h"

namespace zark {

std::optional<std::string> FromSceneJson(ExchangeStruct& offer, const nlohmann::json& value) {
  if (!value.is_object()) return "expected an offer object";
  ExchangeStruct read;
  const std::pair<const char*, int32_t*> fields[] = {{"needGems", &read.needGems},
                                                      {"needCoins", &read.needCoins},
                                                      {"receiveGems", &read.receiveGems},
                                                      {"receiveCoins", &read.receiveCoins}};
  for (const auto& [key, _] : value.items()) {
    bool known = false;
    for (const auto& [name, target] : fields) known = known || key == name;
    if (!known) return "unknown offer field \"" + key + "\"";
  }
  for (const auto& [name, target] : fields) {
    auto it = value.find(name);
    if (it == value.end()) continue;
    if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > INT32_MAX) {
      return std::string(name) + " must be a whole number from 0";
    }
    *target = static_cast<int32_t>(it->get<int64_t>());
  }
  offer = read;
  return std::nullopt;
}

}  // namespace zark
