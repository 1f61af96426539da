#pragma once

#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

typedef struct _FcConfig FcConfig;

namespace zark::engine {
class Log;
}

namespace zark::engine::sdl {

// The game's typefaces at every pixel size they are asked for. The first
// face is the bold DejaVu Sans of the Debian font package (found through
// fontconfig where it is elsewhere), unless a "fontPath" setting names another file;
// a character it lacks (Chinese, an emoji) comes from the face fontconfig
// offers for it, added to the chain the first time it is needed.
class FontLibrary {
 public:
  FontLibrary(const std::string& fontPathSetting, Log& log);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  bool available() const { return !path_.empty(); }
  const std::string& path() const { return path_; }
  // Face `face` of the chain at `pixels` (clamped to a sane range), its
  // glyphs grown by an `outline` of that many pixels; nullptr when no face
  // could be opened. A face of fixed-size pictures (colour emoji) comes at
  // its own size: see Scale.
  TTF_Font* AtSize(int pixels, int outline = 0, int face = 0);
  // The face of the chain that draws `codePoint`: the first one that has
  // it, else one fontconfig finds for it; 0 when none has it.
  int FaceFor(char32_t codePoint);
  // What a run of face `face` drawn for `pixels` must be scaled by: 1 for
  // an outline face, below 1 for pictures drawn bigger than asked.
  float Scale(int face, int pixels);

  // Where the face is: the setting when it names a readable file, else the
  // DejaVu face at its usual Debian path, else fontconfig's match for it;
  // empty when there is none.
  static std::string Locate(const std::string& fontPathSetting, Log& log);

 private:
  bool Provides(int face, char32_t codePoint);
  int FallbackFor(char32_t codePoint);

  std::string path_;
  Log& log_;
  std::vector<std::string> faces_;                        // the chain's files; the first is path_
  std::map<std::tuple<int, int, int>, TTF_Font*> fonts_;  // by face, pixels, outline
  std::unordered_map<char32_t, int> faceOf_;
  std::unordered_map<int, bool> fixedSize_;  // by face: pictures of one size
  FcConfig* fallbackConfig_ = nullptr;       // read when a character is first missing
  bool started_ = false;
  bool reportedFailure_ = false;
};

}  // namespace zark::engine::sdl
