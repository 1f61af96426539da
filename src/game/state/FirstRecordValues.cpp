/*
 * Sets a new player's starting values; fields not assigned here keep the defaults of PlayerData.
 */
#include "game/state/FirstRecordValues.h"

namespace zark {

PlayerData FirstRecordValues() {
  PlayerData p;
  p.characterIcoID = 0;
  p.zarkPassCanReceiveCount = 1;
  p.sounds = true;
  p.music = true;
  p.starPoints = 1000;
  p.coins = 1000;
  p.gems = 1000;
  p.account_color_nick = engine::Color::White();
  p.account_nick = "BEST PLAYER";
  return p;
}

}  // namespace zark
