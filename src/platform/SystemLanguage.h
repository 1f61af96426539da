#pragma once

#include <string>

namespace zark::platform {

// The English name of a locale's language ("ru_RU.UTF-8" -> "Russian");
// "Unknown" when there is none.
std::string EnglishLanguageName(const std::string& locale);

// The English name of the system's language: the first of the user's
// preferred locales as SDL reports them, else the environment (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG).
std::string SystemLanguageName();

}  // namespace zark::platform
