#pragma once

#include <optional>
#include <string>

namespace zark::platform {

// The per-user folder for the player's files, ending with '/', named as the
// XDG rules name it ($XDG_DATA_HOME, else ~/.local/share, then
// Zark/ZarkBox/) and not created; nothing when neither variable is set.
std::optional<std::string> PerUserFolder();

// The folder the running program is in, ending with '/'; nothing when the
// system cannot tell.
std::optional<std::string> ProgramFolder();

}  // namespace zark::platform
