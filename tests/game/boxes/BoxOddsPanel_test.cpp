/*
 * Opens the odds panel in a started game and compares its rows with figures worked out directly
 * from the same record. Clicks or a direct ShowOdds call fill the panel, and the tests read the
 * visible rows back as label and value pairs. They also check that looking changes nothing in the
 * record, that the rows follow the collection, and that an unknown box kind leaves the panel
 * closed.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "game/boxes/BoxOdds.h"
#include "game/boxes/BoxOddsPanel.h"
#include "game/boxes/CaseDropManager.h"
#include "game/boxes/CollectionForecast.h"
#include "game/localisation/TextKeys.h"
#include "game/startup/Controller.h"
#include "support/TestGame.h"

namespace zark {
namespace {

// The game must be started before the panel is fetched from its scene.
class OddsPanelTest : public ::testing::Test {
 protected:
  OddsPanelTest() {
    game.Start();
    panel = game.engine().scene.Get<BoxOddsPanel>();
  }
  // Inactive rows are skipped, so only what the player sees counts. The texts are copied, which
  // lets a test keep one reading and compare it with a later one.
  std::vector<std::pair<std::string, std::string>> ShownRows() {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& row : panel->Rows->children()) {
      if (row->activeSelf()) rows.emplace_back(row->GetChild(0)->text->text, row->GetChild(1)->text->text);
    }
    return rows;
  }

  // Declared before the game, which uses its path, so the directory is also destroyed after it.
  testing::TempDir dir;
  testing::TestGame game{dir.path()};
  BoxOddsPanel* panel = nullptr;
};

TEST_F(OddsPanelTest, TheInfoButtonOfABoxShowsItsOddsBeforeAnythingIsBought) {
  // Half the collection earned keeps the forecast's chain small.
  auto& characters = game.record().characterDB_;
  for (size_t p = 0; p < characters.size(); p += 2) characters[p].earned = true;
  // A full copy, so a change to any compared field of the record is noticed, not just a spent
  // price.
  const PlayerData before = game.record();
  game.engine().scene.Click(*game.engine().scene.Find("Canvas/MainPanel/Boxes/MegaBox/Odds"));
  EXPECT_TRUE(panel->OddsPanel->activeSelf());
  EXPECT_EQ(game.record(), before) << "looking at the odds buys nothing";
  EXPECT_FALSE(game.engine().scene.Get<CaseDropManager>()->DropCasePanel->activeSelf());

  const Controller& c = game.game().controller();
  BoxOdds odds = ComputeBoxOdds(BoxType::MegaBox, game.record(), c);
  auto rows = ShownRows();
  ASSERT_FALSE(rows.empty());
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[1].first, c.charactersRarity[1]) << "after the slot heading";
  // The odds are fractions and the panel shows percentages: 0.0125 would read "1.2500 %".
  EXPECT_EQ(rows[1].second, fmt::format("{:.4f} %", 100 * odds.roll.character[1]));
  Controller& texts = game.game().controller();
  // Finds a row by its translated label, wherever it stands. A missing row gives a text that
  // matches no figure, so the comparison fails with a readable message.
  auto valueOf = [&](ScreenText label) {
    const std::string text = texts.Text(KeyOf(label));
    auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.first == text; });
    return row == rows.end() ? std::string("(no row)") : row->second;
  };
  EXPECT_EQ(valueOf(ScreenText::OddsExpectedItems), fmt::format("{:.2f}", odds.expectedItems));
  // The forecast follows the box's figures, for the same collection.
  const CollectionForecast forecast = ForecastCollection(BoxType::MegaBox, ForecastStartOf(game.record(), c));
  // The averages are rounded to whole numbers for display; the median and ninetieth figures are
  // printed as they are.
  EXPECT_EQ(valueOf(ScreenText::OddsForecastExpected), fmt::format("{:.0f}", forecast.expectedBoxes));
  EXPECT_EQ(valueOf(ScreenText::OddsForecastHalf), fmt::format("{}", forecast.medianBoxes));
  EXPECT_EQ(valueOf(ScreenText::OddsForecastNinety), fmt::format("{}", forecast.ninetiethBoxes));
  EXPECT_EQ(valueOf(ScreenText::OddsForecastGems), fmt::format("{:.0f}", forecast.expectedGems));

  game.engine().scene.Click(*game.engine().scene.Find("Canvas/OddsPanel/Sheet/Close"));
  EXPECT_FALSE(panel->OddsPanel->activeSelf());
}

// Reads the rows for a new record, earns every character, and asks again for the same box while
// the panel is still open, so rows or a forecast kept from the first showing would fail.
TEST_F(OddsPanelTest, TheShopsBoxesShowTheirOddsTooAndTheyFollowTheCollection) {
  auto& scene = game.engine().scene;
  scene.Find("Canvas/ShopPanel")->SetActive(true);
  scene.Click(*scene.Find("Canvas/ShopPanel/Boxes/SmallBox/Odds"));
  auto fresh = ShownRows();
  for (auto& character : game.record().characterDB_) character.earned = true;
  panel->ShowOdds("small");
  auto everything = ShownRows();
  EXPECT_NE(fresh, everything);
  for (const auto& [label, value] : everything) {
    // Starts at 1, leaving the label of rarity 0 unchecked.
    for (int r = 1; r < 7; ++r) EXPECT_NE(label, game.game().controller().charactersRarity[r]) << "no character left to drop";
  }
  // The forecast follows the collection too, not the first one it showed.
  const std::string boxesLeft = game.game().controller().Text(KeyOf(ScreenText::OddsForecastExpected));
  auto row = std::find_if(everything.begin(), everything.end(), [&](const auto& r) { return r.first == boxesLeft; });
  ASSERT_NE(row, everything.end());
  // With no character locked, the forecast needs no boxes at all.
  EXPECT_EQ(row->second, "0");
}

// The kind is matched by its text, "small" being a known one; any refusal must name the text it
// was given.
TEST_F(OddsPanelTest, AnUnknownBoxKindIsLoggedAndShowsNothing) {
  panel->ShowOdds("giant");
  EXPECT_FALSE(panel->OddsPanel->activeSelf());
  EXPECT_TRUE(game.engine().log.Contains("ShowOdds: no box kind \"giant\""));
}

}  // namespace
}  // namespace zark
