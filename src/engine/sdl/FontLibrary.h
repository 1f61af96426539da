#pragma once

#include <SDL2/SDL_ttf.h>

#include <map>
#include <utility>
#include <string>

namespace zark::engine {
class Log;
}

namespace zark::engine::sdl {

// The game's typeface at every pixel size it is asked for. The face is the
// bold DejaVu Sans of the Debian font package, found through fontconfig at
// run time, unless a "fontPath" setting names another file.
class FontLibrary {
 public:
  FontLibrary(const std::string& fontPathSetting, Log& log);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  bool available() const { return !path_.empty(); }
  const std::string& path() const { return path_; }
  // The face at `pixels` (clamped to a sane range), its glyphs grown by an
  // `outline` of that many pixels; nullptr when no face could be opened.
  TTF_Font* AtSize(int pixels, int outline = 0);

  // Where the face is: the setting when it names a readable file, else the
  // fontconfig match for the DejaVu face, else its usual Debian path;
  // empty when there is none.
  static std::string Locate(const std::string& fontPathSetting, Log& log);

 private:
  std::string path_;
  Log& log_;
  std::map<std::pair<int, int>, TTF_Font*> fonts_;
  bool started_ = false;
  bool reportedFailure_ = false;
};

}  // namespace zark::engine::sdl
