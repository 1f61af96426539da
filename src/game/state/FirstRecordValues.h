#pragma once

#include "game/state/PlayerData.h"

namespace zark {

// The values a new player starts with, without the lists that follow the
// catalogue (characters, claim flags). A stored field that cannot be read
// takes its value from here.
PlayerData FirstRecordValues();

}  // namespace zark
