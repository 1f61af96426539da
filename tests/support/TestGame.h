#pragma once

#include <memory>
#include <string>

#include "app/Session.h"
#include "game/state/PlayerData.h"
#include "support/TempDir.h"

namespace zark::testing {

// The real game on the headless backend, with its own data folder and the
// project's content (or another content folder), not yet started.
class TestGame {
 public:
  explicit TestGame(const std::string& dataDir, const std::string& contentDir = ZARKBOX_TEST_CONTENT_DIR,
                    uint64_t seed = 1);

  void Start() { session_->game().Start(); }
  app::Session& session() { return *session_; }
  engine::Engine& engine() { return session_->engine(); }
  Game& game() { return session_->game(); }
  PlayerData& record() { return game().record(); }

 private:
  std::unique_ptr<app::Session> session_;
};

}  // namespace zark::testing
