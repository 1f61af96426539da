/*
 * Checks, once for each of three languages, that the names, descriptions and captions shown about
 * characters fit the labels that show them. The test walks the character database, checks each
 * description on the way and gathers the other texts into lists, then measures each list against
 * one label. To measure, a copy of the label's text settings takes the string, the window's text
 * measurer lays it out, and the result is compared with the label's rect. The database and
 * captions are read through the controller, so the base fixture must have started the game and
 * loaded the language first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/characters/CharacterSource.h"
#include "game/characters/DescriptionCharacterManager.h"
#include "game/localisation/UpperCase.h"
#include "game/screens/PanelParts.h"
#include "game/startup/ItemChooserParts.h"
#include "support/CaseName.h"
#include "window/InLanguage.h"

namespace zark {
namespace {

using testing::LanguageCase;

// Every text the character sheet, the list cards, the skin cards and the item
// chooser's slots show, in the label that shows it, at the layout's own size.
class CharacterTexts : public testing::InLanguage {
 protected:
  DescriptionCharacterManager& sheet() { return *game_.panels().descriptionCharacterManager; }
  std::string Upper(const std::string& text) { return ToUpperCase(text, GetParam().name); }

  SDL_Point Measure(const engine::Text& text, float width) {
    return game_.window().texts()->Measure(text, 1.0f, width, 1.0f);
  }
  // Takes the text by value, so the caller's settings stay as they are. "Ag" has both a tall
  // letter and one that hangs below the line, and the huge width with no line limit keeps it on
  // one line.
  int LineHeight(engine::Text text) {
    text.text = "Ag";
    text.maxLines = 0;
    return Measure(text, 10000.0f).y;
  }

  // The text as its label lays it out (wrapped to its width, shrunk to its
  // lines when it has a limit) must fit the label; a single line may stand
  // out of a label a little lower than its font. A label that shrinks its
  // text to its lines may shrink it to 70%, not further, and never cuts it.
  void ExpectFits(engine::SceneObject* label, const std::string& text, const std::string& what) {
    // A missing label ends this call only; the test goes on to its next text.
    ASSERT_TRUE(label && label->text) << what;
    engine::Text shown = *label->text;
    shown.text = text;
    const engine::Vec2 box = label->rect.size;
    SDL_Point size = Measure(shown, box.x);
    EXPECT_LE(size.x, box.x) << what << " \"" << text << "\" is too wide";
    // The larger height is the limit: a label 30 high whose font needs 34 accepts one line of 34,
    // but two lines of about 68 fail.
    EXPECT_LE(size.y, std::max(static_cast<int>(box.y), LineHeight(shown)))
        << what << " \"" << text << "\" is too tall";
    if (shown.maxLines == 0) return;
    // Without the line limit the measurer is free to wrap, so the height tells how many lines the
    // text needs at 70%. With a limit of 2 and a font size of 40, it must fit in two lines at size
    // 28.
    engine::Text smallest = shown;
    smallest.maxLines = 0;
    smallest.fontSize *= 0.7f;
    EXPECT_LE(Measure(smallest, box.x).y, shown.maxLines * LineHeight(smallest))
        << what << " \"" << text << "\" is cut short even at 70%";
  }
  void ExpectFitsEach(engine::SceneObject* label, const std::vector<std::string>& texts, const std::string& what) {
    for (const std::string& text : texts) ExpectFits(label, text, what);
  }
};

TEST_P(CharacterTexts, FitTheirLabelsWhole) {
  std::vector<std::string> names, upperSupers, sources, skinNames;
  const auto text = [this](const std::string& key) { return controller().Text(key); };
  for (size_t g = 0; g < controller().zarkersDatabase.size(); ++g) {
    const auto& entries = controller().zarkersDatabase[g].zarkerInfo_;
    for (size_t e = 0; e < entries.size(); ++e) {
      names.push_back(entries[e].name);
      upperSupers.push_back(Upper(entries[e].nameSuper));
      sources.push_back(SourceText(SourceOf(controller(), static_cast<int>(g), static_cast<int>(e)), text));
      // Checked at once instead of gathered, so that a failure can name the character by its
      // dbName.
      ExpectFits(sheet().descriptionCharacterInGame, entries[e].description, entries[e].dbName + " description");
      for (const Skins& skin : entries[e].skins) skinNames.push_back(skin.name);
    }
  }
  std::vector<std::string> rarities, types;
  for (const auto& r : controller().charactersRarity) rarities.push_back(Upper(r));
  for (const auto& t : controller().charactersTypes) types.push_back(Upper(t));

  ExpectFitsEach(sheet().characterNameText, names, "sheet name");
  ExpectFitsEach(sheet().rarityText, rarities, "sheet rarity");
  ExpectFitsEach(sheet().characterTypeText, types, "sheet class");
  ExpectFitsEach(sheet().super, upperSupers, "sheet super");
  ExpectFits(sheet().strength->parent()->FindChild("Caption"), text("STRENGTH"), "sheet level caption");
  ExpectFits(sheet().gadget->FindChild("Caption"), text("PHRASES6"), "sheet gadget caption");
  ExpectFits(sheet().sp->FindChild("Caption"), text("PHRASES7"), "sheet star-power caption");
  engine::SceneObject* stats = sheet().attackVal->parent();
  // The first element fixes the list's type as a pair of C strings, which lets the two after it be
  // plain braces.
  for (auto [caption, key] : {std::pair{"AttackCaption", "UI_STAT_ATTACK"},
                              {"DefenceCaption", "UI_STAT_DEFENCE"},
                              {"PracticeCaption", "UI_STAT_PRACTICE"}}) {
    ExpectFits(stats->FindChild(caption), text(key), caption);
  }

  using Card = parts::CharacterCard;
  engine::SceneObject* card = game_.panels().characterCardTemplate;
  ExpectFitsEach(ChildAt(card, Card::name), names, "card name");
  ExpectFits(ChildAt(card, Card::levelCaption), text("STRENGTH"), "card level caption");
  ExpectFitsEach(ChildAt(card, Card::sourceLabel), sources, "card source");

  // The first card in the scroll stands for the others, so the scroll must already hold one.
  ExpectFitsEach(ChildAt(game_.panels().skinsScroll->GetChild(0), parts::SkinCard::name), skinNames, "skin name");

  using parts::ItemChooser;
  engine::SceneObject* items = game_.panels().ItemsContent;
  ExpectFits(ChildAt(items, ItemChooser::gadgetSlot)->FindChild("Caption"), text("PHRASES6"), "chooser gadget caption");
  ExpectFits(ChildAt(items, ItemChooser::starPowerSlot)->FindChild("Caption"), text("PHRASES7"),
             "chooser star-power caption");
}

INSTANTIATE_TEST_SUITE_P(Languages, CharacterTexts,
                         ::testing::Values(LanguageCase{"en"}, LanguageCase{"ru"}, LanguageCase{"fr"}),
                         testing::CaseName{});

}  // namespace
}  // namespace zark
