/*
 * Looks up an ad request by name in a table and applies its payout to the player's record; fixed
 * amounts ignore the scores, doubled rewards multiply them.
 */
#include "game/ads/AdPayout.h"

#include <array>

#include "game/state/PlayerData.h"
#include "game/state/SaturatingAdd.h"

namespace zark {

namespace {

struct Payout {
  const char* type;
  // A plain function pointer is enough, as the lambdas below capture nothing. Example:
  // `x2Minigame0` with 12 stars adds 5 * 12 = 60 gems, multiplied in 64 bits so that a large score
  // cannot overflow int32_t.
  void (*pay)(PlayerData&, MinigameScores);
};

// The request strings of the ad buttons and the boost dialog, and what each pays.
const std::array<Payout, 7> kPayouts{{
    {"Gems", [](PlayerData& p, MinigameScores) { SaturatingAdd(p.gems, 800); }},
    {"Coins", [](PlayerData& p, MinigameScores) { SaturatingAdd(p.coins, 3600); }},
    {"StarPoints", [](PlayerData& p, MinigameScores) { SaturatingAdd(p.starPoints, 4000); }},
    {"x2Minigame0", [](PlayerData& p, MinigameScores s) { SaturatingAdd(p.gems, 5 * static_cast<int64_t>(s.stars)); }},
    {"x2Minigame1", [](PlayerData& p, MinigameScores s) { SaturatingAdd(p.gems, 6 * static_cast<int64_t>(s.safe)); }},
    {"BoostMinigame0", [](PlayerData& p, MinigameScores) { p.cooldownMinigame0 = 1; }},
    {"BoostMinigame1", [](PlayerData& p, MinigameScores) { p.cooldownMinigame1 = 1; }},
}};

}  // namespace

bool PayAdRequest(const std::string& type, PlayerData& p, MinigameScores scores) {
  for (const Payout& payout : kPayouts) {
    if (type == payout.type) {
      payout.pay(p, scores);
      return true;
    }
  }
  return false;
}

}  // namespace zark
