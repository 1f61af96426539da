/*
 * Cuts a language name down to a two-letter code and looks it up among the offered ones, with "en"
 * as the fallback.
 */
#include "game/startup/LanguageChoice.h"

#include <algorithm>
#include <cctype>

namespace zark {

LanguageChoice ChooseFirstLanguage(const std::string& englishLanguageName, const std::vector<std::string>& offered) {
  LanguageChoice choice;
  std::string lower = englishLanguageName;
  // std::tolower needs a non-negative value, hence the unsigned char.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  choice.deviceCode = lower.substr(0, 2);
  if (std::find(offered.begin(), offered.end(), choice.deviceCode) != offered.end()) {
    choice.chosen = choice.deviceCode;
  } else {
    choice.chosen = "en";
    choice.askPlayer = true;
  }
  return choice;
}

}  // namespace zark
