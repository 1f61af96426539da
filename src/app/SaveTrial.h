#pragma once

#include <optional>
#include <string>

#include "app/Session.h"

namespace zark::app {

// Why the game would not load `bytes` as its save, or nothing: they must
// decode, and a start of the game (headless) on a copy of the data folder
// of `options` with them as the save must keep them (not set them aside or
// fall back to the backup). The player's own files are never touched.
std::optional<std::string> SaveLoadProblem(const SessionOptions& options, const std::string& bytes);

}  // namespace zark::app
