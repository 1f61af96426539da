/*
 * Builds a session from the bottom up: folders, then the window if one is asked for, the engine,
 * and at last either the game or the classic screen. Open returns at the first stage that fails,
 * with a message on stderr, and the unique_ptr takes down what was built so far. The session it
 * returns is not started, so a caller can still inspect or place files before calling Start.
 */
#include "app/Session.h"

#include <cstdio>

#include "app/SaveTrial.h"
#include "app/WindowKeys.h"
#include "app/WindowRunner.h"
#include "classic/ClassicKeys.h"
#include "game/screens/SettingsPanel.h"
#include "platform/UserFolders.h"

namespace zark::app {

std::unique_ptr<Session> Session::Open(const SessionOptions& options) {
  engine::DataFolder folders;
  if (auto error =
          engine::DataFolder::ResolvePrivate(options.dataDir, platform::PerUserFolder(), folders.privateFolder)) {
    std::fprintf(stderr, "zarkbox: %s\n", error->c_str());
    return nullptr;
  }
  folders.contentFolder = engine::DataFolder::ResolveContent(options.contentDir, platform::ProgramFolder());

  // The constructor is private, so make_unique cannot be used here.
  std::unique_ptr<Session> session(new Session());
  if (options.window) {
    auto keys = options.classic ? classic::ClassicKeyBindings() : GameKeyBindings();
    // A copy, because `options` is const and the place file may be filled in below.
    engine::sdl::WindowOptions window = *options.window;
    // A window on a real display comes back where the player left it.
    if (window.placeFile.empty() && !window.offscreen && DisplayAvailable()) {
      window.placeFile = folders.privateFolder + "window.json";
    }
    if (auto error = engine::sdl::WindowBackend::Open(window, keys, session->backend_, session->window_)) {
      std::fprintf(stderr, "zarkbox: %s\n", error->c_str());
      return nullptr;
    }
  }
  // The cast gives both arms of the conditional the common base type; without a window the engine
  // runs on the headless backend directly.
  engine::Backend& backend = session->window_ ? static_cast<engine::Backend&>(*session->window_) : session->backend_;
  session->engine_ = std::make_unique<engine::Engine>(folders, backend);
  engine::Engine& engine = *session->engine_;
  // The log is for whoever looks into the file; a player sees only what stops the game.
  engine.log.SetEchoToStderr(options.verbose);
  engine.log.OpenFile(folders.privateFolder + "zarkbox.log");
  // Seeded before the game is created, so numbers drawn during creation follow the seed too.
  if (options.seed) engine.random.Seed(*options.seed);

  std::vector<std::string> problems;
  if (options.classic) {
    session->classic_ = classic::ClassicScreen::Create(engine, problems);
  } else {
    session->game_ = Game::Create(engine, session->platform_, problems);
  }
  if (!session->game_ && !session->classic_) {
    // One message: the first problem stops the start.
    std::fprintf(stderr, "zarkbox: cannot start: %s\n", problems.empty() ? "unknown problem" : problems[0].c_str());
    // The problem printed above is not counted: with 3 problems this says 2 more.
    if (problems.size() > 1) std::fprintf(stderr, "zarkbox: (%zu more; run 'zarkbox check')\n", problems.size() - 1);
    return nullptr;
  }
  if (session->game_) {
    if (auto* settings = engine.scene.Get<SettingsPanel>()) {
      // `options` is captured by value because the handler stays connected after the caller's
      // reference may be gone.
      settings->saveLoadCheck.Connect([options](const std::string& bytes) { return SaveLoadProblem(options, bytes); });
    }
  }
  if (session->window_) {
    session->window_->Attach(engine);
    // Only a player at a window sends addresses to the browser.
    session->platform_.urls.SetLive(true);
  }
  return session;
}

void Session::Start() {
  // Open returns a session with just one of the two set.
  if (classic_) {
    classic_->Start();
  } else {
    game_->Start();
  }
}

void Session::Pause(bool paused) { engine_->scene.PauseAll(paused); }

}  // namespace zark::app
