/*
 * Checks the English language name that SystemLanguageName reads from the process's locale
 * variables. The fixture saves and clears those variables before a test and restores them
 * afterwards, so a test sees just what it sets itself. The parameterised suite sets one variable
 * per case, while the last test sets none and expects "Unknown".
 */
#include "platform/SystemLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include "support/CaseName.h"

namespace zark::platform {
namespace {

// The locale variables of the environment, set for one test and put back.
class LocaleEnvironment : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // nullopt records a variable that was not set, which differs from one set to an empty
      // string; TearDown needs the difference to choose between setenv and unsetenv.
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  void TearDown() override {
    // saved_ runs parallel to kNames: entry i holds the earlier value of kNames[i].
    for (size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i]) {
        setenv(kNames[i], saved_[i]->c_str(), 1);
      } else {
        unsetenv(kNames[i]);
      }
    }
  }
  static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::optional<std::string>> saved_;
};

struct LocaleCase {
  const char* variable;
  const char* value;
  const char* english;
};

class SystemLanguageOfLocale : public LocaleEnvironment, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(SystemLanguageOfLocale, IsTheEnglishNameOfThePreferredLanguage) {
  setenv(GetParam().variable, GetParam().value, 1);
  EXPECT_EQ(SystemLanguageName(), GetParam().english) << GetParam().variable << "=" << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Locales, SystemLanguageOfLocale,
    ::testing::Values(LocaleCase{"LANG", "ru_RU.UTF-8", "Russian"}, LocaleCase{"LANG", "fr_FR.UTF-8", "French"},
                      LocaleCase{"LC_ALL", "de_DE@euro", "German"}, LocaleCase{"LANGUAGE", "it:en", "Italian"},
                      LocaleCase{"LANG", "C", "Unknown"}),
    [](const auto& tested) {
      // Variable and value together make the test name, so LANG with ru_RU.UTF-8 becomes
      // LANG_ru_RU_UTF_8.
      return zark::testing::TestName(std::string(tested.param.variable) + "=" + tested.param.value);
    });

TEST_F(LocaleEnvironment, NoLocaleAtAllIsUnknown) { EXPECT_EQ(SystemLanguageName(), "Unknown"); }

}  // namespace
}  // namespace zark::platform
