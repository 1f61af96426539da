#pragma once

#include <string>
#include <vector>

namespace zark {

// The first language of a new player: the first two letters of the device
// language's English name, lower-cased ("Russian" -> "ru"), when that code is
// offered; otherwise English, and the player is asked to pick one.
struct LanguageChoice {
  std::string deviceCode;  // the two letters taken from the device language
  std::string chosen;
  bool askPlayer = false;
};
LanguageChoice ChooseFirstLanguage(const std::string& englishLanguageName, const std::vector<std::string>& offered);

}  // namespace zark
