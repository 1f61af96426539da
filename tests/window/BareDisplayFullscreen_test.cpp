#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/sdl/Window.h"

namespace zark {
namespace {

using engine::sdl::Window;

// An X server of its own with no window manager on it: Xvfb, on a display
// number it picks itself, so runs side by side do not collide.
class BareDisplay {
 public:
  BareDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    pollfd ready{fds[0], POLLIN, 0};
    char number[16] = {};
    if (pid_ > 0 && poll(&ready, 1, 10000) == 1 && read(fds[0], number, sizeof number - 1) > 0) {
      name_ = std::string(":") + std::to_string(std::atoi(number));
    }
    close(fds[0]);
  }
  ~BareDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  // Empty when Xvfb is not there or did not start.
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// Sets an environment variable for one scope.
class EnvFor {
 public:
  EnvFor(const char* key, const std::string& value) : key_(key) {
    if (const char* was = std::getenv(key)) was_ = was;
    setenv(key, value.c_str(), 1);
  }
  ~EnvFor() { was_ ? setenv(key_, was_->c_str(), 1) : unsetenv(key_); }

 private:
  const char* key_;
  std::optional<std::string> was_;
};

struct Size {
  int w = 0;
  int h = 0;
  friend bool operator==(const Size&, const Size&) = default;
};
void PrintTo(const Size& s, std::ostream* os) { *os << s.w << "x" << s.h; }

constexpr const char* kTitle = "Zark Box on a bare display";

// The size the X server gives the window, whatever SDL believes.
Size RealSize(const std::string& display) {
  const std::string command = "xwininfo -display " + display + " -name '" + kTitle + "' 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> out(popen(command.c_str(), "r"), pclose);
  Size size;
  char line[256];
  while (out && fgets(line, sizeof line, out.get())) {
    std::sscanf(line, " Width: %d", &size.w);
    std::sscanf(line, " Height: %d", &size.h);
  }
  return size;
}

// What the layout is drawn for: the renderer's output.
Size LaidOutSize(const Window& window) { return {window.viewport().outputWidth(), window.viewport().outputHeight()}; }

// Lets the X server and SDL catch up with a change of the window.
void Settle() {
  for (int i = 0; i < 30; ++i) {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Delay(10);
  }
}

// With no window manager, full screen (at the start, and with F11 after
// going back to the window) fills the screen for real, and the layout is
// drawn for the size the window really has.
TEST(FullScreenOnABareDisplay, FillsTheScreenAndTheLayoutFollows) {
  if (std::system("command -v xwininfo >/dev/null 2>&1") != 0) GTEST_SKIP() << "xwininfo is not installed";
  BareDisplay display;
  if (display.name().empty()) GTEST_SKIP() << "Xvfb is not installed or did not start";
  EnvFor x11("SDL_VIDEODRIVER", "x11");
  EnvFor on("DISPLAY", display.name());
  engine::sdl::WindowOptions options;
  options.title = kTitle;
  options.width = 800;
  options.height = 450;
  options.exactSize = true;
  options.fullscreen = true;
  options.vsync = false;
  std::unique_ptr<Window> window;
  ASSERT_EQ(Window::Open(options, window), std::nullopt);
  const Size screen{1280, 720};
  const Size windowed{800, 450};
  struct Step {
    const char* when;
    bool fullscreen;
    Size size;
  };
  for (const Step& step : {Step{"at the start", true, screen}, Step{"back in the window", false, windowed},
                           Step{"full screen again", true, screen}}) {
    Settle();
    EXPECT_EQ(window->fullscreen(), step.fullscreen) << step.when;
    EXPECT_EQ(RealSize(display.name()), step.size) << step.when;
    EXPECT_EQ(LaidOutSize(*window), step.size) << step.when;
    window->ToggleFullscreen();
  }
}

}  // namespace
}  // namespace zark
