#pragma once

#include <functional>

#include "engine/sequence/Sequence.h"

namespace zark {

namespace engine {
class Component;
}
class PlayerDataList;

// Once a second (game time), both minigame cooldowns of the record count
// down to -1 and rest there, so only time with the game running counts;
// then `afterTick` runs (the hub's badges). Each step starts the next one as
// a sequence of `owner`.
engine::Sequence CountDownMinigameCooldowns(engine::Component& owner, PlayerDataList& records,
                                            std::function<void()> afterTick);

}  // namespace zark
