/*
 * Breaks a valid player record in one way at a time and checks that RepairRecord brings it back
 * within the rules that BrokenInvariants reports. The table-driven suite sends each Hostile row
 * through the same path: build a Fixture, damage its record, repair it, check the result, then
 * repair again and expect no log line. The separate tests cover records whose characters, pass
 * marks or claim lists do not match the catalogue, and some of them call ReconcileRecord as well.
 * Character B carries known progress, so a repair that drops, resets or mixes up characters shows
 * as lost values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/startup/RecordInvariants.h"
#include "game/startup/RecordSetup.h"
#include "game/state/RecordJson.h"
#include "game/state/SaveCodec.h"
#include "support/CaseName.h"
#include "support/FixtureCatalogue.h"

namespace zark {
namespace {

// A first record with some progress on character B, to see it survive repairs.
struct Fixture {
  Catalogue catalogue = testing::FixtureCatalogue({{"A", "B", "C"}});
  // Must stay below catalogue: members are initialised in declaration order, and this initialiser
  // reads the catalogue to build the record.
  PlayerData record = [&] {
    PlayerData p = CreateFirstRecord(catalogue);
    p.characterDB_[1].earned = true;
    p.characterDB_[1].countTrophy = 250;
    p.characterDB_[1].nowStrength = 5;
    return p;
  }();
};

// One row of the repair table. The damage changes the record in place and has to break at least
// one rule, because the test body asserts that before it repairs anything.
struct Hostile {
  const char* name;
  std::function<void(PlayerData&)> damage;
  std::function<bool(const PlayerData&)> repaired;  // besides every rule holding
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name in
// failure messages; without it the struct would be shown as raw bytes.
void PrintTo(const Hostile& h, std::ostream* os) { *os << h.name; }

// Finds the first record with exactly this name, so "b" does not match "B", and gives null when
// there is none. The pointer goes into the record's own vector, so it must not be used after
// characters are inserted, removed or reordered.
const CharacterDB* Named(const PlayerData& p, const std::string& name) {
  auto it = std::find_if(p.characterDB_.begin(), p.characterDB_.end(),
                         [&](const CharacterDB& c) { return c.DBName == name; });
  return it == p.characterDB_.end() ? nullptr : &*it;
}

// Checks B's place as well as its values: a repair that keeps 250 trophies and strength 5 but
// leaves B anywhere other than position 1 still fails. The null test comes first, so the fields
// are read only when B was found.
bool BKeepsItsProgress(const PlayerData& p) {
  const CharacterDB* b = Named(p, "B");
  return b && p.characterDB_[1].DBName == "B" && b->earned && b->countTrophy == 250 && b->nowStrength == 5;
}

class RecordInvariantsRepair : public ::testing::TestWithParam<Hostile> {};

// The custom check runs between the two repairs, so it judges what the first pass did. The second
// pass must log nothing, which shows that one repair is enough and that its own result breaks none
// of the rules it enforces.
TEST_P(RecordInvariantsRepair, EveryBrokenRuleIsRepairedWithALogLineAndProgressKept) {
  Fixture f;
  // The undamaged record has to pass first; otherwise a rule broken by the fixture itself could be
  // taken for the effect of the damage.
  ASSERT_TRUE(BrokenInvariants(f.record, f.catalogue).empty());
  GetParam().damage(f.record);
  ASSERT_FALSE(BrokenInvariants(f.record, f.catalogue).empty()) << "the damage breaks a rule";

  const std::vector<std::string> log = RepairRecord(f.record, f.catalogue);
  EXPECT_FALSE(log.empty());
  const auto broken = BrokenInvariants(f.record, f.catalogue);
  // The message is evaluated only when the expectation fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(broken.empty()) << broken.front();
  EXPECT_TRUE(GetParam().repaired(f.record));
  EXPECT_TRUE(RepairRecord(f.record, f.catalogue).empty()) << "a repaired record needs no more repair";
}

// Rows address characters by position, and position 1 is B. Where a row's damage leaves B's
// checked values alone, it can add BKeepsItsProgress to show that the repair touched nothing else.
// For the pass level, the highest value kept is the last index of the claim list: a level equal to
// the list's size comes back as size minus one.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordInvariantsRepair,
    ::testing::Values(
        Hostile{"NegativeCurrencies",
                [](PlayerData& p) {
                  p.coins = -5;
                  // The lowest 32-bit value, written as a subtraction because 2147483648 does not
                  // fit in an int before the minus sign is applied.
                  p.gems = -2147483647 - 1;
                  p.starPoints = -1;
                },
                [](const PlayerData& p) { return p.coins == 0 && p.gems == 0 && p.starPoints == 0; }},
        Hostile{"NegativePowerPoints", [](PlayerData& p) { p.characterDB_[1].nowPowerPoints = -40; },
                [](const PlayerData& p) { return p.characterDB_[1].nowPowerPoints == 0 && BKeepsItsProgress(p); }},
        Hostile{"ShuffledCharacters", [](PlayerData& p) { std::reverse(p.characterDB_.begin(), p.characterDB_.end()); },
                BKeepsItsProgress},
        Hostile{"DuplicatedCharacter",
                [](PlayerData& p) {
                  CharacterDB copy = p.characterDB_[1];
                  // The copy differs from the original's 250 trophies, so the check can tell which
                  // of the two was kept. The first one stored must win, and the copy is appended
                  // last.
                  copy.countTrophy = 9999;
                  p.characterDB_.push_back(copy);
                },
                [](const PlayerData& p) { return BKeepsItsProgress(p) && p.characterDB_.size() == 9u; }},
        Hostile{"UnknownCharacter",
                [](PlayerData& p) {
                  // Puts a copy of C in front, which moves B from position 1 to 2; the repair has
                  // to bring B back to 1. Inserting an element of the same vector is allowed for
                  // this overload.
                  p.characterDB_.insert(p.characterDB_.begin(), p.characterDB_[2]);
                  p.characterDB_[0].DBName = "Stranger";
                },
                BKeepsItsProgress},
        Hostile{"RenamedCharacter", [](PlayerData& p) { p.characterDB_[1].DBName = "b"; },
                [](const PlayerData& p) { return p.characterDB_[1].DBName == "B" && !p.characterDB_[1].earned; }},
        Hostile{"WrongIndexAndRarity",
                [](PlayerData& p) {
                  // The name stays B while both derived fields are wrong, so the repair has to go
                  // by the name: the index returns to 1 and the progress is kept.
                  p.characterDB_[1].indexInStructure = 7;
                  p.characterDB_[1].rarity_ = rarity::Chromatic;
                },
                [](const PlayerData& p) { return p.characterDB_[1].indexInStructure == 1 && BKeepsItsProgress(p); }},
        Hostile{"SelectedButNotEarned",
                [](PlayerData& p) {
                  // Both selection fields agree on character 2, so the only thing wrong is that it
                  // is not earned. The selection falls back to the character at position 0.
                  p.nowSelectedCharacterID_database = 2;
                  p.selectedCharIdInStructure = 2;
                },
                [](const PlayerData& p) { return p.nowSelectedCharacterID_database == 0; }},
        Hostile{"SelectionNotItsRecord", [](PlayerData& p) { p.nowSelectedCharacterID_database = 2; },
                [](const PlayerData& p) {
                  // The damage changed just one of the two selection fields, so they disagree;
                  // both must end on the same character.
                  return p.nowSelectedCharacterID_database == 0 && p.selectedCharIdInStructure == 0;
                }},
        Hostile{"SelectedCharacterMovedByTheShuffle",
                [](PlayerData& p) {
                  p.selectedCharIdInStructure = 1;  // B, earned
                  // After the swap B is stored at 0 and A at 1, and the stored position below
                  // points at B. Sorting the characters back moves B to 1, so the selection must
                  // follow it from 0 to 1 instead of staying on whatever now stands at 0.
                  std::swap(p.characterDB_[0], p.characterDB_[1]);
                  p.nowSelectedCharacterID_database = 0;  // where B was stored
                },
                [](const PlayerData& p) { return p.nowSelectedCharacterID_database == 1 && BKeepsItsProgress(p); }},
        Hostile{"StartingCharacterNotEarned", [](PlayerData& p) { p.characterDB_[0].earned = false; },
                [](const PlayerData& p) { return p.characterDB_[0].earned; }},
        Hostile{"PassLevel9999", [](PlayerData& p) { p.nowZarkPassLVL = 9999; },
                [](const PlayerData& p) { return p.nowZarkPassLVL >= 0 && p.nowZarkPassLVL < 9999; }},
        // The first record's claim lists are as long as the catalogue's lanes.
        Hostile{"PassLevelJustPastTheCataloguesPass",
                [](PlayerData& p) { p.nowZarkPassLVL = static_cast<int32_t>(p.receivedZarkPassStageFree.size()); },
                [](const PlayerData& p) { return p.nowZarkPassLVL + size_t{1} == p.receivedZarkPassStageFree.size(); }},
        Hostile{"PassProgressNotANumber", [](PlayerData& p) { p.nowZarkPassProgress = -3.0f; },
                [](const PlayerData& p) { return p.nowZarkPassProgress == 0.0f; }},
        Hostile{"TrophyStageOutOfRange",
                [](PlayerData& p) {
                  // A stage past the end is lowered to 85, the same number as the full length of
                  // the trophy claim list, so the value may stand one past the last index. In the
                  // claimable list only the impossible entry goes: {4, 900} becomes {4}.
                  p.trophyRoadNowStage = 500;
                  p.canReceiveTrophyRoadStage = {4, 900};
                },
                [](const PlayerData& p) {
                  return p.trophyRoadNowStage == 85 && p.canReceiveTrophyRoadStage == std::vector<int32_t>{4};
                }},
        Hostile{"TrophyStageBehindAClaim",
                [](PlayerData& p) {
                  // A claimed stage implies that the road has moved beyond it: with index 2
                  // claimed, the current stage has to be at least 3, so 0 is raised to 3.
                  p.receivedTrophyStage[2] = true;
                  p.trophyRoadNowStage = 0;
                },
                [](const PlayerData& p) { return p.trophyRoadNowStage == 3; }},
        Hostile{"NegativeTrophies",
                [](PlayerData& p) {
                  p.trophy = -2147483647 - 1;
                  // The negative count goes on another character than B, so the check on B's own
                  // 250 trophies still holds in this row.
                  p.characterDB_[2].countTrophy = -1;
                },
                [](const PlayerData& p) {
                  return p.trophy == 0 && p.characterDB_[2].countTrophy == 0 && BKeepsItsProgress(p);
                }},
        Hostile{"PassMarkOnACharacterOutsideThePass", [](PlayerData& p) { p.characterDB_[1].nowInZarkPass = true; },
                [](const PlayerData& p) { return !p.characterDB_[1].nowInZarkPass && BKeepsItsProgress(p); }},
        Hostile{"ShortClaimLists",
                [](PlayerData& p) {
                  // One list is cut and the other emptied, so both a partial and a missing list
                  // are tried. The trophy list has to grow from 3 back to 85 entries.
                  p.receivedTrophyStage.resize(3);
                  p.receivedZarkPassStageFree.clear();
                },
                [](const PlayerData& p) { return p.receivedTrophyStage.size() == 85u; }},
        Hostile{"ShortItemLists", [](PlayerData& p) { p.characterDB_[1].earnedSkin.clear(); },
                [](const PlayerData& p) { return p.characterDB_[1].earnedSkin.size() == 1u; }},
        Hostile{"LevelRankAndEquipment",
                [](PlayerData& p) {
                  // This overwrites B's strength of 5, so the row cannot use BKeepsItsProgress and
                  // checks the repaired values directly: strength 0 rises to 1, and gadget 4 falls
                  // back to -1.
                  p.characterDB_[1].nowStrength = 0;
                  p.characterDB_[1].rank = -3;
                  p.characterDB_[1].nowSkin = 9;
                  p.characterDB_[1].nowGadget = 4;
                },
                [](const PlayerData& p) {
                  return p.characterDB_[1].nowStrength == 1 && p.characterDB_[1].nowGadget == -1;
                }},
        Hostile{"IconAndBattleType",
                [](PlayerData& p) {
                  p.characterIcoID = 1000;
                  p.selectedBattleType = -2;
                },
                [](const PlayerData& p) { return p.characterIcoID == 0 && p.selectedBattleType == 0; }},
        Hostile{"NegativeCountersAndCooldowns",
                [](PlayerData& p) {
                  p.openedMegaCases = -1;
                  p.zarkPassCanReceiveCount = -2;
                  // Cooldowns have a different floor from the counters: -50 becomes -1, while the
                  // negative counters become 0.
                  p.cooldownMinigame0 = -50;
                },
                [](const PlayerData& p) {
                  return p.openedMegaCases == 0 && p.zarkPassCanReceiveCount == 0 && p.cooldownMinigame0 == -1;
                }},
        Hostile{"NickColourOutOfRange",
                [](PlayerData& p) {
                  // Each channel is limited to the range 0 to 1 by itself: 2.0 becomes 1.0, -1.0
                  // becomes 0.0, and the two valid channels stay as they are.
                  p.account_color_nick = {2.0f, -1.0f, 0.5f, 1.0f};
                },
                [](const PlayerData& p) {
                  return p.account_color_nick == engine::Color{1.0f, 0.0f, 0.5f, 1.0f};
                }}),
    zark::testing::CaseName());

// A character of a newer catalogue (imported from a newer save), stored first: it moves after
// the catalogue's characters and keeps every value, through repairs and a save and a load.
TEST(RecordInvariants, ACharacterTheCatalogueLacksIsKeptWholeAfterItsCharacters) {
  Fixture f;
  // Copied from B so that the stranger has progress of its own to lose, then given values that
  // would be out of range for a character of this catalogue.
  CharacterDB stranger = f.record.characterDB_[1];
  stranger.DBName = "Stranger";
  stranger.nowStrength = 40;  // past this catalogue's top level
  stranger.nowSkin = 7;
  f.record.characterDB_.insert(f.record.characterDB_.begin(), stranger);
  ReconcileRecord(f.record, f.catalogue);
  RepairRecord(f.record, f.catalogue);
  EXPECT_TRUE(BrokenInvariants(f.record, f.catalogue).empty());
  ASSERT_EQ(f.record.characterDB_.size(), static_cast<size_t>(f.catalogue.CharacterCount()) + 1);
  // Compares the whole record, so strength 40 and skin 7 must come through untouched: the limits
  // of this catalogue are not applied to a character it does not know.
  EXPECT_EQ(f.record.characterDB_.back(), stranger);

  const PlayerData repaired = f.record;
  std::vector<PlayerData> loaded = DecodeSave(EncodeSave({repaired})).records;
  ASSERT_EQ(loaded.size(), 1u);
  ReconcileRecord(loaded[0], f.catalogue);
  // The loaded record must already satisfy the rules; a log line here would mean that each start
  // repairs the same save again.
  EXPECT_TRUE(RepairRecord(loaded[0], f.catalogue).empty());
  EXPECT_EQ(loaded[0], repaired);
}

// A save of thousands of repeated characters: one line for each kind of repair, not one per record.
TEST(RecordInvariants, ThousandsOfRepeatedCharactersLogOneLinePerKindOfRepair) {
  Fixture f;
  CharacterDB stranger = f.record.characterDB_[2];
  stranger.DBName = "Stranger";
  constexpr size_t kCopies = 50000;
  // The copies go after the original B, so the first B stored is the one to keep. The source is an
  // element of the same vector, which this overload of insert allows.
  f.record.characterDB_.insert(f.record.characterDB_.end(), kCopies, f.record.characterDB_[1]);
  f.record.characterDB_.insert(f.record.characterDB_.end(), 3, stranger);
  const auto log = RepairRecord(f.record, f.catalogue);
  EXPECT_LE(log.size(), 3u);
  ASSERT_EQ(f.record.characterDB_.size(), static_cast<size_t>(f.catalogue.CharacterCount()) + 1);
  EXPECT_EQ(f.record.characterDB_[1].countTrophy, 250);
  const bool counted = std::any_of(log.begin(), log.end(), [&](const std::string& line) {
    // All 50000 extra copies of B are repeats, but only two of the three strangers are, since the
    // first is kept: 50000 + 2 = 50002 in a single line.
    return line.starts_with(std::to_string(kCopies + 2) + " saved character records repeat");
  });
  EXPECT_TRUE(counted);
}

// The new catalogue puts X between A and B, so B moves from position 1 to 2. Its index must follow
// while its 250 trophies stay. B is looked up only after the repair, because reordering the vector
// would leave an earlier pointer on another record.
TEST(RecordInvariants, ARecordOfAnOlderCatalogueIsBroughtInLine) {
  Fixture f;
  Catalogue grown = testing::FixtureCatalogue({{"A", "X", "B", "C"}});
  ReconcileRecord(f.record, grown);
  RepairRecord(f.record, grown);
  EXPECT_TRUE(BrokenInvariants(f.record, grown).empty());
  const CharacterDB* b = Named(f.record, "B");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(f.record.characterDB_[2].DBName, "B");
  EXPECT_EQ(b->indexInStructure, 2);
  EXPECT_EQ(b->countTrophy, 250);
}

// A catalogue update may bring the stages of a longer claim list back.
TEST(RecordInvariants, ClaimListsLongerThanTheCatalogueAreKept) {
  Fixture f;
  // Only the ten added entries are set to true, so cutting the list back or resetting its tail
  // would show in the comparison with the stored copy.
  f.record.receivedTrophyStage.resize(f.catalogue.trophyRoadItems.size() + 10, true);
  f.record.receivedZarkPassStageFree.resize(f.catalogue.ZarkPassItemsReward.size() + 10, true);
  const PlayerData stored = f.record;
  EXPECT_TRUE(BrokenInvariants(f.record, f.catalogue).empty());
  RepairRecord(f.record, f.catalogue);
  ReconcileRecord(f.record, f.catalogue);
  EXPECT_EQ(f.record.receivedTrophyStage, stored.receivedTrophyStage);
  EXPECT_EQ(f.record.receivedZarkPassStageFree, stored.receivedZarkPassStageFree);
}

// The reconcile marks pass characters by position, before the records are
// matched by name; the repair leaves each mark on the catalogue's character,
// and a second start changes nothing.
TEST(RecordInvariants, PassMarksStayOnThePassCharacterOfAReversedRecord) {
  Fixture f;
  auto& passEntry = f.catalogue.zarkersDatabase.back().zarkerInfo_.front();
  passEntry.zarkPassReward = true;
  // Built anew because the fixture's own record was made before the catalogue entry was marked as
  // a pass reward.
  PlayerData record = CreateFirstRecord(f.catalogue);
  std::reverse(record.characterDB_.begin(), record.characterDB_.end());
  ReconcileRecord(record, f.catalogue);
  RepairRecord(record, f.catalogue);
  EXPECT_TRUE(BrokenInvariants(record, f.catalogue).empty());
  // Tests both directions at once: the pass character must carry the mark, and a mark left on any
  // other character fails too.
  for (const auto& c : record.characterDB_) EXPECT_EQ(c.nowInZarkPass, c.DBName == passEntry.dbName) << c.DBName;

  const PlayerData once = record;
  ReconcileRecord(record, f.catalogue);
  EXPECT_TRUE(RepairRecord(record, f.catalogue).empty());
  EXPECT_EQ(RecordToJson(record), RecordToJson(once));
}

}  // namespace
}  // namespace zark
