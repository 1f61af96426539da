/*
 * Checks, once per language, that the reward captions on the "OpenWay" panel fit their boxes. The
 * started game gets the language through its preferences and reloads it, and only then is the
 * panel opened and each caption measured against its own rectangle.
 */
#include <gtest/gtest.h>

#include "game/localisation/LanguagesManager1.h"
#include "game/startup/Controller.h"
#include "window/WindowGame.h"

namespace zark {
namespace {

class TrophyRoadWindow : public ::testing::TestWithParam<std::string> {};

// Every reward caption of the road stays inside its card, in each language.
TEST_P(TrophyRoadWindow, EveryRewardCaptionFitsItsCard) {
  testing::WindowGame game;
  game.Start();
  game.engine().preferences.SetString(LanguagesManager1::kLanguageKey, GetParam());
  game.session().game().controller().LoadLanguage();
  game.panels().ChangePanel("OpenWay");
  const engine::SceneObject& cards = *game.panels().WayContent;
  // An empty road would skip the loop and let the test pass without measuring a caption.
  ASSERT_GT(cards.childCount(), 0u);
  for (const auto& card : cards.children()) {
    const engine::SceneObject& caption = *card->FindChild("Reward");
    ASSERT_TRUE(caption.text);
    const SDL_Point size = game.window().texts()->Measure(*caption.text, 1.0f, caption.rect.size.x, 1.0f);
    EXPECT_LE(size.x, caption.rect.size.x) << caption.Path() << " \"" << caption.text->text << "\" is too wide";
    EXPECT_LE(size.y, caption.rect.size.y) << caption.Path() << " \"" << caption.text->text << "\" is too tall";
  }
}

// The language code doubles as the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Languages, TrophyRoadWindow, ::testing::Values("en", "ru", "fr"),
                         [](const ::testing::TestParamInfo<std::string>& language) { return language.param; });

}  // namespace
}  // namespace zark
