#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "game/startup/RecordSetup.h"
#include "game/state/PlayerDataList.h"
#include "game/state/SaveCodec.h"
#include "support/FixtureCatalogue.h"
#include "support/TempDir.h"

namespace zark {
namespace {

namespace fs = std::filesystem;
using testing::ReadText;
using testing::WriteText;

// A PlayerDataList on its own in a scene, with a data folder of its own.
class PlayerDataListTest : public ::testing::Test {
 protected:
  // The component is moved into the scene, so `list` is only a borrowed pointer that lives as long
  // as the engine. The cast holds because the object was created as a PlayerDataList in the same
  // statement.
  PlayerDataListTest() {
    engine.log.SetEchoToStderr(false);
    auto& object = engine.scene.root().AddChild(std::make_unique<engine::SceneObject>("GameManager"));
    list = static_cast<PlayerDataList*>(
        &engine.scene.AddComponent(object, "PlayerDataList", std::make_unique<PlayerDataList>()));
  }

  // Starts from a first record because a save without characters is refused on reading, which a
  // default-made record would run into.
  PlayerData Record(int coins) {
    PlayerData p = CreateFirstRecord(testing::FixtureCatalogue());
    p.coins = coins;
    return p;
  }

  // Files of the data folder whose names start with `prefix`.
  std::vector<std::string> FilesStartingWith(const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path())) {
      std::string name = e.path().filename().string();
      if (name.starts_with(prefix)) names.push_back(name);
    }
    // Directory iteration has no fixed order, so the names are sorted to make comparisons with a
    // list dependable.
    std::sort(names.begin(), names.end());
    return names;
  }

  // The engine is built from dir's path and refers to the backend, so both must be declared before
  // it.
  testing::TempDir dir;
  engine::HeadlessBackend backend;
  engine::Engine engine{engine::DataFolder{dir.path(), ""}, backend};
  PlayerDataList* list = nullptr;
};

TEST_F(PlayerDataListTest, SavesOnlyOnPauseWithPausedSetAndOnQuit) {
  list->playerData.push_back(Record(10));
  // The same call with false reports the return from a pause and must not write.
  list->OnApplicationPause(false);
  EXPECT_FALSE(fs::exists(list->SavePath()));
  list->OnApplicationPause(true);
  ASSERT_TRUE(fs::exists(list->SavePath()));
  EXPECT_EQ(list->SavePath(), dir.path() + "PlayerData.lox");

  list->playerData[0].coins = 11;
  list->OnApplicationQuit();
  EXPECT_EQ(DecodeSave(ReadText(list->SavePath())).records.at(0).coins, 11);
}

TEST_F(PlayerDataListTest, AnEmptyListWritesNothingAndLeavesTheFile) {
  WriteText(dir.File("PlayerData.lox"), "keep me");
  // Refusing an empty list protects the file: a game that holds no record cannot overwrite a save
  // that is still on disk.
  EXPECT_FALSE(list->SaveData());
  EXPECT_EQ(ReadText(dir.File("PlayerData.lox")), "keep me");
}

TEST_F(PlayerDataListTest, ReadingAppendsAndASecondReadAppendsAgain) {
  list->playerData.push_back(Record(10));
  ASSERT_TRUE(list->SaveData());
  PlayerData saved = list->playerData[0];
  list->playerData.clear();

  ASSERT_TRUE(list->GetData());
  ASSERT_EQ(list->playerData.size(), 1u);
  EXPECT_EQ(list->playerData[0], saved);
  // Nothing was cleared since the first read, so the same record now stands in the list twice.
  ASSERT_TRUE(list->GetData());
  EXPECT_EQ(list->playerData.size(), 2u);
}

TEST_F(PlayerDataListTest, EachSaveKeepsThePreviousOneAsBackupAndLeavesNoTemporaryFile) {
  list->playerData.push_back(Record(1));
  ASSERT_TRUE(list->SaveData());
  std::string first = ReadText(list->SavePath());
  list->playerData[0].coins = 2;
  ASSERT_TRUE(list->SaveData());

  EXPECT_EQ(ReadText(list->BackupPath()), first);
  EXPECT_EQ(DecodeSave(ReadText(list->SavePath())).records.at(0).coins, 2);
  // The exact list of names also shows that the temporary file is gone after a successful save.
  EXPECT_EQ(FilesStartingWith("PlayerData"), (std::vector<std::string>{"PlayerData.lox", "PlayerData.lox.bak"}));
}

TEST_F(PlayerDataListTest, AFailedWriteKeepsThePreviousSave) {
  list->playerData.push_back(Record(1));
  ASSERT_TRUE(list->SaveData());
  std::string before = ReadText(list->SavePath());
  // A folder where the temporary file must go makes the write fail.
  fs::create_directory(list->SavePath() + ".zbtmp");
  list->playerData[0].coins = 2;

  // New data goes to the temporary name first, so a failure there leaves the old bytes untouched.
  // The caller learns of it from the result, lastSaveSucceeded and the notices.
  EXPECT_FALSE(list->SaveData());
  EXPECT_EQ(ReadText(list->SavePath()), before);
  EXPECT_TRUE(engine.log.Contains("Save failed, the previous save is kept"));
  EXPECT_FALSE(list->lastSaveSucceeded());
  EXPECT_EQ(list->notices, std::vector<SaveNotice>{SaveNotice::SaveFailed});
}

TEST_F(PlayerDataListTest, AFailedFirstSaveDoesNotClaimAPreviousSave) {
  // The write is blocked as in the test above, but with no save on disk, so the log must not
  // promise that one was kept.
  fs::create_directory(list->SavePath() + ".zbtmp");
  list->playerData.push_back(Record(1));
  EXPECT_FALSE(list->SaveData());
  EXPECT_TRUE(engine.log.Contains("Save failed, no save was written"));
  EXPECT_FALSE(engine.log.Contains("previous save is kept"));
}

TEST_F(PlayerDataListTest, AnUnreadableSaveIsMovedAsideAndTheBackupIsLoaded) {
  list->playerData.push_back(Record(1));
  ASSERT_TRUE(list->SaveData());
  // Two saves are needed to get a backup: the second one pushes the first, with 1 coin, into the
  // backup file. Restoring therefore gives 1 coin, not 2.
  list->playerData[0].coins = 2;
  ASSERT_TRUE(list->SaveData());
  WriteText(list->SavePath(), "garbage!");
  list->playerData.clear();

  ASSERT_TRUE(list->GetData());
  EXPECT_EQ(list->playerData.at(0).coins, 1);
  auto aside = FilesStartingWith("PlayerData.lox.unreadable-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadText(dir.File(aside[0])), "garbage!");
  EXPECT_TRUE(engine.log.Contains("it is kept as " + dir.File(aside[0])));
  EXPECT_TRUE(engine.log.Contains("restored from its backup"));
  EXPECT_EQ(list->notices, (std::vector<SaveNotice>{SaveNotice::SetAside, SaveNotice::RestoredFromBackup}));
  // Written back at once: a stop now still finds the restored record as the save.
  EXPECT_EQ(DecodeSave(ReadText(list->SavePath())).records.at(0).coins, 1);
}

TEST_F(PlayerDataListTest, AMissingSaveIsRestoredFromItsBackup) {
  list->playerData.push_back(Record(1));
  ASSERT_TRUE(list->SaveData());
  list->playerData[0].coins = 2;
  ASSERT_TRUE(list->SaveData());
  fs::remove(list->SavePath());
  list->playerData.clear();

  ASSERT_TRUE(list->GetData());
  EXPECT_EQ(list->playerData.at(0).coins, 1);
  EXPECT_EQ(DecodeSave(ReadText(list->SavePath())).records.at(0).coins, 1);
}

TEST_F(PlayerDataListTest, TheSaveIsReadWhereItIsWrittenUnderACompanyName) {
  engine.preferences.SetString("CompanyName", "Studio");
  list->playerData.push_back(Record(42));
  ASSERT_TRUE(list->SaveData());
  EXPECT_EQ(list->SavePath(), dir.path() + "Studio/PlayerData.lox");
  list->playerData.clear();
  ASSERT_TRUE(list->GetData());
  EXPECT_EQ(list->playerData.at(0).coins, 42);
}

DroppedItemDB Coins(int32_t count) {
  DroppedItemDB item;
  item.type_ = DroppedItemDB::type::Coins;
  item.countMoney = count;
  return item;
}

// The unrevealed items are kept with the save they belong to, and with the
// save it replaced, so a stop between the two writes still finds them.
TEST_F(PlayerDataListTest, UnrevealedItemsComeBackWithTheSaveTheyWereWrittenWith) {
  list->playerData.push_back(Record(1));
  // The first save carries items 5 and 7, the second carries item 9. Keeping the first save's text
  // allows it to be put back later, as if the second save had never been completed.
  list->unrevealed = {Coins(5), Coins(7)};
  ASSERT_TRUE(list->SaveData());
  const std::string withItems = ReadText(list->SavePath());
  list->unrevealed = {Coins(9)};
  list->playerData[0].coins = 2;
  ASSERT_TRUE(list->SaveData());

  list->playerData.clear();
  list->unrevealed.clear();
  ASSERT_TRUE(list->GetData());
  EXPECT_EQ(list->unrevealed, std::vector<DroppedItemDB>{Coins(9)});

  // The save of before, as a stop before the second rename leaves it.
  WriteText(list->SavePath(), withItems);
  list->playerData.clear();
  // The unrevealed list still holds item 9 here, yet ends up as 5 and 7. Unlike the records, which
  // are appended, these items are replaced by a read.
  ASSERT_TRUE(list->GetData());
  EXPECT_EQ(list->unrevealed, (std::vector<DroppedItemDB>{Coins(5), Coins(7)}));

  // Once nothing is left unrevealed, neither save has items and the file
  // goes, even when the save is written unchanged.
  list->unrevealed.clear();
  ASSERT_TRUE(list->SaveData());
  EXPECT_FALSE(fs::exists(list->PendingPath()));
  list->playerData.clear();
  ASSERT_TRUE(list->GetData());
  EXPECT_TRUE(list->unrevealed.empty());
}

TEST_F(PlayerDataListTest, UnrevealedItemsOfAnotherSaveAreNotTaken) {
  list->playerData.push_back(Record(1));
  list->unrevealed = {Coins(5)};
  ASSERT_TRUE(list->SaveData());
  // The changed coins make the new text differ from the saved one, so it cannot pass for the save
  // that the items were written with.
  list->playerData[0].coins = 3;
  // Another save put in place by hand has no items of its own.
  WriteText(list->SavePath(), EncodeSave(list->playerData));
  list->playerData.clear();
  list->unrevealed.clear();
  ASSERT_TRUE(list->GetData());
  EXPECT_TRUE(list->unrevealed.empty());
}

TEST_F(PlayerDataListTest, WhenSaveAndBackupAreUnreadableNothingIsLoadedAndBothAreKept) {
  WriteText(list->SavePath(), "bad save");
  WriteText(list->BackupPath(), "bad backup");

  EXPECT_FALSE(list->GetData());
  EXPECT_TRUE(list->playerData.empty());
  // The two prefixes do not overlap, so the save and its backup are counted separately.
  EXPECT_EQ(FilesStartingWith("PlayerData.lox.unreadable-").size(), 1u);
  EXPECT_EQ(FilesStartingWith("PlayerData.lox.bak.unreadable-").size(), 1u);

  // A second bad file of the same name in the same second gets a name of its own.
  WriteText(list->SavePath(), "bad again");
  EXPECT_FALSE(list->GetData());
  EXPECT_EQ(FilesStartingWith("PlayerData.lox.unreadable-").size(), 2u);
}

TEST_F(PlayerDataListTest, CompanyNameNamesAFolderInsideTheDataFolderOnly) {
  engine.preferences.SetString("CompanyName", "studio");
  EXPECT_EQ(list->SavePath(), dir.path() + "studio/PlayerData.lox");
  EXPECT_FALSE(list->GetData()) << "the folder does not exist yet";
  list->playerData.push_back(Record(3));
  ASSERT_TRUE(list->SaveData());
  EXPECT_TRUE(fs::exists(dir.path() + "studio/PlayerData.lox"));

  // A way out, a name too long for the file system, one a NUL cuts back to the data folder itself.
  for (const std::string& unusable :
       {std::string("../elsewhere"), std::string("a/b"), std::string(".."), std::string("x\\y"), std::string("a\nb"),
        std::string(1, '\0'), std::string(256, 's')}) {
    engine.preferences.SetString("CompanyName", unusable);
    EXPECT_EQ(list->SavePath(), dir.path() + "PlayerData.lox") << unusable.size();
    EXPECT_EQ(list->LedgerPath(), dir.path() + "PlayerLedger.db") << unusable.size();
  }
  // The ledger opens beside the save, whatever the last name was.
  EXPECT_TRUE(list->ledger().IsOpen());
}

// Saved soon after a change, without a pause: at the end of the frame it was marked in, and
// under a burst every kSecondsBetweenSaves, never further behind; the burst's last change too.
TEST_F(PlayerDataListTest, AChangeIsSavedAtTheEndOfItsFrameAndABurstAFewTimesASecond) {
  constexpr double kFrame = engine::Engine::kFrameSeconds;
  const int framesBetweenSaves = static_cast<int>(PlayerDataList::kSecondsBetweenSaves / kFrame) + 1;
  list->Awake();
  list->playerData.push_back(Record(0));
  list->RecordChanged();
  EXPECT_FALSE(fs::exists(list->SavePath())) << "saved before its frame ended";
  engine.RunFrame(kFrame);
  ASSERT_TRUE(fs::exists(list->SavePath()));

  std::string last = ReadText(list->SavePath());
  int saves = 0;
  constexpr int kBurstFrames = 120;  // a coin a frame for two seconds
  for (int frame = 0; frame < kBurstFrames; ++frame) {
    ++list->playerData[0].coins;
    list->RecordChanged();
    engine.RunFrame(kFrame);
    const std::string now = ReadText(list->SavePath());
    saves += now != last;
    last = now;
    EXPECT_LE(list->playerData[0].coins - DecodeSave(now).records.at(0).coins, framesBetweenSaves) << frame;
  }
  EXPECT_LE(saves, kBurstFrames / framesBetweenSaves + 1);
  EXPECT_GE(saves, kBurstFrames / framesBetweenSaves - 1);
  engine.Advance(PlayerDataList::kSecondsBetweenSaves);
  EXPECT_EQ(DecodeSave(ReadText(list->SavePath())).records.at(0).coins, kBurstFrames);
  // The burst kept one generation, not one a save: the generations still reach back a minute.
  EXPECT_EQ(FilesStartingWith("PlayerData.lox.bak").size(), 1u);
  engine.Advance(PlayerDataList::kSecondsBetweenGenerations);
  ++list->playerData[0].coins;
  list->RecordChanged();
  engine.RunFrame(kFrame);
  EXPECT_EQ(FilesStartingWith("PlayerData.lox.bak").size(), 2u);
}

// A mark that changed nothing writes nothing; a ledger entry or a press marks the record on its own.
TEST_F(PlayerDataListTest, ALedgerEntryOrAPressMarksTheRecordAndAnEmptyMarkWritesNothing) {
  list->Awake();
  list->playerData.push_back(Record(1));
  ASSERT_TRUE(list->SaveData());
  const auto written = fs::last_write_time(list->SavePath());
  list->RecordChanged();
  engine.Advance(1.0);
  EXPECT_EQ(fs::last_write_time(list->SavePath()), written);

  auto coinsSaved = [&] { return DecodeSave(ReadText(list->SavePath())).records.at(0).coins; };
  list->playerData[0].coins = 5;
  ASSERT_TRUE(list->ledger().Append(LedgerEntry{}));
  engine.Advance(1.0);
  EXPECT_EQ(coinsSaved(), 5);

  auto& button = engine.scene.root().AddChild(std::make_unique<engine::SceneObject>("Button"));
  button.button.emplace();
  list->playerData[0].coins = 6;
  engine.scene.Click(button);
  engine.Advance(1.0);
  EXPECT_EQ(coinsSaved(), 6);
}

// The save or the ledger removed under the running game: the next save makes the folder, the
// save and a fresh ledger again, and the player is told.
TEST_F(PlayerDataListTest, AFolderRemovedWhileTheGameRunsIsMadeAgainAndTold) {
  engine.preferences.SetString("CompanyName", "studio");
  list->playerData.push_back(Record(1));
  ASSERT_FALSE(list->GetData());
  ASSERT_TRUE(list->SaveData());
  ASSERT_TRUE(list->ledger().Append(LedgerEntry{}));
  fs::remove_all(list->SaveFolder());

  ASSERT_TRUE(list->ledger().Append(LedgerEntry{}));
  ASSERT_TRUE(list->SaveData());
  EXPECT_TRUE(fs::exists(list->SavePath()));
  EXPECT_TRUE(fs::exists(list->LedgerPath()));
  EXPECT_TRUE(list->ledger().Append(LedgerEntry{}));
  EXPECT_EQ(list->ledger().Read().size(), 1u) << "the entries of the removed ledger are gone; the new one is written";
  EXPECT_EQ(list->notices, std::vector<SaveNotice>{SaveNotice::FolderRecreated});
  EXPECT_TRUE(engine.log.Contains("while the game ran"));
}

}  // namespace
}  // namespace zark
