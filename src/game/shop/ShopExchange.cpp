/*
 * Carries out the shop's exchanges between coins and gems. A pressed button is turned into an
 * offer by Offer, the price is compared with the purse in the player's record, and then the purse
 * is changed and the change is entered in the ledger. BuyCoins has one step more, since spending
 * gems may first need the player's consent. SceneProblems checks the buttons and the offer tables
 * against each other.
 */
#include "game/shop/ShopExchange.h"

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/scene/SceneContract.h"
#include "engine/scene/WidgetAccess.h"
#include "game/hud/ValuesManager.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "game/state/LedgerItems.h"
#include "game/state/PlayerDataList.h"
#include "game/state/SaturatingAdd.h"

namespace zark {

namespace {
constexpr int kNotEnoughCoins = 1;
constexpr int kNotEnoughGems = 2;
}  // namespace

void ShopExchange::Bind(engine::Binder& binder) {
  binder.Field(ZARK_NAMED(exchangeMoney), engine::Bound);
  binder.Field(ZARK_NAMED(exchangeGems), engine::Bound);
  binder.Field(ZARK_NAMED(valuesManager), engine::Bound);
  binder.Field(ZARK_NAMED(playerDataList), engine::Bound);
  binder.Handler(ZARK_NAMED_METHOD(BuyGems));
  binder.Handler(ZARK_NAMED_METHOD(BuyCoins));
}

const ExchangeStruct* ShopExchange::Offer(const std::vector<ExchangeStruct>& table, engine::SceneObject* button,
                                          const char* handler) {
  auto index = IndexFromName(button);
  // A bad name, a negative index and one past the table all end here, so the caller gets either a
  // real offer or null.
  if (!index || *index < 0 || static_cast<size_t>(*index) >= table.size()) {
    engine().log.Write(std::string(handler) + ": \"" + (button ? button->name : std::string()) + "\" is not an offer");
    return nullptr;
  }
  // Points into the table itself, so it holds only as long as the table isn't changed.
  return &table[static_cast<size_t>(*index)];
}

// Offer reads the offer from the pressed button's name; no pair of offers
// may gain currency on a round trip.
std::vector<std::string> ShopExchange::SceneProblems() const {
  const engine::SceneObject& root = engine().scene.root();
  // Each table is checked against the buttons of its own handler, because the same index means a
  // different offer in each.
  auto problems = engine::ButtonsNamedByIndex(root, "ShopExchange", "BuyGems", exchangeMoney.size(), "offer");
  auto coins = engine::ButtonsNamedByIndex(root, "ShopExchange", "BuyCoins", exchangeGems.size(), "offer");
  problems.insert(problems.end(), coins.begin(), coins.end());
  for (const auto& trip : ProfitableRoundTrips(exchangeMoney, exchangeGems)) {
    problems.push_back(gameObject->Path() + ": ShopExchange." + trip);
  }
  return problems;
}

void ShopExchange::BuyGems(engine::SceneObject* button) {
  const ExchangeStruct* offer = Offer(exchangeMoney, button, "BuyGems");
  if (!offer) return;
  PlayerData& p = playerDataList->playerData.at(0);
  if (p.coins < offer->needCoins) {
    valuesManager->panelsController->ShowNotification(kNotEnoughCoins);
  } else {
    // Taken before the purse is touched: the ledger entry is made from this copy and the changed
    // record, so a later copy would show no change.
    const RecordPurse before = RecordPurse::Of(p);
    SaturatingAdd(p.gems, offer->receiveGems);
    // Can't fall below zero, as the price was compared with the coins above.
    p.coins -= offer->needCoins;
    playerDataList->ledger().Append(PurseChange(LedgerKind::Exchange, "coins for gems", before, p));
  }
  // Runs after a refusal as well as after a purchase.
  valuesManager->UpdateValues();
}

void ShopExchange::BuyCoins(engine::SceneObject* button) {
  const ExchangeStruct* offer = Offer(exchangeGems, button, "BuyCoins");
  if (!offer) return;
  PlayerData& p = playerDataList->playerData.at(0);
  Controller* hub = valuesManager->panelsController->controller;
  // Comes before the question, so the player isn't asked to confirm a purchase they can't afford.
  // Without a controller no question is put at all.
  if (p.gems < offer->needGems) {
    valuesManager->panelsController->ShowNotification(kNotEnoughGems);
  } else if (hub &&
             !MaySpendGems(hub->confirmGemSpend, offer->needGems, {GemPurchase::What::Coins, offer->receiveCoins, {}},
                           [this, again = engine::ObjectRef(button)] { BuyCoins(again); })) {
    // Nothing has been spent yet, so there is nothing to refresh. Once the player agrees, the
    // callback enters BuyCoins from the top, and the offer and the gems are checked again, since
    // the purse may have changed in between.
    return;  // asked first; bought once agreed
  } else {
    const RecordPurse before = RecordPurse::Of(p);
    p.gems -= offer->needGems;
    SaturatingAdd(p.coins, offer->receiveCoins);
    playerDataList->ledger().Append(PurseChange(LedgerKind::Exchange, "gems for coins", before, p));
  }
  valuesManager->UpdateValues();
}

}  // namespace zark
