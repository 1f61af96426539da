#include "game/startup/Controller.h"
#include "platform/Platform.h"

namespace zark {

void Controller::InitPlayServices() {
  // The outcome of the sign-in is not looked at: nothing waits for it.
  platform->gamesServices.Initialize();
  platform->gamesServices.Authenticate();
}

}  // namespace zark
