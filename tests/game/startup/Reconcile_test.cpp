/*
 * Checks how a player record is created from a catalogue and later brought back in line with it.
 * CreateFirstRecord builds the starting record, ReconcileRecord adapts a stored one after the
 * catalogue has changed, and GuardRecordIndexes puts selections that point outside the catalogue
 * back in range. Most tests create a record, alter it or the catalogue as an old or damaged save
 * would differ, run one of these functions and compare.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/catalogue/CatalogueLoader.h"
#include "game/startup/RecordSetup.h"
#include "support/FixtureCatalogue.h"

namespace zark {
namespace {

using testing::FixtureCatalogue;

std::vector<std::string> Names(const PlayerData& p) {
  std::vector<std::string> names;
  for (const auto& c : p.characterDB_) names.push_back(c.DBName);
  return names;
}

// Records follow the catalogue group by group, so C lands at position 2 and the two characters of
// group 6 at 3 and 4. Only the first character starts earned, and only Q carries the pass mark.
TEST(FirstRecord, HoldsTheStartingValuesAndOneRecordPerCharacter) {
  Catalogue catalogue = FixtureCatalogue({{"A", "B"}, {"C"}, {}, {}, {}, {}, {"P", "Q"}});
  catalogue.zarkersDatabase[6].zarkerInfo_[1].zarkPassReward = true;
  catalogue.zarkersDatabase[1].zarkerInfo_[0] = testing::FixtureCharacter("C", 2, 1, 3);
  ASSERT_TRUE(CheckCatalogue(catalogue, "").empty());

  PlayerData p = CreateFirstRecord(catalogue);
  EXPECT_EQ(p.coins, 1000);
  EXPECT_EQ(p.gems, 1000);
  EXPECT_EQ(p.starPoints, 1000);
  EXPECT_EQ(p.account_nick, "BEST PLAYER");
  EXPECT_EQ(p.account_color_nick, engine::Color::White());
  EXPECT_TRUE(p.music);
  EXPECT_TRUE(p.sounds);
  EXPECT_EQ(p.zarkPassCanReceiveCount, 1);
  EXPECT_EQ(Names(p), (std::vector<std::string>{"A", "B", "C", "P", "Q"}));
  for (size_t i = 0; i < p.characterDB_.size(); ++i) {
    EXPECT_EQ(p.characterDB_[i].earned, i == 0) << i;
    EXPECT_EQ(p.characterDB_[i].nowInZarkPass, p.characterDB_[i].DBName == "Q") << i;
  }
  const CharacterDB& c = p.characterDB_[2];
  EXPECT_EQ(c.rarity_, rarity::Rare);
  EXPECT_EQ(c.indexInStructure, 0);
  EXPECT_EQ(c.earnedGadget, std::vector<bool>(2, false));
  EXPECT_EQ(c.earnedSkin, (std::vector<bool>{true, false, false})) << "the default skin is owned";
  EXPECT_EQ(c.nowGadget, -1);
  EXPECT_EQ(c.nowStrength, 1);
  EXPECT_EQ(p.receivedTrophyStage, std::vector<bool>(catalogue.trophyRoadItems.size(), false));
  EXPECT_EQ(p.receivedZarkPassStageFree.size(), catalogue.ZarkPassItemsReward.size());
  EXPECT_EQ(p.receivedZarkPassStageCommercial.size(), catalogue.ZarkPassItemsReward.size());
}

// Progress is matched by name, not by position: B moves from 1 to 2 when X is inserted and keeps
// its 42 trophies, and C moves from 2 to 3 with its strength.
TEST(Reconcile, InsertsNewCharactersAtTheirPlaceAndKeepsStoredProgress) {
  Catalogue before = FixtureCatalogue({{"A", "B"}, {"C"}});
  PlayerData p = CreateFirstRecord(before);
  p.characterDB_[1].countTrophy = 42;  // B
  p.characterDB_[2].nowStrength = 5;   // C

  Catalogue after = FixtureCatalogue({{"A", "X", "B"}, {"C", "Y"}});
  ReconcileRecord(p, after);

  // Groups not given to the fixture hold one filler character each, which is why five extra names
  // follow.
  EXPECT_EQ(Names(p), (std::vector<std::string>{"A", "X", "B", "C", "Y", "fixture2", "fixture3", "fixture4", "fixture5",
                                                "fixture6"}));
  EXPECT_TRUE(p.characterDB_[0].earned);
  EXPECT_EQ(p.characterDB_[2].countTrophy, 42);
  EXPECT_EQ(p.characterDB_[3].nowStrength, 5);
  const CharacterDB& x = p.characterDB_[1];
  EXPECT_EQ(x.indexInStructure, 1);
  EXPECT_EQ(x.rarity_, rarity::Common);
  EXPECT_FALSE(x.earned);
  EXPECT_EQ(x.earnedGadget, std::vector<bool>{false});
  EXPECT_EQ(p.characterDB_[4].rarity_, rarity::Rare);
  EXPECT_EQ(p.characterDB_[4].indexInStructure, 1);
}

// A list shorter than the catalogue is extended with unowned entries behind the stored ones, so
// {true} becomes {true, false}. A longer list is never cut.
TEST(Reconcile, GrowsItemListsAndKeepsOwnedFlags) {
  Catalogue catalogue = FixtureCatalogue({{"A"}});
  PlayerData p = CreateFirstRecord(catalogue);
  p.characterDB_[0].earnedGadget = {true};
  catalogue.zarkersDatabase[0].zarkerInfo_[0] = testing::FixtureCharacter("A", 2, 1, 2);
  p.characterDB_[0].earnedSP = {true, true, true};  // longer than the catalogue: left alone

  ReconcileRecord(p, catalogue);

  EXPECT_EQ(p.characterDB_[0].earnedGadget, (std::vector<bool>{true, false}));
  EXPECT_EQ(p.characterDB_[0].earnedSkin, (std::vector<bool>{true, false}));
  EXPECT_EQ(p.characterDB_[0].earnedSP, (std::vector<bool>{true, true, true}));
}

// Saves from before the default skin was owned say it is not; read, every
// character owns it, whatever else it owns, and a skinless one is left alone.
TEST(Reconcile, EveryCharacterOwnsItsDefaultSkinOnceRead) {
  Catalogue catalogue = FixtureCatalogue({{"A", "B"}, {"C"}});
  catalogue.zarkersDatabase[1].zarkerInfo_[0].skins.clear();
  PlayerData p = CreateFirstRecord(catalogue);
  // Three starting points: A owns no skin, B owns only its second one, and C has no skins in the
  // catalogue, so its empty list must not gain an entry.
  p.characterDB_[0].earnedSkin.assign(p.characterDB_[0].earnedSkin.size(), false);
  p.characterDB_[1].earnedSkin = {false, true};
  p.characterDB_[2].earnedSkin = {};

  ReconcileRecord(p, catalogue);

  EXPECT_TRUE(p.characterDB_[0].earnedSkin[0]);
  EXPECT_EQ(p.characterDB_[1].earnedSkin, (std::vector<bool>{true, true}));
  EXPECT_TRUE(p.characterDB_[2].earnedSkin.empty());
}

// The mark is derived from the catalogue each time: it must leave P, at position 1, as well as
// appear on R, at position 3, while Q stays unmarked.
TEST(Reconcile, MovesThePassMarkToGroupSixsCurrentPassCharacters) {
  Catalogue catalogue = FixtureCatalogue({{"A"}, {}, {}, {}, {}, {}, {"P", "Q", "R"}});
  catalogue.zarkersDatabase[6].zarkerInfo_[0].zarkPassReward = true;
  PlayerData p = CreateFirstRecord(catalogue);
  ASSERT_EQ(Names(p), (std::vector<std::string>{"A", "P", "Q", "R"}));
  ASSERT_TRUE(p.characterDB_[1].nowInZarkPass);

  catalogue.zarkersDatabase[6].zarkerInfo_[0].zarkPassReward = false;
  catalogue.zarkersDatabase[6].zarkerInfo_[2].zarkPassReward = true;
  ReconcileRecord(p, catalogue);

  EXPECT_FALSE(p.characterDB_[1].nowInZarkPass);
  EXPECT_FALSE(p.characterDB_[2].nowInZarkPass);
  EXPECT_TRUE(p.characterDB_[3].nowInZarkPass);
}

TEST(Reconcile, CleansTheWaitingListAndTheClaimCount) {
  Catalogue catalogue = FixtureCatalogue();
  PlayerData p = CreateFirstRecord(catalogue);
  // Stage 5 is already received, so both of its entries go and only 3 remains. The negative count
  // is raised to 0.
  p.canReceiveTrophyRoadStage = {3, 5, 5};
  p.receivedTrophyStage[5] = true;
  p.zarkPassCanReceiveCount = -2;

  ReconcileRecord(p, catalogue);

  EXPECT_EQ(p.canReceiveTrophyRoadStage, std::vector<int32_t>{3});
  EXPECT_EQ(p.zarkPassCanReceiveCount, 0);
}

TEST(Reconcile, GrowsClaimListsMadeForAShorterCatalogue) {
  Catalogue catalogue = FixtureCatalogue();
  PlayerData p = CreateFirstRecord(catalogue);
  // A flag set before the growth shows that old claims keep their index, while the added level 11
  // starts unclaimed.
  p.receivedZarkPassStageFree[9] = true;
  catalogue.ZarkPassItems.resize(12);
  catalogue.ZarkPassItemsReward.resize(12);
  catalogue.trophyRoadItems.resize(90);

  ReconcileRecord(p, catalogue);

  EXPECT_EQ(p.receivedTrophyStage.size(), 90u);
  ASSERT_EQ(p.receivedZarkPassStageFree.size(), 12u);
  EXPECT_TRUE(p.receivedZarkPassStageFree[9]);
  EXPECT_FALSE(p.receivedZarkPassStageFree[11]);
  EXPECT_EQ(p.receivedZarkPassStageCommercial.size(), 12u);
}

// Values out of range are not all treated alike: selections fall back to 0, gadget and star power
// to -1, which stands for none chosen, and strength and rank are cut to their maximum, 40 to 11
// and 99 to 34.
TEST(GuardIndexes, PutsEveryCatalogueIndexBackInRange) {
  Catalogue catalogue = FixtureCatalogue({{"A", "B"}});
  PlayerData p = CreateFirstRecord(catalogue);
  p.nowSelectedCharacterID_database = 99;
  // Group 1 exists, but index 7 lies outside it, so rarity and index are reset together to the
  // first character.
  p.selectedCharRarity = 1;
  p.selectedCharIdInStructure = 7;
  p.characterIcoID = 5;
  p.selectedBattleType = -1;
  p.characterDB_[1].nowSkin = 3;
  p.characterDB_[1].nowGadget = 4;
  p.characterDB_[1].nowSP = -5;
  p.characterDB_[1].nowStrength = 40;
  p.characterDB_[1].rank = 99;
  p.canReceiveTrophyRoadStage = {2, 85, -1};

  auto changes = GuardRecordIndexes(p, catalogue);

  EXPECT_EQ(p.nowSelectedCharacterID_database, 0);
  EXPECT_EQ(p.selectedCharRarity, 0);
  EXPECT_EQ(p.selectedCharIdInStructure, 0);
  EXPECT_EQ(p.characterIcoID, 0);
  EXPECT_EQ(p.selectedBattleType, 0);
  const CharacterDB& b = p.characterDB_[1];
  EXPECT_EQ(b.nowSkin, 0);
  EXPECT_EQ(b.nowGadget, -1);
  EXPECT_EQ(b.nowSP, -1);
  EXPECT_EQ(b.nowStrength, 11);
  EXPECT_EQ(b.rank, 34);
  EXPECT_EQ(p.canReceiveTrophyRoadStage, std::vector<int32_t>{2});
  // Eleven fields end up different while nine entries are expected, so the total cannot be read as
  // one entry per field.
  EXPECT_EQ(changes.size(), 9u);  // one line per value put back
}

// Uses valid selections other than the defaults, so a guard that simply reset everything would
// fail. The whole record is compared, not just the fields set here.
TEST(GuardIndexes, LeavesAValidRecordAlone) {
  Catalogue catalogue = FixtureCatalogue({{"A", "B"}});
  PlayerData p = CreateFirstRecord(catalogue);
  p.nowSelectedCharacterID_database = 1;
  p.selectedCharIdInStructure = 1;
  p.characterIcoID = 1;
  p.characterDB_[1].nowGadget = 0;
  PlayerData before = p;

  EXPECT_TRUE(GuardRecordIndexes(p, catalogue).empty());
  EXPECT_EQ(p, before);
}

}  // namespace
}  // namespace zark
