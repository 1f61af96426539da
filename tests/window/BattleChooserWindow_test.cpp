/*
 * Opens the battle chooser in a real window and checks how it takes presses and how its parts fit.
 * The tap cases open the sub-choice of one entry, press a second place and then compare the
 * player's record with what is still shown. The other two tests measure the drawn map cards and
 * the translated names. Presses and card positions rely on the drawn layout, so Present comes
 * after each change that they depend on.
 */
#include <gtest/gtest.h>

#include "game/localisation/LanguagesManager1.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerData.h"
#include "support/CaseName.h"
#include "window/WindowGame.h"

namespace zark {
namespace {

using testing::WindowGame;

constexpr const char* kEntries = "Canvas/MinigamePanel/BattleTypesContent/";

struct ChooserTap {
  const char* name;
  const char* entry;  // under the chooser's entries, tapped where it is drawn
  bool reachable;     // the press lands on the entry itself
  int selected;       // the battle type afterwards; -1: as before
  // Whether the chooser itself is still open after the press; a choice closes it, a press on the
  // dimming layer does not.
  bool chooserShown;
};

class BattleChooserWindow : public ::testing::TestWithParam<ChooserTap> {
 protected:
  // The settings panel is closed before the chooser opens, and Present comes last so that the
  // first tap finds the chooser where it is drawn.
  void SetUp() override {
    game_.Start();
    game_.engine().Advance(0.5);
    game_.panels().ChangePanel("CloseSettingsPanel");
    game_.panels().ChangePanel("OpenChooseMinigame");
    game_.window().Present();
  }
  engine::SceneObject* Find(const std::string& path) { return game_.engine().scene.Find(path); }
  WindowGame game_;
};

TEST_P(BattleChooserWindow, TheOpenSubChoiceTakesPressesAboveTheDimmingLayer) {
  const ChooserTap& c = GetParam();
  // Read before any tap, for the case that must leave the battle type as it was.
  const int before = game_.session().game().record().selectedBattleType;
  ASSERT_TRUE(game_.window().Tap(*Find(std::string(kEntries) + "Survival/SHOWDOWN")));
  // The first tap brought up the sub-choice and the dimming layer; they must be drawn before the
  // second tap can meet them.
  game_.window().Present();
  ASSERT_TRUE(Find("Canvas/MinigamePanel/BG")->activeSelf());
  engine::SceneObject* entry = Find(std::string(kEntries) + c.entry);
  EXPECT_EQ(game_.window().Tap(*entry), c.reachable);
  // Tap has reported that something else covers the entry. Pressing the middle of its drawn
  // rectangle gives the press to whatever lies on top, as a player's finger would.
  if (!c.reachable) {
    const engine::sdl::DrawItem* item = game_.window().layout().Find(entry);
    ASSERT_NE(item, nullptr);
    game_.window().TapAt(item->rect.CenterX(), item->rect.CenterY());
  }
  EXPECT_EQ(game_.session().game().record().selectedBattleType, c.selected < 0 ? before : c.selected);
  // The dimming layer and the sub-choice go away in every case, whether or not a battle type was
  // chosen.
  EXPECT_FALSE(Find("Canvas/MinigamePanel/BG")->activeSelf());
  EXPECT_FALSE(Find(std::string(kEntries) + "Survival/SHOWDOWN/Choices/8")->activeSelf());
  EXPECT_EQ(game_.panels().MinigamePanel->activeSelf(), c.chooserShown);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, BattleChooserWindow,
    ::testing::Values(ChooserTap{"TheDuoEntryChooses", "Survival/SHOWDOWN/Choices/9", true, 9, false},
                      ChooserTap{"TheSoloEntryChooses", "Survival/SHOWDOWN/Choices/8", true, 8, false},
                      ChooserTap{"ADimmedTeamEntryOnlyClosesTheSubChoice", "Team/3", false, -1, true}),
    zark::testing::CaseName());

// At rest the strip of maps shows whole cards, the next one wholly past its edge.
TEST(BattleChooserStrip, ShowsWholeMapCards) {
  WindowGame game;
  game.Start();
  game.engine().Advance(0.5);
  game.panels().ChangePanel("CloseSettingsPanel");
  game.panels().ChangePanel("OpenChooseMinigame");
  game.window().Present();
  const auto& layout = game.window().layout();
  const engine::SceneObject& strip = *game.engine().scene.Find("Canvas/MinigamePanel/mapsScrollView");
  const engine::sdl::FRect area = layout.Find(&strip)->rect;
  const engine::SceneObject& cards = *strip.FindChild("Content");
  ASSERT_GT(cards.childCount(), 0u);
  size_t whole = 0;
  for (const auto& card : cards.children()) {
    const engine::sdl::FRect r = layout.Find(card.get())->rect;
    // Only the horizontal position counts. In a strip from 100 to 600, a card from 450 to 650 is
    // neither inside nor past the edge, so it is cut; one that starts at exactly 600 is past it.
    const bool inside = r.x >= area.x && r.x + r.w <= area.x + area.w;
    const bool past = r.x >= area.x + area.w || r.x + r.w <= area.x;
    EXPECT_TRUE(inside || past) << card->Path() << " is cut by the strip's edge";
    whole += inside;
  }
  // Without a minimum, a strip with all its cards beyond the edge would pass the loop above.
  EXPECT_GE(whole, 5u);
}

// Each battle type's name keeps inside its entry's card, in every language.
TEST(BattleChooserNames, FitTheirCardsInEveryLanguage) {
  WindowGame game;
  game.Start();
  const engine::SceneObject& entries = *game.engine().scene.Find("Canvas/MinigamePanel/BattleTypesContent/Team");
  ASSERT_GT(entries.childCount(), 0u);
  // A language added to the game has to be added here as well to be measured.
  for (const char* language : {"en", "ru", "fr"}) {
    // The preference must be set before LoadLanguage, which puts the names into that language.
    game.engine().preferences.SetString(LanguagesManager1::kLanguageKey, language);
    game.session().game().controller().LoadLanguage();
    for (const auto& entry : entries.children()) {
      const engine::SceneObject& name = *entry->FindChild("Name");
      // Measure is given the label's own width, and the height it returns has to fit the label.
      // This uses the scene's sizes, so the chooser need not be open or drawn.
      const SDL_Point size = game.window().texts()->Measure(*name.text, 1.0f, name.rect.size.x, 1.0f);
      EXPECT_LE(size.y, name.rect.size.y)
          << language << " " << name.Path() << " \"" << name.text->text << "\" is too tall";
      // The label's foot stays above the card's.
      EXPECT_LE(name.rect.size.y * 0.5f - name.rect.anchoredPosition.y, entry->rect.size.y * 0.5f - 4.0f)
          << name.Path();
    }
  }
}

}  // namespace
}  // namespace zark
