/*
 * Opens the box odds panel by button or by ShowOdds and compares the text of its rows with figures
 * worked out separately by ComputeBoxOdds and ForecastCollection. Both sides must use the same
 * record, so a test that changes the collection shows the panel again before reading it. The
 * fixture turns the active rows into label and value pairs, and the tests look values up by their
 * localised label. They cover a partly earned, a complete and a stranded collection, as well as an
 * unknown box kind.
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

class OddsPanelTest : public ::testing::Test {
 protected:
  OddsPanelTest() {
    // The game is started before the scene is asked for the panel. The pointer is borrowed from
    // the scene and must not outlive game.
    game.Start();
    panel = game.engine().scene.Get<BoxOddsPanel>();
  }
  // The rows shown, the first column and then the one beside it, or only `column`.
  std::vector<std::pair<std::string, std::string>> ShownRows(engine::SceneObject* column = nullptr) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (engine::SceneObject* shown : {panel->Rows.get(), panel->SideRows.get()}) {
      if (column && shown != column) continue;
      // Child 0 of a row holds the label and child 1 the value. Inactive rows are skipped, so only
      // what a player would see is compared.
      for (const auto& row : shown->children()) {
        if (row->activeSelf()) rows.emplace_back(row->GetChild(0)->text->text, row->GetChild(1)->text->text);
      }
    }
    return rows;
  }
  // Returns the first match, with Rows searched before SideRows; pass a column when a label could
  // stand in both. A missing row gives "(no row)", which keeps it apart from a row whose value is
  // empty.
  std::string ValueOf(const std::string& label, engine::SceneObject* column = nullptr) {
    const auto rows = ShownRows(column);
    auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.first == label; });
    return row == rows.end() ? std::string("(no row)") : row->second;
  }
  std::string Text(ScreenText text) { return game.game().controller().Text(KeyOf(text)); }

  // Declared before game, which is built from its path. Members are destroyed in reverse order, so
  // the directory also outlasts the game.
  testing::TempDir dir;
  testing::TestGame game{dir.path()};
  BoxOddsPanel* panel = nullptr;
};

TEST_F(OddsPanelTest, TheInfoButtonOfABoxShowsItsOddsBeforeAnythingIsBought) {
  // Half the collection earned keeps the forecast's chain small.
  auto& characters = game.record().characterDB_;
  for (size_t p = 0; p < characters.size(); p += 2) characters[p].earned = true;
  // A full copy taken after the setup above, so the comparison after the click catches a change to
  // any field that the record's equality covers.
  const PlayerData before = game.record();
  game.engine().scene.Click(*game.engine().scene.Find("Canvas/MainPanel/Boxes/MegaBox/Odds"));
  EXPECT_TRUE(panel->OddsPanel->activeSelf());
  EXPECT_EQ(game.record(), before) << "looking at the odds buys nothing";
  EXPECT_FALSE(game.engine().scene.Get<CaseDropManager>()->DropCasePanel->activeSelf());

  const Controller& c = game.game().controller();
  BoxOdds odds = ComputeBoxOdds(BoxType::MegaBox, game.record(), c);
  auto rows = ShownRows();
  ASSERT_FALSE(rows.empty());
  // Stops the test here, as rows[1] is read next.
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[1].first, c.charactersRarity[1]) << "after the slot heading";
  // The odds are fractions and the panel shows percentages with four decimals: 0.0123456 reads
  // "1.2346 %".
  EXPECT_EQ(rows[1].second, fmt::format("{:.4f} %", 100 * odds.roll.character[1]));
  Controller& texts = game.game().controller();
  // Searches the rows captured above, so each figure checked comes from the same showing of the
  // panel.
  auto valueOf = [&](ScreenText label) {
    const std::string text = texts.Text(KeyOf(label));
    auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.first == text; });
    return row == rows.end() ? std::string("(no row)") : row->second;
  };
  EXPECT_EQ(valueOf(ScreenText::OddsExpectedItems), fmt::format("{:.2f}", odds.expectedItems));
  // The forecast follows the box's figures, for the same collection.
  const CollectionForecast forecast = ForecastCollection(BoxType::MegaBox, ForecastStartOf(game.record(), c));
  EXPECT_EQ(valueOf(ScreenText::OddsForecastExpected), fmt::format("{:.0f}", forecast.expectedBoxes));
  EXPECT_EQ(valueOf(ScreenText::OddsForecastHalf), fmt::format("{}", forecast.medianBoxes));
  EXPECT_EQ(valueOf(ScreenText::OddsForecastNinety), fmt::format("{}", forecast.ninetiethBoxes));
  EXPECT_EQ(valueOf(ScreenText::OddsForecastGems), fmt::format("{:.0f}", forecast.expectedGems));

  game.engine().scene.Click(*game.engine().scene.Find("Canvas/OddsPanel/Sheet/Close"));
  EXPECT_FALSE(panel->OddsPanel->activeSelf());
}

TEST_F(OddsPanelTest, TheShopsBoxesShowTheirOddsTooAndTheyFollowTheCollection) {
  auto& scene = game.engine().scene;
  scene.Find("Canvas/ShopPanel")->SetActive(true);
  scene.Click(*scene.Find("Canvas/ShopPanel/Boxes/SmallBox/Odds"));
  auto fresh = ShownRows();
  for (auto& character : game.record().characterDB_) character.earned = true;
  // Called while the panel is still open from the click, so it has to replace the rows already
  // there.
  panel->ShowOdds("small");
  auto everything = ShownRows();
  EXPECT_NE(fresh, everything);
  for (const auto& [label, value] : everything) {
    // Starts at 1 because a box roll gives rarity 0 no chance.
    for (int r = 1; r < 7; ++r)
      EXPECT_NE(label, game.game().controller().charactersRarity[r]) << "no character left to drop";
  }
  // The forecast follows the collection too, not the first one it showed.
  const std::string boxesLeft = game.game().controller().Text(KeyOf(ScreenText::OddsForecastExpected));
  auto row = std::find_if(everything.begin(), everything.end(), [&](const auto& r) { return r.first == boxesLeft; });
  ASSERT_NE(row, everything.end());
  // With nobody left to unlock the row stays and reads "0"; it is not dropped as it is for a
  // collection that cannot be completed.
  EXPECT_EQ(row->second, "0");
}

// Whichever box is looked at, every kind is shown beside it with its slots
// and its chance of a new character: early on a mega box has a slot for
// each character who can take power points, so it is the poorer buy.
TEST_F(OddsPanelTest, EveryBoxKindShowsItsSlotsAndItsChanceOfANewCharacter) {
  const Controller& c = game.game().controller();
  // The number of slots in a mega box depends on how many characters can still take power points,
  // so the expected range is worked out from the current record.
  const int canTakePowerPoints = ForecastStartOf(game.record(), c).powerPoints;
  const std::pair<BoxType, ScreenText> kinds[] = {{BoxType::SmallBox, ScreenText::OddsCompareSmall},
                                                  {BoxType::BigBox, ScreenText::OddsCompareBig},
                                                  {BoxType::MegaBox, ScreenText::OddsCompareMega}};
  // The expected comparison rows do not depend on the kind being looked at, so both showings are
  // held to the same figures.
  for (const char* looked : {"small", "mega"}) {
    panel->ShowOdds(looked);
    for (const auto& [kind, text] : kinds) {
      const SlotRange slots = SlotsOf(kind, canTakePowerPoints);
      std::string label = Text(text);
      // The 7 is the length of "{slots}". If the text lacked that placeholder, find would return
      // npos and replace would throw. A range of 3 to 4 slots puts both numbers in the label,
      // joined by a dash.
      label.replace(label.find("{slots}"), 7, fmt::format("{}–{}", slots.fewest, slots.most));
      EXPECT_EQ(ValueOf(label),
                fmt::format("{:.4f} %", 100 * ComputeBoxOdds(kind, game.record(), c).atLeastOneCharacter))
          << looked << ": " << label;
    }
  }
  // One slot goes to coins. A big box's three or four slots therefore leave two or three rolls,
  // while a mega box for one character starts with a single roll and gains another only after a
  // special item.
  const auto chance = [&](BoxType kind) { return ComputeBoxOdds(kind, game.record(), c).atLeastOneCharacter; };
  EXPECT_LT(chance(BoxType::MegaBox), chance(BoxType::BigBox)) << "one character owned: the mega box has two slots";
}

// With every epic earned, the chromatic character left can no longer come
// from a box: the forecast says so, and what boxes still give.
TEST_F(OddsPanelTest, ACollectionThatCannotBeCompletedSaysSoAndWhatIsStillToBeHad) {
  const Controller& c = game.game().controller();
  auto& characters = game.record().characterDB_;
  // Everyone is earned first and one chromatic character is then locked again, which leaves it as
  // the only one missing and makes the out-of-reach count below 1.
  for (auto& character : characters) character.earned = true;
  auto chromatic = std::find_if(characters.begin(), characters.end(), [](const CharacterDB& ch) {
    return ch.rarity_ == rarity::Chromatic && !ch.nowInZarkPass;
  });
  ASSERT_NE(chromatic, characters.end());
  chromatic->earned = false;
  characters.front().nowStrength = 9;  // a star power and a gadget to come
  const ForecastStart start = ForecastStartOf(game.record(), c);
  // Guards the loop below: with no star power to come, its row would not be tested with a real
  // count.
  ASSERT_GT(start.starPowers, 0);
  for (const char* box : {"small", "big", "mega"}) {
    panel->ShowOdds(box);
    // An empty value means the row is present as a heading without a figure; a missing row would
    // give "(no row)".
    EXPECT_EQ(ValueOf(Text(ScreenText::OddsForecastStranded)), "") << box;
    EXPECT_EQ(ValueOf(Text(ScreenText::OddsForecastExpected)), "(no row)") << box << ": no count of boxes";
    std::string stranded = Text(ScreenText::OddsForecastOutOfReach);
    // The 8 is the length of "{rarity}", which must occur in the text for the replacement to work.
    stranded.replace(stranded.find("{rarity}"), 8, c.charactersRarity[static_cast<size_t>(rarity::Chromatic)]);
    EXPECT_EQ(ValueOf(stranded), "1") << box;
    // The column is named so that the remaining count is read from the side rows, even if the
    // first column has a row with the same label.
    EXPECT_EQ(ValueOf(c.phrases[7], panel->SideRows), fmt::format("{}", start.starPowers)) << box;
    EXPECT_EQ(ValueOf(c.phrases[6], panel->SideRows), fmt::format("{}", start.gadgets)) << box;
    EXPECT_EQ(ValueOf(Text(ScreenText::OddsStillPowerPoints)), fmt::format("{}", start.powerPoints)) << box;
  }
}

TEST_F(OddsPanelTest, AnUnknownBoxKindIsLoggedAndShowsNothing) {
  // Nothing has opened the panel in this test, so an unknown kind must leave it closed as well as
  // log the name it was given.
  panel->ShowOdds("giant");
  EXPECT_FALSE(panel->OddsPanel->activeSelf());
  EXPECT_TRUE(game.engine().log.Contains("ShowOdds: no box kind \"giant\""));
}

}  // namespace
}  // namespace zark
