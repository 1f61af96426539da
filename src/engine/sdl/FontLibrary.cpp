#include "engine/sdl/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace zark::engine::sdl {

namespace {

constexpr const char* kFace = "DejaVu Sans:style=Bold";
constexpr const char* kDebianPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// The file of fontconfig's best match for `pattern`, which it takes over;
// empty when `fits` refuses the match: fontconfig always offers some face,
// and only the caller knows which will do.
template <class Fits>
std::string FontconfigFile(FcConfig* config, FcPattern* pattern, Fits fits) {
  std::string found;
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcChar8* file = nullptr;
  if (match && fits(match) && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    found = reinterpret_cast<char*>(file);
  }
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return found;
}

// The file of the face we ask for by name; empty when it is not installed.
std::string FontconfigMatch() {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return {};
  std::string found =
      FontconfigFile(config, FcNameParse(reinterpret_cast<const FcChar8*>(kFace)), [](FcPattern* match) {
        FcChar8* family = nullptr;
        return FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
               std::string(reinterpret_cast<char*>(family)) == "DejaVu Sans";
      });
  FcConfigDestroy(config);
  return found;
}

// The file of a face that fontconfig says has `codePoint`; empty when none.
std::string FontconfigFaceWith(FcConfig* config, char32_t codePoint) {
  if (!config) return {};
  FcPattern* pattern = FcPatternCreate();
  FcCharSet* wanted = FcCharSetCreate();
  FcCharSetAddChar(wanted, codePoint);
  FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
  FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
  // The best match may still lack it; a face that has it is wanted.
  std::string found = FontconfigFile(config, pattern, [codePoint](FcPattern* match) {
    FcCharSet* has = nullptr;
    return FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetHasChar(has, codePoint);
  });
  FcCharSetDestroy(wanted);
  return found;
}

// The size the chain's faces are probed at.
constexpr int kProbePixels = 24;

}  // namespace

std::string FontLibrary::Locate(const std::string& fontPathSetting, Log& log) {
  if (!fontPathSetting.empty()) {
    if (FileExists(fontPathSetting)) return fontPathSetting;
    log.Write("Fonts: the fontPath setting names no file; using the DejaVu face");
  }
  // The usual path first: fontconfig reads every installed font to answer,
  // which on a first start with a large font set and no cache yet holds the
  // window back for seconds.
  if (FileExists(kDebianPath)) return kDebianPath;
  std::string matched = FontconfigMatch();
  if (!matched.empty() && FileExists(matched)) return matched;
  log.Warn("Fonts: no DejaVu Sans Bold found (install fonts-dejavu-core or set fontPath); text is not drawn");
  return {};
}

FontLibrary::FontLibrary(const std::string& fontPathSetting, Log& log)
    : path_(Locate(fontPathSetting, log)), log_(log) {
  // TTF_Init counts its callers, so every library pairs it with a TTF_Quit.
  if (TTF_Init() != 0) {
    log_.Warn(std::string("Fonts: cannot start the font renderer: ") + TTF_GetError());
    path_.clear();
    return;
  }
  started_ = true;
  if (!path_.empty()) faces_.push_back(path_);
}

FontLibrary::~FontLibrary() {
  for (auto& [size, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  if (started_) TTF_Quit();
  if (fallbackConfig_) FcConfigDestroy(fallbackConfig_);
}

TTF_Font* FontLibrary::AtSize(int pixels, int outline, int face) {
  if (face < 0 || face >= static_cast<int>(faces_.size())) return nullptr;
  pixels = std::clamp(pixels, 4, 512);
  outline = std::clamp(outline, 0, 32);
  auto it = fonts_.find({face, pixels, outline});
  if (it != fonts_.end()) return it->second;
  const std::string& path = faces_[static_cast<size_t>(face)];
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixels);
  if (!font && !reportedFailure_) {
    reportedFailure_ = true;
    log_.Write("Fonts: cannot open " + path + ": " + TTF_GetError());
  }
  if (font) {
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontOutline(font, outline);
  }
  fonts_[{face, pixels, outline}] = font;
  return font;
}

bool FontLibrary::Provides(int face, char32_t codePoint) {
  TTF_Font* font = AtSize(kProbePixels, 0, face);
  return font && TTF_GlyphIsProvided32(font, codePoint);
}

int FontLibrary::FaceFor(char32_t codePoint) {
  if (faces_.empty() || codePoint < 0x80 || Provides(0, codePoint)) return 0;
  auto known = faceOf_.find(codePoint);
  if (known != faceOf_.end()) return known->second;
  int face = FallbackFor(codePoint);
  faceOf_[codePoint] = face;
  return face;
}

int FontLibrary::FallbackFor(char32_t codePoint) {
  for (int face = 1; face < static_cast<int>(faces_.size()); ++face) {
    if (Provides(face, codePoint)) return face;
  }
  // Fontconfig reads its font list once, the first time a character is missing.
  if (!fallbackConfig_) fallbackConfig_ = FcInitLoadConfigAndFonts();
  std::string file = FontconfigFaceWith(fallbackConfig_, codePoint);
  if (file.empty() || std::find(faces_.begin(), faces_.end(), file) != faces_.end()) return 0;
  faces_.push_back(file);
  int face = static_cast<int>(faces_.size()) - 1;
  if (Provides(face, codePoint)) return face;
  return 0;
}

float FontLibrary::Scale(int face, int pixels) {
  if (face <= 0) return 1.0f;
  auto known = fixedSize_.find(face);
  if (known == fixedSize_.end()) {
    // An outline face grows with the size asked; pictures keep their own.
    TTF_Font* small = AtSize(kProbePixels, 0, face);
    TTF_Font* large = AtSize(2 * kProbePixels, 0, face);
    known = fixedSize_.emplace(face, small && large && TTF_FontHeight(small) == TTF_FontHeight(large)).first;
  }
  TTF_Font* drawn = known->second ? AtSize(pixels, 0, face) : nullptr;
  TTF_Font* wanted = drawn ? AtSize(pixels, 0, 0) : nullptr;
  if (!wanted || TTF_FontHeight(drawn) <= 0) return 1.0f;
  return static_cast<float>(TTF_FontHeight(wanted)) / TTF_FontHeight(drawn);
}

}  // namespace zark::engine::sdl
