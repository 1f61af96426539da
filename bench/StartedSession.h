#pragma once

#include <memory>
#include <string>

#include "app/Session.h"
#include "game/Game.h"

namespace zark::bench {

// The game headless in `dir`, in English, started and a second played;
// nullptr when it cannot be opened.
inline std::unique_ptr<app::Session> StartedSession(const std::string& dir) {
  auto session = app::Session::Open({dir, ZARKBOX_BENCH_CONTENT_DIR, 1, std::nullopt});
  if (!session) return nullptr;
  session->engine().log.SetEchoToStderr(false);
  session->platform().systemLanguage = [] { return std::string("English"); };
  session->game().Start();
  session->engine().Advance(1.0);
  return session;
}

}  // namespace zark::bench
