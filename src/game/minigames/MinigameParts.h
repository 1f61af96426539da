#pragma once

#include "engine/component/Need.h"

// The children the minigames' code reaches by position, declared once for the
// code and the scene check alike.
namespace zark::parts {

using engine::Part;
using engine::Widget;

// A button of the minigame hub: its cooldown badge and the badge's time.
struct MinigameHubButton {
  static inline const Part badge{{0, 1}, Widget::None, "cooldown badge"};
  static inline const Part badgeTime{{0, 1, 0}, Widget::Text, "cooldown time"};
};

// The result screen's and the boost dialog's message.
struct MinigameMessage {
  static inline const Part label{{0, 1, 1}, Widget::Text, "message"};
};

// The result screen's titles: the praise of a run that won gems, and the
// words for one that won nothing.
struct MinigameResult {
  static inline const Part praise{{0, 0}, Widget::Text, "title"};
  static inline const Part nothingWon{{0, 2}, Widget::Text, "title of a run without gems"};
};

// The star screen's first child: the star every spawned star is a copy of.
struct StarScreen {
  static inline const Part star{
      {0}, Widget::Image | Widget::Button | Widget::Animation, "star template", {"StarCollected"}};
};

}  // namespace zark::parts
