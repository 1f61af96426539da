#pragma once

#include <string>

namespace zark {

// A minigame timer's text for `seconds` (from 0): "0:07", "2:00", "7:30".
// A negative value is written as 0.
std::string MinigameTime(int seconds);

}  // namespace zark
