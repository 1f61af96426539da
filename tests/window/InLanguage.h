#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/localisation/LanguagesManager1.h"
#include "game/startup/Controller.h"
#include "window/WindowGame.h"

namespace zark::testing {

struct LanguageCase {
  std::string name;  // the language code
};

// The window game started in the language of the test's parameter.
class InLanguage : public ::testing::TestWithParam<LanguageCase> {
 protected:
  void SetUp() override {
    game_.Start();
    game_.engine().preferences.SetString(LanguagesManager1::kLanguageKey, GetParam().name);
    controller().LoadLanguage();
    ASSERT_EQ(controller().languagesManager->loadedLanguage, GetParam().name);
  }
  Controller& controller() { return game_.session().game().controller(); }

  WindowGame game_;
};

}  // namespace zark::testing
