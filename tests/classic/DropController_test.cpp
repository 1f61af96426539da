#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "ClassicFixture.h"

namespace zark::testing {
namespace {

using Strings = std::vector<std::string>;
using classic::DropController;
using classic::Rare;

class ClassicDrop : public ClassicFixture {
 protected:
  std::string Card(int k, const std::string& part = "") {
    return std::string(kCards) + "/" + std::to_string(k) + (part.empty() ? "" : "/" + part);
  }
  bool Background(size_t i) { return drop().Backgrounds[i]->activeSelf(); }
};

TEST_F(ClassicDrop, WithEveryRareToLegendaryCharacterUnlockedTheCharacterBranchesDrawAgain) {
  zarkers().UnlockRareCaharacters();
  UnlockGroups(1, 5);
  Script({90, 10, 90,              // no extra slot, 10 coins, still no extra slot
          0, 2000, 5000, 12000,    // legendary, mythic, epic, super rare: nobody is left, so each draws again
          20000, 999999,           // rare (the gadget draw passed over): nobody is left either
          500000, 999999, 0, 4});  // power points: the first candidate, 4 of them
  drop().SmallCase();
  EXPECT_EQ(engine.random.ScriptedLeft(), 0u);
  EXPECT_EQ(drop().TypeDropped, (Strings{"Money", "PowerPoint"}));
  ASSERT_EQ(drop().PowerPoint.size(), 1u);
  EXPECT_EQ(drop().PowerPoint[0].count, 4);
  EXPECT_TRUE(zarkers().LegendaryUnlockCharacters && zarkers().RareUnlockCharacters);
  EXPECT_TRUE(engine.log.Contains("SuperRare"));
  EXPECT_TRUE(engine.log.Contains("Rare"));
}

TEST_F(ClassicDrop, ASmallBoxWithACharacterShowsOnlyTheCharacter) {
  Script({10, 20,                  // a third slot, 20 coins
          20000, 999999, 1,        // a rare character: the second one still locked
          500000, 999999, 0, 5});  // locked now, so power points
  drop().SmallCase();
  EXPECT_EQ(engine.random.ScriptedLeft(), 0u);
  EXPECT_EQ(drop().TypeDropped, (Strings{"Zarker"}));
  const auto& burrow = zarkers().RareCharacters[1];
  EXPECT_TRUE(burrow.Unlocked);
  EXPECT_EQ(burrow.CardZarker->parent(), &Object(kList)) << "its card joined the collection with the box";

  drop().NextDrop();
  EXPECT_TRUE(Background(DropController::kCharacter));
  EXPECT_EQ(TextOf("Canvas/DropCaseMenu/CharacterBackground/DescriptionPanel/Name"), burrow.NameZarker);
  EXPECT_EQ(TextOf(Card(0, "CharacterDropped/Name")), burrow.NameZarker);
  EXPECT_EQ(SpriteOf(Card(0, "CharacterDropped/Icon")), burrow.SmallIcon);
  EXPECT_FALSE(drop().NextSplash);
  drop().NextDrop();  // held back while the character animates
  EXPECT_FALSE(Background(DropController::kSummary));
  engine.Advance(3.0 + 0.817 + 0.8 + 0.05);
  EXPECT_TRUE(drop().NextSplash);
  EXPECT_TRUE(drop().DescriptionPanel->activeSelf());

  drop().NextDrop();
  EXPECT_TRUE(Background(DropController::kSummary));
  EXPECT_TRUE(Shown(Card(0)));
  EXPECT_FALSE(Shown(Card(1))) << "the coins and power points are not revealed";
  drop().NextDrop();
  EXPECT_TRUE(Shown("Canvas/MainPanel"));
  EXPECT_FALSE(Shown(kMenu));
}

TEST_F(ClassicDrop, ABigBoxRevealsCoinsThenPowerPointsThenTheStarPower) {
  Script({90, 30,                       // no fourth slot, 30 coins
          90, 10000, 0,                 // a star power: the first candidate (the first character's)
          90, 500000, 999999, 0, 20});  // power points for the first character
  drop().BigCase();
  EXPECT_EQ(engine.random.ScriptedLeft(), 0u);
  EXPECT_EQ(drop().TypeDropped, (Strings{"Money", "PowerPoint", "StarPower"}));
  const auto& pebble = zarkers().TrophyCharacters[0];

  drop().NextDrop();
  EXPECT_TRUE(Background(DropController::kCoins));
  drop().NextDrop();
  EXPECT_TRUE(Background(DropController::kPowerPointsBackground));
  EXPECT_FALSE(Background(DropController::kCoins));
  EXPECT_EQ(TextOf("Canvas/DropCaseMenu/PowerPointsBackground/Amount"), "+20");
  EXPECT_EQ(TextOf("Canvas/DropCaseMenu/PowerPointsBackground/Name"), pebble.NameZarker);
  drop().NextDrop();
  EXPECT_TRUE(Background(DropController::kItem) && Background(DropController::kStarPower));
  EXPECT_FALSE(Background(DropController::kGadget));
  drop().NextDrop();
  EXPECT_TRUE(Background(DropController::kSummary));

  EXPECT_EQ(TextOf(Card(0, "Coin/Amount")), "30");
  EXPECT_EQ(TextOf(Card(1, "PowerPoints/Amount")), "20");
  EXPECT_EQ(SpriteOf(Card(2, "GadgetOrStarPower/Item")), pebble.starPowers[0].PowerImage);
  EXPECT_FALSE(pebble.starPowers[0].Unlocked) << "a dropped star power stays unmarked";
}

TEST_F(ClassicDrop, AMegaBoxWithThreeSpecialsHasNineSlotsAndOnlyPowerPointsAfterTheThird) {
  Script({100,                                                   // 100 coins
          20000, 999999, 0, 20000, 999999, 0, 20000, 999999, 0,  // three rare characters
          // draws that would be specials if the box were not locked now
          0, 0, 0, 120, 0, 0, 0, 90, 0, 0, 0, 60, 0, 0, 0, 30, 0, 0, 0, 15});
  drop().MegaCase();
  EXPECT_EQ(engine.random.ScriptedLeft(), 0u);
  EXPECT_EQ(drop().TypeDropped, (Strings{"Money", "PowerPoint", "PowerPoint", "PowerPoint", "PowerPoint", "PowerPoint",
                                         "Zarker", "Zarker", "Zarker"}));
  EXPECT_EQ(drop().CountItem->text->text, "8");

  RevealAll();
  ASSERT_TRUE(Background(DropController::kSummary));
  Strings amounts;
  for (int k = 1; k <= 5; ++k) amounts.push_back(TextOf(Card(k, "PowerPoints/Amount")));
  EXPECT_EQ(amounts, (Strings{"15", "30", "60", "90", "120"})) << "power-point cards in ascending order";
  for (int k = 0; k < 9; ++k) EXPECT_TRUE(Shown(Card(k))) << "card " << k;
}

TEST_F(ClassicDrop, AMegaSlotThatYieldsNothingLeavesTheQueueShortAndTheRevealWhole) {
  LockEveryCharacter();
  Script({100, 20000, 999999, 0,  // a rare character: now the only one unlocked
          500000, 999999, 0, 40,  // power points for it
          500000, 999999, 500000, 999999, 500000, 999999, 500000, 999999});  // nobody left for power points
  drop().MegaCase();
  EXPECT_EQ(engine.random.ScriptedLeft(), 0u);
  EXPECT_EQ(drop().TypeDropped, (Strings{"Money", "PowerPoint", "Zarker"}));
  RevealAll();
  EXPECT_TRUE(Background(DropController::kSummary));
  EXPECT_TRUE(Shown(Card(2, "CharacterDropped")));
  EXPECT_FALSE(Shown(Card(3)));
}

// Seeded boxes of every kind, the collection put back after each: the rules
// that must hold whatever was drawn.
TEST_F(ClassicDrop, EverySeededBoxKeepsTheQueueRules) {
  std::vector<bool> authored;
  for (int g = 0; g < classic::kGroupCount; ++g) {
    for (auto& c : *zarkers().Group(g)) authored.push_back(c.Unlocked);
  }
  for (int box = 0; box < 3000; ++box) {
    engine.random.Seed(static_cast<uint64_t>(box));
    const auto open = box % 3 == 0   ? &DropController::SmallCase
                      : box % 3 == 1 ? &DropController::BigCase
                                     : &DropController::MegaCase;
    (drop().*open)();
    const auto& queue = drop().TypeDropped;
    std::set<std::pair<int, Rare>> given;
    for (const auto& p : drop().PowerPoint) {
      EXPECT_TRUE(given.insert({p.index, p.rare_}).second)
          << "box " << box << ": two power-point entries for one character";
    }
    EXPECT_TRUE(std::is_sorted(drop().PowerPoint.begin(), drop().PowerPoint.end(),
                               [](auto& x, auto& y) { return x.count < y.count; }));
    EXPECT_TRUE(std::is_partitioned(queue.begin(), queue.end(), [](auto& e) { return !classic::IsSpecial(e); }))
        << "box " << box << ": the specials come last";
    const size_t specials = static_cast<size_t>(std::count_if(queue.begin(), queue.end(), classic::IsSpecial));
    EXPECT_LE(specials, box % 3 == 2 ? 3u : 1u);
    EXPECT_LE(queue.size(), DropController::kLongestQueue);
    size_t i = 0;
    for (int g = 0; g < classic::kGroupCount; ++g) {
      for (auto& c : *zarkers().Group(g)) c.Unlocked = authored[i++];
    }
  }
}

// The slot roll over many seeded draws beside its fixed chances (per
// 1,000,001): each branch within five standard deviations of its chance.
TEST_F(ClassicDrop, TheSlotRollFollowsItsFixedChances) {
  drop().SmallCase();  // sets the chances; every group still has a locked character
  const double scale = 1000001.0;
  const double rest = (scale - 12471) / scale;      // a past every threshold up to super rare
  const double noGadget = (scale - 21034) / scale;  // b past the gadget threshold
  const std::vector<std::pair<std::string, double>> chances = {
      {"Legendary", 1139 / scale},
      {"Mythic", 1435 / scale},
      {"Epic", 3068 / scale},
      {"StarPower", 5089 / scale},
      {"SuperRare", 1740 / scale},
      {"Gadget", rest * 21034 / scale},
      {"Rare", 15192 / scale * noGadget},
      {"PowerPoint", (scale - 27663) / scale * noGadget},
  };
  const char* groups[] = {"TrophyRoad", "Rare", "SuperRare", "Epic", "Mythic", "Legendary", "Chromatic"};
  std::map<std::string, int> seen;
  const int rolls = 400000;
  engine.random.Seed(2026);
  for (int n = 0; n < rolls; ++n) {
    for (int g = 1; g < classic::kGroupCount; ++g) {
      for (auto& c : *zarkers().Group(g)) c.Unlocked = false;
    }
    drop().Lock = false;
    drop().TypeDropped.clear();
    drop().Zarkers.clear();
    drop().PowerPoint.clear();
    drop().DropSystem();
    const std::string& kind = drop().TypeDropped.back();
    ++seen[kind == "Zarker" ? groups[static_cast<int>(drop().Zarkers.back().rare_)] : kind];
  }
  std::printf("%-11s %12s %12s %9s\n", "branch", "fixed", "seen", "sigmas");
  for (const auto& [branch, p] : chances) {
    const double expected = p * rolls;
    const double sigma = std::sqrt(rolls * p * (1 - p));
    const double off = (seen[branch] - expected) / sigma;
    std::printf("%-11s %11.4f%% %11.4f%% %+9.2f\n", branch.c_str(), 100 * p, 100.0 * seen[branch] / rolls, off);
    EXPECT_LT(std::fabs(off), 5.0) << branch;
  }
}

}  // namespace
}  // namespace zark::testing
