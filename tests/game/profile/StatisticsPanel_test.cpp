/*
 * Checks that the statistics panel turns the ledger's entries into the right labels. Entries are
 * appended first, and the panel is then opened through the profile's button. The expected figures
 * are worked out by hand and compared with the text found at fixed paths in the scene. The tests
 * also cover a language with its own word order and a ledger with no entries.
 */
#include "game/profile/StatisticsPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "game/ledger/Ledger.h"
#include "game/localisation/LanguagesManager1.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"
#include "support/TestGame.h"

namespace zark {
namespace {

// A box with a one-in-four chance of a rare character.
LedgerEntry RareChanceBox(const std::string& kind, bool gaveOne, int64_t gems) {
  LedgerEntry entry;
  entry.time = "2026-05-01T10:00:00Z";
  entry.subject = kind;
  // Negative because the box was paid for; the panel's line shows the amount spent as a positive
  // number.
  entry.gems = -gems;
  entry.items.push_back({"coins", 0, -1, 50});
  if (gaveOne) entry.items.push_back({"character", 1, 0, 1});
  // The odds are the same whether or not the box gave a character. The first is the chance of
  // exactly one, the second the expected number, and the expected numbers add up over the boxes.
  entry.odds = {{LedgerCharacterCountOutcome(1, 1), 0.25}, {"box.expectedCharacters.1", 0.25}};
  return entry;
}

class StatisticsPanelTest : public ::testing::Test {
 protected:
  StatisticsPanelTest() {
    game.Start();
    panel = game.engine().scene.Get<StatisticsPanel>();
  }
  Ledger& ledger() { return game.game().playerDataList().ledger(); }
  engine::SceneObject* Find(const std::string& path) { return game.engine().scene.Find(path); }
  // A missing object or label gives a text that names its path, so the check fails with a useful
  // message and does not crash on a null pointer.
  std::string TextAt(const std::string& path) {
    engine::SceneObject* object = Find(path);
    return object && object->text ? object->text->text : "(no label at " + path + ")";
  }
  void Open() {
    Find("Canvas/ProfilePanel")->SetActive(true);
    game.engine().scene.Click(*Find("Canvas/ProfilePanel/StatisticsButton"));
  }

  // The order of these members matters: game is built from dir's path, and is destroyed before dir
  // because members go in reverse order.
  testing::TempDir dir;
  testing::TestGame game{dir.path()};
  StatisticsPanel* panel = nullptr;
};

TEST_F(StatisticsPanelTest, OpensFromTheProfileWithTheLedgersFigures) {
  // Four small boxes and one mega box: two rare characters against an expectation of 1.25.
  for (int b = 0; b < 4; ++b) ASSERT_TRUE(ledger().Append(RareChanceBox("small", b < 2, 30)));
  ASSERT_TRUE(ledger().Append(RareChanceBox("mega", false, 80)));
  Open();
  ASSERT_TRUE(panel->statisticsPanel->activeSelf());
  const std::string sheet = "Canvas/StatisticsPanel/Sheet/";
  Controller& c = game.game().controller();
  EXPECT_EQ(TextAt(sheet + "Boxes/Drawn/Value0"), "4");
  EXPECT_EQ(TextAt(sheet + "Boxes/Drawn/Value1"), "0");
  EXPECT_EQ(TextAt(sheet + "Boxes/Drawn/Value2"), "1");
  EXPECT_EQ(TextAt(sheet + "Characters/Drawn/Label0"), c.charactersRarity[1]);
  // Two were drawn against 5 * 0.25 = 1.25 expected, which is shown with one decimal as 1.2, not
  // 1.3.
  EXPECT_EQ(TextAt(sheet + "Characters/Drawn/Value0"), "2 / 1.2");
  // Five boxes at 1 in 4: fewer than two 0.6328, exactly two 0.2637 (by the binomial, by hand).
  const double luck = 0.75 * 0.75 * 0.75 * 0.75 * 0.75 + 5 * 0.25 * 0.75 * 0.75 * 0.75 * 0.75 +
                      0.5 * 10 * 0.25 * 0.25 * 0.75 * 0.75 * 0.75;
  EXPECT_EQ(TextAt(sheet + "Characters/Drawn/Note0"),
            c.Text("STATS_LUCK") + " " + std::to_string(std::lround(100 * luck)) + " %");
  EXPECT_EQ(TextAt(sheet + "Characters/Drawn/Note1"), "") << "no box could give that rarity";
  // Four small boxes at 30 gems and one mega box at 80 make 200. Five boxes with 50 coins in them
  // make the 250 on the next line.
  EXPECT_NE(TextAt(sheet + "Gems").find("200"), std::string::npos) << TextAt(sheet + "Gems");
  EXPECT_NE(TextAt(sheet + "Coins").find("250"), std::string::npos) << TextAt(sheet + "Coins");
  EXPECT_EQ(TextAt(sheet + "Characters/Title"), c.Text("STATS_CHART_CHARACTERS"));
  EXPECT_EQ(TextAt(sheet + "Note"), c.Text("STATS_NOTE")) << "every luck is exact";
  EXPECT_NE(Find(sheet + "Earned/Drawn/Dot"), nullptr);
  EXPECT_NE(Find(sheet + "Trophies/Drawn/Empty"), nullptr) << "no battle yet";

  game.engine().scene.Click(*Find(sheet + "Close"));
  EXPECT_FALSE(panel->statisticsPanel->activeSelf());
  EXPECT_TRUE(Find("Canvas/ProfilePanel")->activeSelf()) << "closing goes back one step, to the profile";
}

// French sets a space before a colon and its figures before the words
// that agree with the currency: the line follows the language, not English.
TEST_F(StatisticsPanelTest, TheCurrencyLinesReadInTheLanguagesOwnOrder) {
  ASSERT_TRUE(ledger().Append(RareChanceBox("small", false, 30)));
  Controller& c = game.game().controller();
  // The language is stored before LoadLanguage reads it, and both come before Open, so the panel
  // and c.Text below use French.
  game.engine().preferences.SetString(LanguagesManager1::kLanguageKey, "fr");
  c.LoadLanguage();
  Open();
  const std::string gems = TextAt("Canvas/StatisticsPanel/Sheet/Gems");
  EXPECT_TRUE(gems.starts_with(c.Text("GEMS") + " : 30 ")) << gems;
  // A brace left in the line would mean that a placeholder was not filled in.
  EXPECT_EQ(gems.find('{'), std::string::npos) << gems;
}

TEST_F(StatisticsPanelTest, AnEmptyLedgerShowsEveryChartEmpty) {
  Open();
  Controller& c = game.game().controller();
  for (const char* chart : {"Boxes", "Characters", "Trophies", "Earned"}) {
    EXPECT_EQ(TextAt(std::string("Canvas/StatisticsPanel/Sheet/") + chart + "/Drawn/Empty"), c.Text("STATS_NONE"))
        << chart;
  }
}

}  // namespace
}  // namespace zark
