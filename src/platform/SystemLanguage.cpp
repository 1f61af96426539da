/*
 * Turns a locale string into its language's English name with ICU, after asking SDL and then the
 * environment for one.
 */
#include "platform/SystemLanguage.h"

#include <SDL2/SDL_locale.h>
#include <SDL2/SDL_stdinc.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cstdlib>

namespace zark::platform {

std::string EnglishLanguageName(const std::string& locale) {
  // "ru_RU.UTF-8@euro" -> "ru_RU"; "C" and "POSIX" name no language.
  std::string code = locale.substr(0, locale.find_first_of(".@:"));
  // A first variable set to "C" therefore ends the search with "Unknown"; later variables are not
  // tried.
  if (code.empty() || code == "C" || code == "POSIX") return "Unknown";
  icu::Locale parsed(code.c_str());
  icu::UnicodeString name;
  parsed.getDisplayLanguage(icu::Locale::getEnglish(), name);
  std::string out;
  name.toUTF8String(out);
  // ICU hands back the bare code when it has no name for it, so an echo of the code counts as
  // unknown.
  if (out.empty() || out == parsed.getLanguage()) return "Unknown";
  return out;
}

std::string SystemLanguageName() {
  // SDL returns one allocation that the caller frees, so the language is copied out before
  // SDL_free.
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    std::string language = locales[0].language ? locales[0].language : "";
    SDL_free(locales);
    if (!language.empty()) return EnglishLanguageName(language);
  }
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return EnglishLanguageName(value);
  }
  return "Unknown";
}

}  // namespace zark::platform
