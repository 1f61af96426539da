/*
 * Plays whole game sessions on a temporary directory and checks what the next start makes of the
 * save left behind. Each TestGame stands for one run of the program, and runs share nothing but
 * the files in that directory. Pausing or quitting writes the save, while simply destroying the
 * game stands for a stop without a quit. The tests cover the save's location, the backup, a failed
 * write, an unfinished box and counters at the top of their range.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "game/boxes/CaseDropManager.h"
#include "game/screens/ConfirmationDialog.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "game/state/ItemGrant.h"
#include "game/state/PlayerDataList.h"
#include "support/TestGame.h"

namespace zark {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::TestGame;

// A hidden line counts as no message, whatever text it still holds, so an empty result means that
// the player was told nothing.
std::string Notification(TestGame& game) {
  const engine::SceneObject* line = game.engine().scene.Get<PanelsController>()->NotificationText;
  return line->activeSelf() ? line->text->text : std::string();
}

// Starts a game in `dir`, lets `play` change it, and quits (saving).
template <class Play>
void Session(const TempDir& dir, Play&& play) {
  TestGame game(dir.path());
  game.Start();
  play(game);
  game.game().Quit();
}

// The preference is set during the first session, so the save at quit goes into the Studio folder,
// and the next start has to look there too.
TEST(SaveSafety, ASaveUnderACompanyNameIsLoadedAgain) {
  TempDir dir;
  Session(dir, [](TestGame& game) {
    game.engine().preferences.SetString("CompanyName", "Studio");
    game.record().coins = 4321;
  });
  ASSERT_TRUE(fs::exists(dir.File("Studio/PlayerData.lox")));
  TestGame game(dir.path());
  game.Start();
  EXPECT_EQ(game.record().coins, 4321);
}

TEST(SaveSafety, ARestoredBackupIsToldOnceInThePlayersLanguage) {
  TempDir dir;
  Session(dir, [](TestGame& game) {
    game.engine().preferences.SetString("SelectedLanguage_", "ru");
    game.record().coins = 10;
  });
  // The second save leaves the first one, with 10 coins, as the backup. Once the main file is
  // damaged, 10 must come back; the 20 is lost.
  Session(dir, [](TestGame& game) { game.record().coins = 20; });
  testing::WriteText(dir.File("PlayerData.lox"), "damaged");

  TestGame game(dir.path());
  game.Start();
  EXPECT_EQ(game.record().coins, 10);
  const std::string told = Notification(game);
  // The two fragments are Russian for "backup copy" and "set aside", so the message has to say
  // both where the record came from and what happened to the damaged file.
  EXPECT_NE(told.find("резервной копии"), std::string::npos) << told;
  EXPECT_NE(told.find("отложен"), std::string::npos) << told;

  // Once: resuming later tells nothing new.
  game.engine().scene.Get<PanelsController>()->NotificationText->SetActive(false);
  game.game().Pause(true);
  game.game().Pause(false);
  EXPECT_EQ(Notification(game), "");
}

TEST(SaveSafety, AFailedSaveIsToldWhenTheGameResumes) {
  TempDir dir;
  TestGame game(dir.path());
  game.Start();
  EXPECT_EQ(Notification(game), "");
  // A directory at the temporary file's path makes the write fail. It is created after Start
  // because starting removes a leftover temporary file.
  fs::create_directory(dir.File("PlayerData.lox.zbtmp"));
  game.game().Pause(true);
  game.game().Pause(false);
  EXPECT_NE(Notification(game).find("could not be saved"), std::string::npos) << Notification(game);
}

// A box paid for and left mid-reveal: the next start grants what it held.
TEST(SaveSafety, ABoxLeftMidRevealIsGrantedAtTheNextStartExactlyOnce) {
  TempDir dir;
  PlayerData expected;
  {
    TestGame game(dir.path());
    game.Start();
    auto* boxes = game.engine().scene.Get<CaseDropManager>();
    boxes->MegaCaseDrop();
    game.engine().scene.Get<ConfirmationDialog>()->Confirm();
    boxes->NextDrop();
    auto& list = game.game().playerDataList();
    // Without this check an empty list would let the rest of the test pass with nothing to grant.
    ASSERT_FALSE(list.unrevealed.empty());
    ASSERT_EQ(list.unrevealed, boxes->droppedItems);
    // Works out the result on a copy: the record as it stands, plus each item not yet granted. The
    // real record is left alone, so the pause saves it with the items still pending.
    expected = game.record();
    for (const auto& item : list.unrevealed) GrantItem(expected, item);
    game.game().Pause(true);  // then the game is stopped without a quit
  }
  auto granted = [&](TestGame& game) {
    const PlayerData& p = game.record();
    EXPECT_EQ(p.coins, expected.coins);
    EXPECT_EQ(p.gems, expected.gems);
    ASSERT_EQ(p.characterDB_.size(), expected.characterDB_.size());
    for (size_t i = 0; i < p.characterDB_.size(); ++i) {
      EXPECT_EQ(p.characterDB_[i].earned, expected.characterDB_[i].earned) << i;
      EXPECT_EQ(p.characterDB_[i].nowPowerPoints, expected.characterDB_[i].nowPowerPoints) << i;
    }
  };
  {
    TestGame game(dir.path());
    game.Start();
    granted(game);
    EXPECT_NE(Notification(game).find("added to your collection"), std::string::npos) << Notification(game);
    // Together with the empty notification in the third run, this shows that the grant and the
    // emptied list were saved during the start itself, as this run neither pauses nor quits.
    EXPECT_TRUE(game.game().playerDataList().unrevealed.empty());
  }
  TestGame game(dir.path());  // stopped again without a save: nothing is granted twice
  game.Start();
  granted(game);
  EXPECT_EQ(Notification(game), "");
}

// Counters a save may hold at the top of their range stay there as boxes
// add to them (the sanitizer build stops at a signed overflow).
TEST(SaveSafety, BoxesOpenedWithCountersAtTheTopDoNotWrap) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  TempDir dir;
  TestGame game(dir.path());
  game.Start();
  PlayerData& p = game.record();
  p.coins = kMax;
  p.openedSmallCases = kMax;
  for (auto& c : p.characterDB_) c.nowPowerPoints = kMax;
  auto* boxes = game.engine().scene.Get<CaseDropManager>();
  for (int box = 0; box < 5; ++box) {
    boxes->DefaultCaseDrop();
    // Time moves on after each tap so that the reveals can proceed; the repeated taps take each
    // box through its drops before the next one is opened.
    for (int tap = 0; tap < 40; ++tap) {
      boxes->NextDrop();
      game.engine().Advance(6.0);
    }
  }
  EXPECT_EQ(p.coins, kMax);
  EXPECT_EQ(p.openedSmallCases, kMax);
  for (const auto& c : p.characterDB_) EXPECT_EQ(c.nowPowerPoints, kMax) << c.DBName;
}

}  // namespace
}  // namespace zark
