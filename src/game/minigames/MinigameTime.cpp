/*
 * Splits whole seconds into unpadded minutes and two-digit seconds, so 125 becomes "2:05".
 */
#include "game/minigames/MinigameTime.h"

#include <fmt/format.h>

namespace zark {

std::string MinigameTime(int seconds) {
  if (seconds < 0) seconds = 0;
  return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace zark
