#pragma once

#include <string>

namespace zark::platform {

// Our local games-services client: the player is signed in as the local
// player of this device.
class GamesServices {
 public:
  void Initialize() { initialized_ = true; }
  void Authenticate() { signedIn_ = initialized_; }

  bool initialized() const { return initialized_; }
  bool signedIn() const { return signedIn_; }

 private:
  bool initialized_ = false;
  bool signedIn_ = false;
};

}  // namespace zark::platform
