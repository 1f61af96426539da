#pragma once

#include <vector>

#include "engine/component/Component.h"
#include "game/shop/ExchangeStruct.h"

namespace zark {

class PlayerDataList;
class ValuesManager;

// The shop's fixed exchanges between coins and gems. Each offer's button is
// named with the offer's index in its table.
class ShopExchange : public engine::Component {
 public:
  std::vector<ExchangeStruct> exchangeMoney;  // gem packs sold for coins
  std::vector<ExchangeStruct> exchangeGems;   // coin packs sold for gems
  ValuesManager* valuesManager = nullptr;
  PlayerDataList* playerDataList = nullptr;

  void Bind(engine::Binder& binder) override;
  std::vector<std::string> SceneProblems() const override;

  void BuyGems(engine::SceneObject* button);
  void BuyCoins(engine::SceneObject* button);

 private:
  const ExchangeStruct* Offer(const std::vector<ExchangeStruct>& table, engine::SceneObject* button,
                              const char* handler);
};

}  // namespace zark
