/*
 * Tests BrokenRecordRules, which returns one line of text per broken rule. A newly created first
 * record must give an empty list; then a table of small edits breaks such a record in one way at a
 * time, and the first line returned must name the matching rule.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "game/startup/RecordSetup.h"
#include "support/RecordInvariants.h"

namespace zark {
namespace {

// The rule checker is what the crash test, the corpus and the walk trust:
// it passes a sound record and names each kind of breakage.
TEST(RecordInvariants, AFirstRecordKeepsEveryRule) {
  const Catalogue catalogue = testing::LoadTestCatalogue();
  EXPECT_EQ(testing::BrokenRecordRules(CreateFirstRecord(catalogue), catalogue), std::vector<std::string>{});
}

TEST(RecordInvariants, EachBrokenRuleIsNamed) {
  const Catalogue catalogue = testing::LoadTestCatalogue();
  struct Case {
    std::string expected;  // a part of the line naming the rule
    std::function<void(PlayerData&)> breakIt;
  };
  // An edit should trip its own rule first. Swapping two characters, for example, keeps the list's
  // length, so the complaint is about the catalogue's order and not the count; nowInZarkPass is
  // flipped rather than set, so it is wrong whatever the catalogue says.
  const std::vector<Case> cases = {
      {"coins is negative", [](PlayerData& p) { p.coins = -1; }},
      {"cooldownMinigame0 is -2", [](PlayerData& p) { p.cooldownMinigame0 = -2; }},
      {"nowZarkPassProgress", [](PlayerData& p) { p.nowZarkPassProgress = -0.5f; }},
      {"account_color_nick.a", [](PlayerData& p) { p.account_color_nick.a = 2.0f; }},
      {"characterDB_ has", [](PlayerData& p) { p.characterDB_.pop_back(); }},
      {"not the catalogue's", [](PlayerData& p) { std::swap(p.characterDB_[0], p.characterDB_[1]); }},
      {"is not earned", [](PlayerData& p) { p.characterDB_[0].earned = false; }},
      {"is not record", [](PlayerData& p) { p.selectedCharIdInStructure = 1; }},
      {"nowSelectedCharacterID_database", [](PlayerData& p) { p.nowSelectedCharacterID_database = INT32_MAX; }},
      {"characterIcoID", [](PlayerData& p) { p.characterIcoID = -1; }},
      {"nowStrength", [](PlayerData& p) { p.characterDB_[2].nowStrength = 12; }},
      {"nowSkin", [](PlayerData& p) { p.characterDB_[2].nowSkin = 999; }},
      {"nowGadget", [](PlayerData& p) { p.characterDB_[2].nowGadget = -2; }},
      {"earnedSkin", [](PlayerData& p) { p.characterDB_[2].earnedSkin.clear(); }},
      {"nowInZarkPass", [](PlayerData& p) { p.characterDB_[2].nowInZarkPass = !p.characterDB_[2].nowInZarkPass; }},
      {"nowZarkPassLVL", [](PlayerData& p) { p.nowZarkPassLVL = 9999; }},
      {"trophyRoadNowStage", [](PlayerData& p) { p.trophyRoadNowStage = -1; }},
      {"receivedZarkPassStageFree has", [](PlayerData& p) { p.receivedZarkPassStageFree.pop_back(); }},
      {"trophy is negative", [](PlayerData& p) { p.trophy = -1; }},
      {"waits for claimed stage",
       [](PlayerData& p) {
         // Stage 3 is marked as received and also listed as still to be received, a contradiction
         // that neither field shows alone.
         p.receivedTrophyStage[3] = true;
         p.canReceiveTrophyRoadStage = {3};
       }},
  };
  for (const auto& c : cases) {
    // A new record per case keeps one case's damage out of the next.
    PlayerData record = CreateFirstRecord(catalogue);
    c.breakIt(record);
    auto broken = testing::BrokenRecordRules(record, catalogue);
    // Has to be an ASSERT, because front() on an empty vector is undefined; a rule that goes
    // unnoticed therefore ends the test before the remaining cases.
    ASSERT_FALSE(broken.empty()) << c.expected;
    // Looks at the first line alone, so a new rule that reports earlier for one of these edits
    // would fail its case even though the expected line still follows.
    EXPECT_NE(broken.front().find(c.expected), std::string::npos) << c.expected << " / " << broken.front();
  }
}

}  // namespace
}  // namespace zark
