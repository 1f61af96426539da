#include "engine/sdl/Window.h"

#include <SDL2/SDL_opengl.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/sdl/RendererChoice.h"

namespace zark::engine::sdl {

namespace {

// The GL_RENDERER of the GL context current now; empty without one.
std::string CurrentGlRenderer() {
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!SDL_GL_GetCurrentContext() || !getString) return {};
  const GLubyte* name = getString(GL_RENDERER);
  return name ? reinterpret_cast<const char*>(name) : "";
}

std::string AskedRenderer() {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return asked ? asked : "";
}

// Whether the machine shows a graphics card's device: a DRM node, or the
// device of NVIDIA's own driver. Elsewhere than Linux, assumed.
bool GraphicsDevicePresent() {
#ifdef __linux__
  std::error_code error;
  if (!std::filesystem::is_empty("/dev/dri", error) && !error) return true;
  return std::filesystem::exists("/dev/nvidia0", error);
#else
  return true;
#endif
}

RendererFacts FactsOf(SDL_Renderer* renderer) {
  RendererFacts facts;
  facts.asked = AskedRenderer();
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return facts;
  facts.name = info.name ? info.name : "";
  facts.accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
  if (facts.name.starts_with("opengl")) facts.glRenderer = CurrentGlRenderer();
  return facts;
}

std::string Describe(const RendererFacts& facts) {
  std::string text = facts.name.empty() ? "an unknown renderer" : facts.name;
  if (!facts.glRenderer.empty()) text += " on " + facts.glRenderer;
  if (!facts.asked.empty()) text += " (SDL_RENDER_DRIVER=" + facts.asked + ")";
  return text;
}

// The renderer for `window`: on the graphics card when there is one worth
// drawing with, else SDL's own software renderer; `note` says which and why.
SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync, std::string& note) {
  if (!TriesAcceleratedRenderer(AskedRenderer(), GraphicsDevicePresent())) {
    note = "software (no graphics device)";
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  if (!renderer) {
    note = std::string("software (") + SDL_GetError() + ")";
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  RendererFacts made = FactsOf(renderer);
  note = Describe(made);
  if (!WantsSoftwareRenderer(made)) return renderer;
  SDL_DestroyRenderer(renderer);
  note = "software, in place of " + note;
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Whether the system can make `window` full screen: under X11 only a window
// manager does it, and only one that says it can. Without one the window
// would keep its size while SDL reports the screen's.
bool SystemMakesFullscreen(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
  const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
  if (supported == None || fullscreen == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  constexpr long kMostAtoms = 4096;
  if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, kMostAtoms, False, XA_ATOM, &type, &format,
                         &count, &left, &data) != Success) {
    return false;
  }
  bool found = false;
  if (data && type == XA_ATOM && format == 32) {
    const Atom* atoms = reinterpret_cast<const Atom*>(data);
    found = std::find(atoms, atoms + count, fullscreen) != atoms + count;
  }
  if (data) XFree(data);
  return found;
}

}  // namespace

std::optional<std::string> Window::Open(const WindowOptions& options, std::unique_ptr<Window>& out) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  // Touches arrive as touches; a mouse stays a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return std::string("no video: ") + SDL_GetError();
  // The software renderer's frame stays a plain surface instead of going
  // through OpenGL, which would load a whole GL driver for it: nothing shows
  // a window drawn in memory, and X11 takes the frame by shared memory at
  // less cost than a GL that rasterises on the processor.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "x11")) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  std::unique_ptr<Window> window(new Window());
  // A window drawn in memory has no desktop to fit: it takes the size asked for.
  const std::vector<ScreenArea> usable = OnADisplay() ? UsableAreas() : std::vector<ScreenArea>{};
  std::optional<WindowPlace> remembered = options.placeFile.empty() ? std::nullopt : ReadWindowPlace(options.placeFile);
  WindowPlace place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height, false};
  if (options.exactSize) {
    place.fullscreen = remembered && remembered->fullscreen;
    if (!usable.empty()) {
      const ScreenArea& area = usable.front();
      place = OnScreen(
          {area.x + (area.w - place.w) / 2, area.y + (area.h - place.h) / 2, place.w, place.h, place.fullscreen},
          usable);
    }
  } else if (remembered) {
    place = OnScreen(*remembered, usable);
  } else if (!usable.empty()) {
    place = FirstPlace(usable.front(), options.width, options.height);
  }
  if (options.fullscreen) place.fullscreen = *options.fullscreen;
  window->placeFile_ = options.placeFile;
  window->window_ = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
  if (!window->window_) return std::string("cannot open the window: ") + SDL_GetError();
  if (place.fullscreen) window->ToggleFullscreen();
  SDL_SetWindowMinimumSize(window->window_, 480, 270);
  window->renderer_ = CreateRenderer(window->window_, options.vsync, window->rendererNote_);
  if (!window->renderer_) return std::string("cannot draw in the window: ") + SDL_GetError();
  out = std::move(window);
  return std::nullopt;
}

Window::~Window() {
  if (window_ && !placeFile_.empty()) WriteWindowPlace(placeFile_, place());
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Viewport Window::viewport() const {
  int pw = 0;
  int ph = 0;
  int ww = 0;
  int wh = 0;
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  SDL_GetWindowSize(window_, &ww, &wh);
  return Viewport(pw, ph, ww, wh);
}

bool Window::fullscreen() const {
  return covering_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::ToggleFullscreen() {
  if (covering_) {
    // Back to the place it had, with its frame.
    covering_ = false;
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    return;
  }
  if (fullscreen()) {
    SDL_SetWindowFullscreen(window_, 0);
    return;
  }
  windowed_ = place();
  if (SystemMakesFullscreen(window_)) {
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  // Nobody to ask: the window covers its display itself, and its size is
  // the real one the layout follows.
  SDL_Rect display;
  if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &display) != 0) return;
  covering_ = true;
  SDL_SetWindowBordered(window_, SDL_FALSE);
  SDL_SetWindowPosition(window_, display.x, display.y);
  SDL_SetWindowSize(window_, display.w, display.h);
}

WindowPlace Window::place() const {
  if (fullscreen()) {
    WindowPlace back = windowed_;
    back.fullscreen = true;
    return back;
  }
  WindowPlace now;
  SDL_GetWindowPosition(window_, &now.x, &now.y);
  SDL_GetWindowSize(window_, &now.w, &now.h);
  return now;
}

std::vector<ScreenArea> Window::UsableAreas() {
  std::vector<ScreenArea> areas;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) areas.push_back({r.x, r.y, r.w, r.h});
  }
  return areas;
}

bool Window::OnADisplay() {
  const std::string driver = DriverName();
  return driver != "offscreen" && driver != "dummy";
}

std::string Window::DriverName() {
  const char* name = SDL_GetCurrentVideoDriver();
  return name ? name : "";
}

}  // namespace zark::engine::sdl
