#pragma once

#include "app/Session.h"

namespace zark::app {

// `zarkbox play`: the game in its window on the real clock until the player
// closes it (or SIGINT / SIGTERM); the record is saved on every pause and
// on the quit. Returns the exit status.
int PlayInWindow(SessionOptions options);

// Whether a display can show a window (a real video driver, not the
// offscreen one SDL falls back to).
bool DisplayAvailable();

}  // namespace zark::app
