#include <gtest/gtest.h>

#include "game/boxes/CaseDropManager.h"
#include "game/catalogue/Addressing.h"
#include "game/screens/PlayerSettings.h"
#include "game/startup/Controller.h"
#include "game/state/RecordJson.h"
#include "support/TestGame.h"

namespace zark {
namespace {

// Boxes of every kind opened and tapped through, each tap waited out as
// long as `waitSeconds`, in a game of a fixed seed.
struct Played {
  testing::TempDir dir;
  testing::TestGame game{dir.path(), ZARKBOX_TEST_CONTENT_DIR, 42};
  CaseDropManager* boxes = nullptr;
  std::vector<std::string> sounds;
  bool everWaitedShort = false;  // a tap found the reveal still under way

  Played(bool fast, double waitSeconds) {
    game.Start();
    SetSwitch(game.engine().preferences, SettingSwitch::FastReveal, fast);
    SetSwitch(game.engine().preferences, SettingSwitch::ConfirmGemSpends, false);
    game.record().gems = 2000;
    boxes = game.engine().scene.Get<CaseDropManager>();
    game.session().backend().TakeSounds();
    // A character of each rarity given as a reward: every entrance is seen at least once.
    for (int group = 1; group <= 6; ++group) {
      DroppedItemDB character;
      character.type_ = DroppedItemDB::type::Zarker;
      character.rarity = group;
      character.index = 0;
      character.indexInStructure = RecordPosition(game.game().controller(), group, 0);
      boxes->RevealReward(character);
      TapThrough(waitSeconds);
    }
    for (int round = 0; round < 6; ++round) {
      for (void (CaseDropManager::*open)() :
           {&CaseDropManager::MegaCaseDrop, &CaseDropManager::BigCaseDrop, &CaseDropManager::DefaultCaseDrop}) {
        (boxes->*open)();
        TapThrough(waitSeconds);
      }
    }
    sounds = game.session().backend().TakeSounds();
  }

  void TapThrough(double waitSeconds) {
    while (boxes->DropCasePanel->activeSelf()) {
      game.engine().Advance(waitSeconds);
      everWaitedShort = everWaitedShort || !boxes->canClick;
      boxes->NextDrop();
    }
  }
};

// The cooldown clocks of the minigames run on game time, which the waits differ in.
nlohmann::ordered_json Granted(const PlayerData& record) {
  auto json = RecordToJson(record);
  json.erase("cooldownMinigame0");
  json.erase("cooldownMinigame1");
  return json;
}

// A character's entrance and description take 4.6 s in full: a wait of
// 1.2 s is enough only when every step takes a quarter of its time.
TEST(FastReveal, GivesTheRecordAndTheSoundsOfTheFullRevealInAQuarterOfTheTime) {
  Played full(false, 4.7);
  Played fast(true, 1.2);
  ASSERT_GT(full.game.record().openedMegaCases, 0);
  EXPECT_FALSE(fast.everWaitedShort) << "a fast step outlasted its quarter";
  EXPECT_EQ(Granted(fast.game.record()), Granted(full.game.record()));
  EXPECT_EQ(fast.sounds, full.sounds) << "every sound is kept";

  Played fullTooQuick(false, 1.2);
  EXPECT_TRUE(fullTooQuick.everWaitedShort) << "the full reveal is not shortened: this run shows no difference";
}

}  // namespace
}  // namespace zark
