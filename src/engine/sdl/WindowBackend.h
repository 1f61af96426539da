#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Backend.h"
#include "engine/sdl/Audio.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/PointerInput.h"
#include "engine/sdl/SceneLayout.h"
#include "engine/sdl/ScenePainter.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"
#include "engine/sdl/Window.h"

namespace zark::engine {
class Engine;
}

namespace zark::engine::sdl {

// The game in a window: the scene drawn, heard and played by hand. It
// forwards what it is asked to `record` as well, so the driver can still
// print the sounds played. Open it, build the engine on it, then Attach.
class WindowBackend : public Backend {
 public:
  static std::optional<std::string> Open(const WindowOptions& options, KeyBindings keys, Backend& record,
                                         std::unique_ptr<WindowBackend>& out);
  ~WindowBackend() override;

  // Binds the engine: fonts (the "fontPath" setting), pictures and sounds
  // from its content folder, lines to its log, input to its scene.
  void Attach(Engine& engine);

  void SetTargetFrameRate(int framesPerSecond) override;
  void PlaySound(const std::string& clip, float volume) override;
  void StopSound(const std::string& clip) override;
  void RequestQuit() override { Quit(); }

  // Handles the waiting events: taps and keys reach the scene's buttons;
  // focus loss, minimising and going to the background pause the game
  // (its components save), closing the window or SIGINT / SIGTERM quit it.
  void PumpEvents();
  bool quitRequested() const { return quit_; }
  bool minimised() const { return minimised_; }

  // Lays out and draws the scene as it is now, then shows it.
  void Present();
  // Lays out the scene and queues its drawing in the renderer, without
  // showing it: the game's own part of a frame, before the rasteriser's.
  void Draw();
  // The scene as it is drawn now (ARGB8888, the window's pixel size), or
  // nullptr with the reason in `error`. The frame is also shown.
  struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };
  using Frame = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
  Frame Capture(std::string& error);
  // The same frame into a PNG file; an error text on failure.
  std::optional<std::string> SaveScreenshot(const std::string& path);
  // Sleeps so that frames come no faster than the target frame rate.
  void WaitForNextFrame();

  // Presses and releases the mouse where `object` is drawn and a press
  // reaches it (or at a reference point), through the window's own input
  // path, as a player would; false when no press can reach it.
  bool Tap(const SceneObject& object);
  void TapAt(float referenceX, float referenceY);
  // Presses and releases a key, with modifiers such as KMOD_LALT.
  void PressKey(SDL_Keycode key, Uint16 modifiers = KMOD_NONE);

  // The layout of the latest frame drawn (or laid out for input).
  const SceneLayout& layout();
  // The button the keyboard's focus is on, if any.
  const SceneObject* keyFocus() const { return input_ ? input_->keyFocus() : nullptr; }
  Viewport viewport() const { return window_->viewport(); }
  Window& window() { return *window_; }
  TextCache* texts() { return texts_.get(); }
  Audio* audio() { return audio_.get(); }

 private:
  WindowBackend(std::unique_ptr<Window> window, KeyBindings keys, Backend& record);
  void LayOut();
  void Pause(bool paused);
  void Quit();
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void Pointer(Uint32 type, float windowX, float windowY);

  std::unique_ptr<Window> window_;
  KeyBindings keys_;
  Backend& record_;
  Engine* engine_ = nullptr;
  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<ScenePainter> painter_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<PointerInput> input_;
  SceneLayout layout_;
  long long layoutFrame_ = -1;
  int layoutWidth_ = 0;
  int layoutHeight_ = 0;
  bool layoutStale_ = true;
  int targetFrameRate_ = 60;
  Uint64 nextFrame_ = 0;
  SDL_FingerID finger_ = 0;
  bool fingerDown_ = false;
  static constexpr int kPausedFrameRate = 5;
  bool paused_ = false;
  bool minimised_ = false;
  bool quit_ = false;
};

}  // namespace zark::engine::sdl
