/*
 * Initialises the services first, then authenticates, handing no outcome back.
 */
#include "game/links/GamesServicesSignIn.h"

#include "platform/GamesServices.h"

namespace zark {

void SignInToGamesServices(platform::GamesServices& services) {
  services.Initialize();
  services.Authenticate();
}

}  // namespace zark
