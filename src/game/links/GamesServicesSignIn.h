#pragma once

namespace zark::platform {
class GamesServices;
}

namespace zark {

// Starts the games services and signs the player in. The outcome of the
// sign-in is not looked at: nothing waits for it.
void SignInToGamesServices(platform::GamesServices& services);

}  // namespace zark
