/*
 * Plays through the main screens in an offscreen window and saves numbered pictures of them. The
 * tour acts as a player would, by tapping buttons found through the handler they call and by
 * pressing keys, and lets game time pass after each action before taking a picture. A button that
 * is not found is reported and its part skipped, so the tour goes on. The session must have been
 * opened with a window.
 */
#include "app/OfflineTour.h"

#include <SDL2/SDL.h>

#include <filesystem>

#include "app/WindowKeys.h"

namespace zark::app {

namespace {

namespace fs = std::filesystem;

// An empty `arg` matches a call with any argument. A button that cannot be pressed at the moment
// does not match.
bool Calls(const engine::SceneObject& o, const std::string& component, const std::string& method,
           const std::string& arg) {
  if (!o.button || !o.button->interactable) return false;
  for (const auto& call : o.button->calls) {
    if (call.component == component && call.method == method && (arg.empty() || call.arg == arg)) return true;
  }
  return false;
}

class Tour {
 public:
  Tour(Session& session, fs::path folder, std::ostream& out)
      : session_(session), window_(*session.window()), folder_(std::move(folder)), out_(out) {}

  void Wait(double seconds) {
    // Advancing alone does not draw; the picture taken next shows what Present() put in the
    // window.
    session_.engine().Advance(seconds);
    window_.Present();
  }

  void Shot(const std::string& name) {
    // The number keeps the files in the order of the tour, as in "1-main-screen.png". A failed
    // save uses up its number too.
    fs::path file = folder_ / (std::to_string(++shots_) + "-" + name + ".png");
    if (auto error = window_.SaveScreenshot(file.string())) {
      out_ << "  could not save " << file.filename().string() << ": " << *error << "\n";
    } else {
      out_ << "  " << file.filename().string() << "\n";
    }
  }

  // Names a picture taken earlier as the next screenshot.
  void Keep(const fs::path& taken, const std::string& name) {
    fs::path file = folder_ / (std::to_string(++shots_) + "-" + name + ".png");
    std::error_code error;
    fs::rename(taken, file, error);
    out_ << "  " << file.filename().string() << "\n";
  }

  // Taps the topmost drawn button that calls this handler; false when none is shown.
  bool TapButton(const std::string& component, const std::string& method, const std::string& arg = "") {
    engine::SceneObject* button =
        window_.layout().TopmostButton([&](const engine::SceneObject& o) { return Calls(o, component, method, arg); });
    return button && window_.Tap(*button);
  }

  void Skip(const std::string& what) { out_ << "  (skipped " << what << ": the scene has no button for it yet)\n"; }

  void Run() {
    Wait(1.0);
    // A first run on a device whose language the game does not offer opens
    // the settings; Esc takes the player back as it would at a keyboard.
    for (int i = 0; i < 3 && window_.layout().TopmostButton(keys_.isBackButton); ++i) {
      window_.PressKey(SDLK_ESCAPE);
      Wait(0.5);
    }
    Shot("main-screen");

    if (TapButton("CaseDropManager", "DefaultCaseDrop")) {
      Wait(1.0);
      Shot("box-opened");
      // Enter and Space tap through the reveal; the summary is the screen
      // the last tap leaves.
      for (int taps = 0; taps < 16 && window_.layout().TopmostButton(keys_.isAdvanceButton); ++taps) {
        // Overwritten before each tap but the first, so when the advance button is gone the file
        // holds the screen from before the last tap. A reveal that ends after one tap leaves no
        // such file, hence the test below.
        if (taps > 0) window_.SaveScreenshot((folder_ / "summary.png").string());
        window_.PressKey(taps % 2 ? SDLK_RETURN : SDLK_SPACE);
        Wait(1.6);
        if (taps == 0) Shot("box-first-item");
      }
      // Comes before the next picture so that the summary gets the lower number.
      if (fs::exists(folder_ / "summary.png")) Keep(folder_ / "summary.png", "box-summary");
      Shot("back-on-the-main-screen");
    } else {
      Skip("opening a box");
    }

    if (TapButton("PanelsController", "ChangePanel", "OpenWay")) {
      Wait(0.8);
      Shot("trophy-road");
      window_.PressKey(SDLK_ESCAPE);
      Wait(0.5);
    } else {
      Skip("the trophy road");
    }

    if (TapButton("PanelsController", "ChangePanel", "OpenCharactersPanel")) {
      Wait(1.0);
      Shot("characters");
      window_.PressKey(SDLK_ESCAPE);
      Wait(0.5);
    } else {
      Skip("the characters list");
    }
    session_.game().Quit();
  }

 private:
  Session& session_;
  engine::sdl::WindowBackend& window_;
  fs::path folder_;
  std::ostream& out_;
  engine::sdl::KeyBindings keys_ = GameKeyBindings();
  int shots_ = 0;
};

}  // namespace

int RunOfflineTour(SessionOptions options, const std::string& folder, std::ostream& out) {
  std::error_code error;
  fs::path shots = fs::absolute(folder, error).lexically_normal();
  fs::create_directories(shots, error);
  if (error) {
    out << "zarkbox: cannot make the screenshot folder " << shots.string() << ": " << error.message() << "\n";
    return 1;
  }
  fs::path scratch;
  if (options.dataDir.empty()) {
    // Used only when the caller named no data folder; the counter makes a clash with another run's
    // folder unlikely.
    scratch = fs::temp_directory_path() / ("zarkbox-tour-" + std::to_string(SDL_GetPerformanceCounter()));
    options.dataDir = scratch.string();
  }
  engine::sdl::WindowOptions window;
  window.width = 1920;
  window.height = 1080;
  window.vsync = false;
  window.offscreen = true;
  options.window = window;
  // A fixed seed, unless the caller chose one, starts the random draws alike on each run.
  if (!options.seed) options.seed = 7;
  int status = 1;
  {
    // The inner block ends the session before the temporary folder it works in is removed.
    auto session = Session::Open(options);
    if (session) {
      session->engine().log.SetEchoToStderr(false);
      session->game().Start();
      Tour(*session, shots, out).Run();
      status = 0;
    }
  }
  // `scratch` is empty when the caller gave a data folder, which is therefore left in place.
  if (!scratch.empty()) fs::remove_all(scratch, error);
  return status;
}

}  // namespace zark::app
