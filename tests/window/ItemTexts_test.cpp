/*
 * Checks, in each of three languages, that the names and descriptions of all gadgets and star
 * powers in the character database fit the item chooser's two labels. The test walks groups,
 * characters and their items, and measures each text with the settings of the label that would
 * show it. The texts come from the controller, so the base fixture must have loaded the language
 * before the walk.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "game/startup/Controller.h"
#include "game/startup/ItemChooserParts.h"
#include "support/CaseName.h"
#include "window/InLanguage.h"

namespace zark {
namespace {

using parts::ItemChooser;

using testing::LanguageCase;

class ItemTexts : public testing::InLanguage {
 protected:
  // The size `text` takes in `label` at the reference layout's size, where
  // its lines are broken (wrapped to the label's width, a word too wide
  // shrinking the label), against the label's own size.
  void ExpectFits(const engine::Part& part, const std::string& text, const std::string& what) {
    engine::SceneObject* label = ChildAt(game_.panels().ItemsContent.get(), part);
    // Ends this call only, before a missing label is read; the walk goes on with the next text.
    ASSERT_TRUE(label && label->text);
    // Works on a copy, so the label in the scene keeps its own text.
    engine::Text shown = *label->text;
    shown.text = text;
    SDL_Point size = game_.window().texts()->Measure(shown, 1.0f, label->rect.size.x, 1.0f);
    EXPECT_LE(size.x, label->rect.size.x) << what << " \"" << text << "\" is too wide";
    EXPECT_LE(size.y, label->rect.size.y) << what << " \"" << text << "\" is too tall";
  }
};

TEST_P(ItemTexts, EveryItemsNameAndDescriptionFitTheChoosersLabels) {
  ASSERT_EQ(controller().languagesManager->loadedLanguage, GetParam().name);
  for (const auto& group : controller().zarkersDatabase) {
    for (const auto& entry : group.zarkerInfo_) {
      for (const auto& g : entry.gadgets) {
        ExpectFits(ItemChooser::name, g.nameGadget, entry.dbName + " gadget name");
        ExpectFits(ItemChooser::description, g.descriptionGadget, entry.dbName + " gadget description");
      }
      for (const auto& s : entry.starPower) {
        ExpectFits(ItemChooser::name, s.nameStarPower, entry.dbName + " star-power name");
        ExpectFits(ItemChooser::description, s.descriptionStarPower, entry.dbName + " star-power description");
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ItemTexts,
                         ::testing::Values(LanguageCase{"en"}, LanguageCase{"ru"}, LanguageCase{"fr"}),
                         testing::CaseName{});

}  // namespace
}  // namespace zark
