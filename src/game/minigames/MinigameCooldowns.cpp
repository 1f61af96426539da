/*
 * Each sequence handles a single tick: it waits, lowers the counters, calls afterTick if one was
 * given, then starts its successor and ends.
 */
#include "game/minigames/MinigameCooldowns.h"

#include "engine/component/Component.h"
#include "game/state/PlayerDataList.h"

namespace zark {

engine::Sequence CountDownMinigameCooldowns(engine::Component& owner, PlayerDataList& records,
                                            std::function<void()> afterTick) {
  co_await engine::Wait{1.0f};
  PlayerData& p = records.playerData.at(0);
  // A stored 2 becomes 1, 0 and then -1 over three ticks, after which the test fails and it stays.
  if (p.cooldownMinigame0 >= 0) --p.cooldownMinigame0;
  if (p.cooldownMinigame1 >= 0) --p.cooldownMinigame1;
  if (afterTick) afterTick();
  owner.StartCoroutine(CountDownMinigameCooldowns(owner, records, std::move(afterTick)));
}

}  // namespace zark
