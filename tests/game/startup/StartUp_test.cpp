/*
 * Follows a game through its start: what the first one creates, how the language is chosen, how a
 * saved record comes back and what happens to unreadable or leftover files. Tests that need an
 * earlier run create one TestGame, let it save and go, then start another on the same directory.
 * The Settings fixture starts its game before each test and checks that a setting changes the
 * record, the scene and the button together. The last test drives the engine's clock to check the
 * cooldowns.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/Preferences.h"
#include "game/catalogue/Addressing.h"
#include "game/localisation/LanguagesManager1.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "game/startup/ControllerParts.h"
#include "game/state/PlayerDataList.h"
#include "game/state/SaveCodec.h"
#include "support/CaseName.h"
#include "support/TestGame.h"

namespace zark {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::TestGame;

// Objects are reached through the fields the scene binds, not by path, so
// the scene's layout may change freely.
engine::SceneObject& SettingsPanel(TestGame& game) {
  return *game.engine().scene.Get<PanelsController>()->settingsPanel;
}

TEST(StartUp, AFirstStartCreatesTheFirstRecordAndStartsTheServices) {
  TempDir dir;
  TestGame game(dir.path());
  // Replaced before Start, because the start reads the device language to choose the first one.
  game.session().platform().systemLanguage = [] { return std::string("Russian"); };
  game.Start();

  const PlayerData& p = game.record();
  const Controller& c = game.game().controller();
  EXPECT_EQ(game.game().playerDataList().playerData.size(), 1u);
  EXPECT_EQ(p.coins, 1000);
  EXPECT_EQ(p.gems, 1000);
  EXPECT_EQ(p.starPoints, 1000);
  EXPECT_EQ(p.account_nick, "BEST PLAYER");
  EXPECT_EQ(p.characterDB_.size(), static_cast<size_t>(c.CharacterCount()));
  EXPECT_TRUE(p.characterDB_[0].earned);
  for (size_t i = 1; i < p.characterDB_.size(); ++i) EXPECT_FALSE(p.characterDB_[i].earned) << i;
  // Runs on across the groups, since the record holds the characters as one flat list in catalogue
  // order, group after group.
  int position = 0;
  for (const auto& group : c.zarkersDatabase) {
    for (const auto& entry : group.zarkerInfo_) {
      EXPECT_EQ(p.characterDB_[position].DBName, entry.dbName);
      EXPECT_EQ(p.characterDB_[position].nowInZarkPass, entry.zarkPassReward) << entry.dbName;
      ++position;
    }
  }

  auto& engine = game.engine();
  EXPECT_EQ(engine.preferences.GetString("SelectedLanguage_"), "ru");
  EXPECT_EQ(engine.preferences.GetInt("FirstLoad"), 1);
  // Both are on disk once the start is over.
  engine::Preferences stored(dir.File("preferences.json"), engine.log);
  // A second Preferences object reads the file itself, so the values must be on disk and not only
  // in the running engine's memory.
  stored.Load();
  EXPECT_EQ(stored.GetString("SelectedLanguage_"), "ru");
  EXPECT_EQ(stored.GetInt("FirstLoad"), 1);
  EXPECT_TRUE(engine.log.Contains("needru"));
  EXPECT_FALSE(SettingsPanel(game).activeSelf());
  EXPECT_EQ(c.phrases[2], game.engine().scene.Get<LanguagesManager1>()->Fields.at("PHRASES2"));
  EXPECT_EQ(game.session().backend().targetFrameRate(), 60);
  auto& platform = game.session().platform();
  EXPECT_TRUE(platform.ads.initialized());
  EXPECT_FALSE(platform.ads.autoCache(platform::INTERSTITIAL));
  EXPECT_FALSE(platform.ads.autoCache(platform::REWARDED_VIDEO));
  // The ads count as loaded only after one more frame, so checking them right after Start would be
  // too early.
  engine.Advance(engine::Engine::kFrameSeconds);  // the loads answer from the network's thread
  EXPECT_TRUE(platform.ads.IsLoaded(platform::INTERSTITIAL));
  EXPECT_TRUE(platform.ads.IsLoaded(platform::REWARDED_VIDEO));
  EXPECT_TRUE(engine.log.Contains("Interstitial loaded"));
  EXPECT_TRUE(engine.log.Contains("Video loaded"));
  EXPECT_TRUE(platform.gamesServices.signedIn());
  EXPECT_TRUE(c.rateGameButton->activeSelf());
  EXPECT_TRUE(fs::exists(dir.File("PlayerData.lox"))) << "the first record is saved at the end of its first frame";
}

// A row gives the device language, the language code expected in the preferences, and whether the
// settings panel opens for the player to choose.
struct LanguageCase {
  const char* device;
  const char* stored;
  bool pickerShown;
};

class FirstLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(FirstLanguage, FollowsTheDeviceWhenOfferedAndAsksOtherwise) {
  TempDir dir;
  TestGame game(dir.path());
  // Held as a string and captured by value, so the callback owns its text however long the
  // platform keeps it.
  std::string device = GetParam().device;
  game.session().platform().systemLanguage = [device] { return device; };
  game.Start();
  EXPECT_EQ(game.engine().preferences.GetString("SelectedLanguage_"), GetParam().stored);
  EXPECT_EQ(SettingsPanel(game).activeSelf(), GetParam().pickerShown);
}

// Russian and English are offered, so they are stored as "ru" and "en" without a question. German
// is not offered: "en" is stored for now and the panel opens. A device that reports "Unknown" is
// treated the same way.
INSTANTIATE_TEST_SUITE_P(Cases, FirstLanguage,
                         ::testing::Values(LanguageCase{"Russian", "ru", false}, LanguageCase{"English", "en", false},
                                           LanguageCase{"German", "en", true}, LanguageCase{"Unknown", "en", true}),
                         [](const auto& tested) { return zark::testing::TestName(tested.param.device); });

TEST(StartUp, AStoredLanguageIsKept) {
  TempDir dir;
  {
    TestGame first(dir.path());
    // This game is never started, so the directory holds a language choice but no record. The next
    // game is then a first start in every respect except the language.
    first.engine().preferences.SetString("SelectedLanguage_", "ru");
  }
  TestGame game(dir.path());
  game.session().platform().systemLanguage = [] { return std::string("English"); };
  game.Start();
  EXPECT_EQ(game.engine().preferences.GetString("SelectedLanguage_"), "ru");
  // The log line that names the needed language belongs to choosing one; its absence shows that
  // the device's English was not considered.
  EXPECT_FALSE(game.engine().log.Contains("need"));
}

TEST(StartUp, ASavedRecordIsLoadedAtTheNextStart) {
  TempDir dir;
  {
    TestGame game(dir.path());
    game.Start();
    game.record().coins = 77;
    game.record().canReceiveTrophyRoadStage = {1};
    // Pausing is enough to write the save, so the values must survive even though this game never
    // quits.
    game.game().Pause(true);
  }
  TestGame game(dir.path());
  game.Start();
  EXPECT_EQ(game.record().coins, 77);
  EXPECT_EQ(game.record().canReceiveTrophyRoadStage, std::vector<int32_t>{1});
  EXPECT_EQ(game.game().playerDataList().playerData.size(), 1u);
}

// A save that reads is used whatever became of the preferences.
TEST(StartUp, AReadableSaveIsUsedWhateverThePreferencesSay) {
  // The cases include preferences cut off in the middle, a set with an extra key and one without
  // FirstLoad. In each of them the 77 coins must load and FirstLoad must be 1 again, so the save
  // decides and not the preferences.
  for (const char* preferences :
       {"", "{\"FirstLoad\":1,\"SelectedLang", R"({"FirstLoad":1,"SelectedLanguage_":"en","Other":true})",
        R"({"SelectedLanguage_":"en"})"}) {
    TempDir dir;
    {
      TestGame game(dir.path());
      game.Start();
      game.record().coins = 77;
      game.game().Quit();
    }
    fs::remove(dir.File("preferences.json"));
    // Text is written only when the case has some; otherwise the file stays removed and the start
    // finds no preferences at all.
    if (*preferences) testing::WriteText(dir.File("preferences.json"), preferences);
    TestGame game(dir.path());
    game.Start();
    EXPECT_EQ(game.record().coins, 77) << preferences;
    EXPECT_EQ(game.engine().preferences.GetInt("FirstLoad"), 1) << preferences;
  }
}

TEST(StartUp, AnUnreadableSaveIsKeptAsideAndTheGameStartsWithAFirstRecord) {
  TempDir dir;
  {
    TestGame game(dir.path());
    game.Start();
    game.game().Quit();
  }
  testing::WriteText(dir.File("PlayerData.lox"), "not a save");
  TestGame game(dir.path());
  game.Start();
  EXPECT_EQ(game.record().coins, 1000);
  EXPECT_EQ(game.game().playerDataList().playerData.size(), 1u);
  EXPECT_TRUE(game.engine().log.Contains("Unreadable"));
  bool keptAside = false;
  for (const auto& e : fs::directory_iterator(dir.path())) {
    // Only the start of the name is fixed, so the directory is searched by prefix. The content is
    // compared too, because the player's file must be kept unchanged and not just replaced by an
    // empty one.
    if (e.path().filename().string().starts_with("PlayerData.lox.unreadable-")) {
      keptAside = testing::ReadText(e.path().string()) == "not a save";
    }
  }
  EXPECT_TRUE(keptAside);
}

TEST(StartUp, StaleTemporaryFilesOfAnInterruptedSaveAreRemoved) {
  TempDir dir;
  // Stands for a save interrupted before its temporary file took the place of the real one. There
  // is no main save here, so the start must clear the leftover without needing one.
  testing::WriteText(dir.File("PlayerData.lox.zbtmp"), "half a save");
  TestGame game(dir.path());
  game.Start();
  EXPECT_FALSE(fs::exists(dir.File("PlayerData.lox.zbtmp")));
}

class Settings : public ::testing::Test {
 protected:
  void SetUp() override { game.Start(); }
  Controller& controller() { return game.game().controller(); }
  // A parent without children gives false, so an empty or unbound sound group cannot pass as fully
  // shown.
  static bool AllChildrenShown(const engine::SceneObject* parent) {
    for (const auto& child : parent->children()) {
      if (!child->activeSelf()) return false;
    }
    return !parent->children().empty();
  }
  static bool AnyChildShown(const engine::SceneObject* parent) {
    for (const auto& child : parent->children()) {
      if (child->activeSelf()) return true;
    }
    return false;
  }
  // Each toggle has an "on" and an "off" image, and the one that applies is told by its opacity: 1
  // for the current state, 1/255 for the other.
  static float Alpha(const engine::SceneObject* toggle, const engine::Part& image) {
    return engine::ChildAt(toggle, image)->image->color.a;
  }
  using Toggle = parts::SettingsToggle;

  // Declared before the game, which takes its path. Members are destroyed in reverse order, so the
  // directory also outlives the game that writes into it.
  TempDir dir;
  TestGame game{dir.path()};
};

TEST_F(Settings, MusicTogglesTheMusicAndItsButtonAndTwiceRestoresBoth) {
  const engine::SceneObject* toggle = controller().musicBTN;
  controller().ChangeSetting("Music");
  EXPECT_FALSE(game.record().music);
  EXPECT_FALSE(AnyChildShown(controller().Music));
  EXPECT_FLOAT_EQ(Alpha(toggle, Toggle::off), 1.0f);
  EXPECT_FLOAT_EQ(Alpha(toggle, Toggle::on), 1.0f / 255.0f);

  controller().ChangeSetting("Music");
  EXPECT_TRUE(game.record().music);
  EXPECT_TRUE(AllChildrenShown(controller().Music));
  EXPECT_FLOAT_EQ(Alpha(toggle, Toggle::on), 1.0f);
  EXPECT_FLOAT_EQ(Alpha(toggle, Toggle::off), 1.0f / 255.0f);
}

TEST_F(Settings, SoundsCoversBothSoundGroupsAndOtherValuesDoNothing) {
  controller().ChangeSetting("Sounds");
  EXPECT_FALSE(game.record().sounds);
  EXPECT_FALSE(AnyChildShown(controller().Sounds));
  EXPECT_FALSE(AnyChildShown(controller().SoundsDrop));
  EXPECT_TRUE(AllChildrenShown(controller().Music));
  EXPECT_FLOAT_EQ(Alpha(controller().soundsBTN, Toggle::off), 1.0f);

  PlayerData before = game.record();
  // Setting names are matched with their case, so "music" is not "Music". An unknown name must
  // leave the whole record equal, not just the music flag.
  controller().ChangeSetting("music");
  EXPECT_EQ(game.record(), before);
}

TEST_F(Settings, AStoredSettingIsAppliedAtStartUp) {
  controller().ChangeSetting("Sounds");
  game.game().Pause(true);
  // Starts while the first game still exists, so the setting can reach it only through the save
  // that the pause wrote.
  TestGame again(dir.path());
  again.Start();
  EXPECT_FALSE(again.record().sounds);
  EXPECT_FALSE(AnyChildShown(again.game().controller().SoundsDrop));
  EXPECT_TRUE(AllChildrenShown(again.game().controller().Music));
}

TEST(CooldownClock, CountsBothCooldownsDownOnceASecondToMinusOne) {
  TempDir dir;
  TestGame game(dir.path());
  game.Start();
  game.record().cooldownMinigame0 = 2;
  game.record().cooldownMinigame1 = 0;
  game.engine().Advance(1.0);
  EXPECT_EQ(game.record().cooldownMinigame0, 1);
  EXPECT_EQ(game.record().cooldownMinigame1, -1);
  // Three more seconds would take the first cooldown from 1 to -2, but it stops at -1, and the
  // second, already at -1, does not move.
  game.engine().Advance(3.0);
  EXPECT_EQ(game.record().cooldownMinigame0, -1);
  EXPECT_EQ(game.record().cooldownMinigame1, -1);
}

}  // namespace
}  // namespace zark
