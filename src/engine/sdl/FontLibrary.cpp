#include "engine/sdl/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace zark::engine::sdl {

namespace {

constexpr const char* kFace = "DejaVu Sans:style=Bold";
constexpr const char* kDebianPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

std::string FontconfigMatch() {
  std::string found;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return found;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFace));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcChar8* file = nullptr;
  FcChar8* family = nullptr;
  // fontconfig always offers some face; only the one we asked for will do.
  if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
      std::string(reinterpret_cast<char*>(family)) == "DejaVu Sans") {
    found = reinterpret_cast<char*>(file);
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return found;
}

}  // namespace

std::string FontLibrary::Locate(const std::string& fontPathSetting, Log& log) {
  if (!fontPathSetting.empty()) {
    if (FileExists(fontPathSetting)) return fontPathSetting;
    log.Write("Fonts: the fontPath setting names no file; using the DejaVu face");
  }
  std::string matched = FontconfigMatch();
  if (!matched.empty() && FileExists(matched)) return matched;
  if (FileExists(kDebianPath)) return kDebianPath;
  log.Write("Fonts: no DejaVu Sans Bold found (install fonts-dejavu-core or set fontPath); text is not drawn");
  return {};
}

FontLibrary::FontLibrary(const std::string& fontPathSetting, Log& log)
    : path_(Locate(fontPathSetting, log)), log_(log) {
  // TTF_Init counts its callers, so every library pairs it with a TTF_Quit.
  if (TTF_Init() != 0) {
    log_.Write(std::string("Fonts: cannot start the font renderer: ") + TTF_GetError());
    path_.clear();
    return;
  }
  started_ = true;
}

FontLibrary::~FontLibrary() {
  for (auto& [size, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  if (started_) TTF_Quit();
}

TTF_Font* FontLibrary::AtSize(int pixels, int outline) {
  if (path_.empty()) return nullptr;
  pixels = std::clamp(pixels, 4, 512);
  outline = std::clamp(outline, 0, 32);
  auto it = fonts_.find({pixels, outline});
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(path_.c_str(), pixels);
  if (!font && !reportedFailure_) {
    reportedFailure_ = true;
    log_.Write("Fonts: cannot open " + path_ + ": " + TTF_GetError());
  }
  if (font) {
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontOutline(font, outline);
  }
  fonts_[{pixels, outline}] = font;
  return font;
}

}  // namespace zark::engine::sdl
