/*
 * Runs the game in an SDL window, turning queued events into input on the scene and the scene into
 * frames. Attach must come before drawing or input, since it builds the caches, painter, audio and
 * input from the engine. PumpEvents passes events to Pointer, HandleWindowEvent or input_, and the
 * layout is marked stale when it may no longer match the scene, so that layout() rebuilds it on
 * the next request. Draw rebuilds it regardless, and Present and Capture both go through Draw.
 * Tap, TapAt and PressKey push events of their own into the same queue.
 */
#include "engine/sdl/WindowBackend.h"

#include <SDL2/SDL_image.h>

#include "engine/Engine.h"

namespace zark::engine::sdl {

std::optional<std::string> WindowBackend::Open(const WindowOptions& options, KeyBindings keys, Backend& record,
                                               std::unique_ptr<WindowBackend>& out) {
  std::unique_ptr<Window> window;
  if (auto error = Window::Open(options, window)) return error;
  // The constructor is private, out of reach of std::make_unique. When the window fails to open,
  // out is left as it was.
  out.reset(new WindowBackend(std::move(window), std::move(keys), record));
  return std::nullopt;
}

WindowBackend::WindowBackend(std::unique_ptr<Window> window, KeyBindings keys, Backend& record)
    : window_(std::move(window)), keys_(std::move(keys)), record_(record) {}

WindowBackend::~WindowBackend() {
  // Everything that holds textures goes before the renderer.
  input_.reset();
  // The painter was built over the two caches, and the text cache over the fonts, so users go
  // before what they use.
  painter_.reset();
  texts_.reset();
  textures_.reset();
  fonts_.reset();
  audio_.reset();
}

void WindowBackend::Attach(Engine& engine) {
  engine_ = &engine;
  fonts_ = std::make_unique<FontLibrary>(engine.settings.GetOr("fontPath", ""), engine.log);
  textures_ = std::make_unique<TextureCache>(window_->renderer(), engine.folders.contentFolder, engine.log);
  texts_ = std::make_unique<TextCache>(window_->renderer(), *fonts_);
  painter_ = std::make_unique<ScenePainter>(window_->renderer(), *textures_, *texts_);
  audio_ = std::make_unique<Audio>(engine.folders.contentFolder, engine.log);
  input_ = std::make_unique<PointerInput>(engine.scene, keys_);
  // Typing is only wanted while an input field has the focus.
  SDL_StopTextInput();
}

void WindowBackend::SetTargetFrameRate(int framesPerSecond) {
  targetFrameRate_ = framesPerSecond;
  record_.SetTargetFrameRate(framesPerSecond);
}

void WindowBackend::PlaySound(const std::string& clip, float volume) {
  // audio_ is null until Attach, yet record_ hears of the sound either way.
  if (audio_) audio_->Play(clip, volume);
  record_.PlaySound(clip, volume);
}

void WindowBackend::StopSound(const std::string& clip) {
  if (audio_) audio_->Stop(clip);
  record_.StopSound(clip);
}

void WindowBackend::LayOut() {
  Viewport vp = window_->viewport();
  ScenePainter::Measurer measurer(*texts_, vp.scale());
  layout_.Build(engine_->scene.root(), &measurer);
  // The frame number and output size are kept so that layout() can tell whether this layout still
  // holds.
  layoutFrame_ = engine_->frame();
  layoutWidth_ = vp.outputWidth();
  layoutHeight_ = vp.outputHeight();
  layoutStale_ = false;
  input_->Forget(layout_);
}

const SceneLayout& WindowBackend::layout() {
  Viewport vp = window_->viewport();
  // Requests within one frame share a layout unless it was marked stale or the output size
  // changed, as it can on going full screen. Before Attach, layout_ is returned as it stands.
  if (engine_ && (layoutStale_ || layoutFrame_ != engine_->frame() || layoutWidth_ != vp.outputWidth() ||
                  layoutHeight_ != vp.outputHeight())) {
    LayOut();
  }
  return layout_;
}

void WindowBackend::Draw() {
  LayOut();
  painter_->SetReducedMotion(engine_->animator.reducedMotion());
  painter_->Paint(layout_, window_->viewport(), engine_->time(), input_->state());
  // The caches end their frame after Paint: TextureCache spares from freeing what was fetched in
  // the frame it is closing.
  texts_->EndFrame();
  textures_->EndFrame();
  audio_->Update(engine_->scene.root());
}

void WindowBackend::Present() {
  if (!engine_) return;
  Draw();
  SDL_RenderPresent(window_->renderer());
}

WindowBackend::Frame WindowBackend::Capture(std::string& error) {
  if (!engine_) {
    error = "the window is not attached to a game";
    return nullptr;
  }
  Draw();
  Viewport vp = window_->viewport();
  Frame frame(SDL_CreateRGBSurfaceWithFormat(0, vp.outputWidth(), vp.outputHeight(), 32, SDL_PIXELFORMAT_ARGB8888));
  if (!frame) {
    error = std::string("no memory for the frame: ") + SDL_GetError();
  } else if (SDL_RenderReadPixels(window_->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels,
                                  frame->pitch) != 0) {
    error = std::string("cannot read the frame: ") + SDL_GetError();
    // A failed read drops the surface, so a null result and a text in error go together; the frame
    // is still shown.
    frame.reset();
  }
  // Read before presenting: afterwards the drawn buffer is gone.
  SDL_RenderPresent(window_->renderer());
  return frame;
}

std::optional<std::string> WindowBackend::SaveScreenshot(const std::string& path) {
  std::string error;
  Frame frame = Capture(error);
  if (!frame) return error;
  if (IMG_SavePNG(frame.get(), path.c_str()) != 0) return "cannot write " + path + ": " + IMG_GetError();
  return std::nullopt;
}

void WindowBackend::Pause(bool paused) {
  // Repeats are dropped, so losing the focus and then being minimised reaches the scene as a
  // single pause.
  if (paused == paused_ || !engine_) return;
  paused_ = paused;
  engine_->scene.PauseAll(paused);
}

void WindowBackend::Quit() {
  if (quit_ || !engine_) return;
  quit_ = true;
  engine_->scene.QuitAll();
}

void WindowBackend::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      Pause(true);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised_ = true;
      Pause(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised_ = false;
      layoutStale_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // A focus gain that arrives while the window counts as minimised does not resume the game.
      if (!minimised_) Pause(false);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      layoutStale_ = true;
      break;
    default:
      break;
  }
}

void WindowBackend::Pointer(Uint32 type, float windowX, float windowY) {
  float x = 0.0f;
  float y = 0.0f;
  // A press on a bar beside the layout reaches nothing, but a release
  // there still lets go of the button held.
  bool inside = window_->viewport().WindowToReference(windowX, windowY, x, y);
  const SceneLayout& current = layout();
  if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN) {
    if (inside) input_->Down(current, x, y);
  } else if (type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP) {
    input_->Up(current, x, y);
  } else {
    input_->Move(current, x, y);
  }
  // Input may have changed the scene, so the next event of the same batch is tested against a
  // fresh layout, not the one used here.
  if (input_->TakeChanged()) layoutStale_ = true;
}

void WindowBackend::PumpEvents() {
  if (!engine_) return;
  // The scene may have changed since the last frame was laid out (a handler
  // called from outside, a script); input goes by the scene as it is.
  layoutStale_ = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        Quit();
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        Pause(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        Pause(false);
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // SDL marks the mouse events it makes from touches with SDL_TOUCH_MOUSEID; the finger
        // events below already bring those touches, which would otherwise count twice.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
          Pointer(event.type, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
          Pointer(event.type, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        // One finger plays at a time; the others rest.
        if (event.type == SDL_FINGERDOWN && !fingerDown_) {
          fingerDown_ = true;
          finger_ = event.tfinger.fingerId;
        }
        // While one finger is held, events of another end here. The held finger's release clears
        // the flag but still goes on to Pointer, without which the button would stay held.
        if (!fingerDown_ || event.tfinger.fingerId != finger_) break;
        if (event.type == SDL_FINGERUP) fingerDown_ = false;
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window_->window(), &w, &h);
        // Finger positions run from 0 to 1 across the window, so 0.5 in a window 1600 wide becomes
        // 800, in the window units Pointer expects.
        Pointer(event.type, event.tfinger.x * w, event.tfinger.y * h);
        break;
      }
      case SDL_MOUSEWHEEL: {
        int mx = 0;
        int my = 0;
        SDL_GetMouseState(&mx, &my);
        float x = 0.0f;
        float y = 0.0f;
        // A flipped wheel reports its amounts reversed, as natural scrolling does; the sign turns
        // them back.
        float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        if (window_->viewport().WindowToReference(static_cast<float>(mx), static_cast<float>(my), x, y)) {
          input_->Wheel(layout(), x, y, sign * event.wheel.preciseX, sign * event.wheel.preciseY);
        }
        if (input_->TakeChanged()) layoutStale_ = true;
        break;
      }
      case SDL_KEYDOWN:
        // A true answer from Key is the request to switch full screen, which is carried out here
        // because the window belongs to this class.
        if (input_->Key(layout(), event.key)) window_->ToggleFullscreen();
        if (input_->TakeChanged()) layoutStale_ = true;
        break;
      case SDL_TEXTINPUT:
        input_->TypeText(event.text.text);
        break;
      default:
        break;
    }
  }
}

void WindowBackend::WaitForNextFrame() {
  // A paused game (the window has lost the focus) is drawn a few times a
  // second only, so that it keeps its picture without using the processor.
  const int rate = paused_ ? kPausedFrameRate : targetFrameRate_;
  if (rate <= 0) return;
  Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 period = frequency / static_cast<Uint64>(rate);
  Uint64 now = SDL_GetPerformanceCounter();
  // More than one period late, about 16.7 ms at 60 frames a second, the schedule restarts from now
  // instead of rushing out the missed frames.
  if (nextFrame_ == 0 || now > nextFrame_ + period) nextFrame_ = now;
  // Sleeping, never spinning: a frame a millisecond late is not seen, a
  // spinning core is (battery, fans).
  if (now < nextFrame_) SDL_Delay(static_cast<Uint32>((nextFrame_ - now) * 1000 / frequency));
  // Stepping from the planned time, not from the moment of waking, keeps small oversleeps from
  // adding up.
  nextFrame_ += period;
}

bool WindowBackend::Tap(const SceneObject& object) {
  if (!engine_) return false;
  std::optional<Vec2> at = layout().PressPoint(object);
  if (!at) return false;
  TapAt(at->x, at->y);
  return true;
}

void WindowBackend::TapAt(float referenceX, float referenceY) {
  Viewport vp = window_->viewport();
  // The reverse of the conversion Pointer makes: with an output of 1920x1080 and a window of
  // 960x540, the reference point 960, 540 is pixel 960, 540 and ends as 480, 270 in window units.
  FRect pixel = vp.ToPixels({referenceX, referenceY, 0.0f, 0.0f});
  int ww = 0;
  int wh = 0;
  SDL_GetWindowSize(window_->window(), &ww, &wh);
  // Mouse events count in window units, which a high-DPI screen packs more pixels into.
  int x = static_cast<int>(pixel.x * ww / vp.outputWidth());
  int y = static_cast<int>(pixel.y * wh / vp.outputHeight());
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    // Zeroed fields leave button.which at 0, which is not SDL_TOUCH_MOUSEID, so PumpEvents takes
    // the event as a mouse's.
    SDL_Event event{};
    event.type = type;
    event.button.windowID = SDL_GetWindowID(window_->window());
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
  }
  // Both events are handled before this returns, along with whatever else was waiting in the
  // queue.
  PumpEvents();
}

void WindowBackend::PressKey(SDL_Keycode key, Uint16 modifiers) {
  // PumpEvents acts on the key-down alone. No SDL_TEXTINPUT is pushed with it, so the text path
  // through TypeText is not exercised by these two events.
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event event{};
    event.type = type;
    event.key.windowID = SDL_GetWindowID(window_->window());
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
  }
  PumpEvents();
}

}  // namespace zark::engine::sdl
