/*
 * Files a short, fixed history of boxes and battles and checks the figures ReadStatistics derives
 * from it: the luck of each rarity, the lines over time and the totals. The fixture opens a ledger
 * in a temporary folder and fills it before each test, and the tests then only read, so changing
 * one entry there shifts the expected numbers of several tests. ThinOut is checked apart, on a
 * plain line of points without a ledger.
 */
#include "game/ledger/LedgerStatistics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ledger/Ledger.h"
#include "support/TempDir.h"

namespace zark {
namespace {

using testing::TempDir;

// A box with the chance of exactly 1, 2, ... characters of each rarity it
// could give, and the characters it gave.
LedgerEntry Box(const std::string& time, const std::string& kind,
                const std::vector<std::pair<int, std::vector<double>>>& counts, const std::vector<int>& rarities) {
  LedgerEntry entry;
  entry.time = time;
  entry.subject = kind;
  entry.gems = -30;
  entry.items.push_back({"coins", 0, -1, 40});
  // Each character is an item of its own with an amount of 1, so a box given {1, 1} counts as two
  // received of rarity 1.
  for (size_t k = 0; k < rarities.size(); ++k)
    entry.items.push_back({"character", rarities[k], static_cast<int>(k), 1});
  for (const auto& [rarity, chances] : counts) {
    double expected = 0;
    for (size_t k = 0; k < chances.size(); ++k) {
      // Index 0 holds the chance of exactly one character, hence k + 1. The chance of none is not
      // filed; it is what the others leave, 0.3 for {0.5, 0.2}.
      entry.odds.push_back({LedgerCharacterCountOutcome(rarity, static_cast<int>(k + 1)), chances[k]});
      expected += static_cast<double>(k + 1) * chances[k];
    }
    // The mean of the counts: {0.5, 0.2} gives 1 * 0.5 + 2 * 0.2 = 0.9.
    entry.odds.push_back({"box.expectedCharacters." + std::to_string(rarity), expected});
  }
  return entry;
}

class LedgerStatisticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ledger.Open(dir.path() + "/PlayerLedger.db", nullptr));
    // Rare: two small boxes at 0.3, a mega box that can give two; three received.
    ledger.Append(Box("2026-05-01T10:00:00Z", "small", {{1, {0.3}}}, {1}));
    ledger.Append(Box("2026-05-01T10:05:00Z", "mega", {{1, {0.5, 0.2}}, {3, {0.1}}}, {1, 1}));
    ledger.Append(Box("2026-05-02T09:00:00Z", "small", {{1, {0.3}}}, {}));
    // A box filed with its expectations only.
    LedgerEntry old = Box("2026-05-02T09:30:00Z", "big", {}, {2});
    // Without the chance of each count the luck of this rarity can only be approximated, which a
    // later test relies on.
    old.odds = {{"box.expectedCharacters.2", 0.4}};
    ledger.Append(old);
    LedgerEntry won;
    won.kind = LedgerKind::Battle;
    won.time = "2026-05-03T12:00:00Z";
    won.trophies = 8;
    ledger.Append(won);
    // The same entry is filed again with its kind kept, so the trophies go up by 8 and then down
    // by 3.
    won.time = "2026-05-03T12:10:00Z";
    won.trophies = -3;
    won.coins = 25;
    ledger.Append(won);
  }

  // Declared before the ledger and so destroyed after it, since the ledger's file lies in this
  // folder.
  TempDir dir;
  Ledger ledger;
};

TEST_F(LedgerStatisticsTest, TheLuckOfARarityIsItsPlaceAmongEveryWayTheBoxesCouldHaveFallen) {
  const LedgerStatistics statistics = ReadStatistics(ledger);
  ASSERT_EQ(statistics.rarities.size(), 6u);
  // The list starts at rarity 1, so index r holds rarity r + 1.
  const RarityFigures& rare = statistics.rarities[0];
  EXPECT_EQ(rare.rarity, 1);
  EXPECT_EQ(rare.received, 3);
  EXPECT_NEAR(rare.expected, 0.3 + 0.3 + 0.5 + 2 * 0.2, 1e-12);
  // Every way the three boxes could fall: two at 0.3 of one, one at 0.5 of one and 0.2 of two.
  double fewer = 0;
  double asMany = 0;
  for (int a = 0; a < 2; ++a) {
    for (int b = 0; b < 2; ++b) {
      for (int c = 0; c < 3; ++c) {
        // The third box gives none at 1 - 0.5 - 0.2 = 0.3, so the chances of the twelve
        // combinations add up to 1.
        const double chance = (a ? 0.3 : 0.7) * (b ? 0.3 : 0.7) * (c == 0 ? 0.3 : c == 1 ? 0.5 : 0.2);
        if (a + b + c < 3) fewer += chance;
        if (a + b + c == 3) asMany += chance;
      }
    }
  }
  // An equal result counts half. Here fewer is 0.853 and asMany is 0.045 + 0.084 = 0.129, so the
  // luck is 0.9175.
  EXPECT_NEAR(rare.luck, fewer + asMany / 2, 1e-12);
  EXPECT_TRUE(rare.luckExact);
  EXPECT_TRUE(rare.possible);
}

TEST_F(LedgerStatisticsTest, SaysWhichLuckIsApproximateAndWhichRarityNoBoxCouldGive) {
  const LedgerStatistics statistics = ReadStatistics(ledger);
  const RarityFigures& superRare = statistics.rarities[1];
  EXPECT_FALSE(superRare.luckExact) << "filed without the chance of each count";
  EXPECT_NEAR(superRare.luck, 0.6 + 0.4 / 2, 1e-12) << "one box taken as 0.4 of one, and one received";
  const RarityFigures& epic = statistics.rarities[2];
  EXPECT_TRUE(epic.possible);
  // Nothing can be fewer than none, so only half of the 0.9 chance of none counts.
  EXPECT_NEAR(epic.luck, 0.9 / 2, 1e-12) << "none received of a 0.1 chance";
  for (size_t r = 3; r < 6; ++r) {
    EXPECT_FALSE(statistics.rarities[r].possible) << r;
    // A rarity no box could give sits exactly in the middle, neither lucky nor unlucky.
    EXPECT_EQ(statistics.rarities[r].luck, 0.5) << r;
  }
}

TEST_F(LedgerStatisticsTest, LinesRunOverTheEventsThatMoveThem) {
  const LedgerStatistics statistics = ReadStatistics(ledger);
  // Points carry the running sum, 8 and then 8 - 3 = 5; the boxes, which move no trophies, add
  // none.
  EXPECT_EQ(statistics.trophies, (std::vector<LedgerPoint>{{"2026-05-03T12:00:00Z", 8}, {"2026-05-03T12:10:00Z", 5}}));
  // The mega box adds two points at the same time, one for each character, and the box that gave
  // no character adds none.
  EXPECT_EQ(statistics.characters, (std::vector<LedgerPoint>{{"2026-05-01T10:00:00Z", 1},
                                                             {"2026-05-01T10:05:00Z", 2},
                                                             {"2026-05-01T10:05:00Z", 3},
                                                             {"2026-05-02T09:30:00Z", 4}}));
  EXPECT_EQ(statistics.totals.coinsEarned, 4 * 40 + 25);
}

TEST(LedgerThinOut, KeepsBothEndsAndSpreadsTheRest) {
  std::vector<LedgerPoint> line;
  for (int i = 0; i < 10; ++i) line.push_back({std::to_string(i), i});
  // Four points over indices 0 to 9 leave three equal steps of 3.
  const auto thin = ThinOut(line, 4);
  EXPECT_EQ(thin, (std::vector<LedgerPoint>{{"0", 0}, {"3", 3}, {"6", 6}, {"9", 9}}));
  EXPECT_EQ(ThinOut(line, 20), line) << "a short line stays whole";
  EXPECT_EQ(ThinOut(line, 1), (std::vector<LedgerPoint>{{"9", 9}})) << "one point: the latest";
}

}  // namespace
}  // namespace zark
