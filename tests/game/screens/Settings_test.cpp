/*
 * Tests the settings through whole games: what switches and volumes keep over a restart, the
 * question before gems are spent, and the export, import and reset of the save. The restart tests
 * run two games in turn on one folder, so what carries over is what the first one stored there.
 * The gem and save tests stay in one game, compare the record before and after, and answer the
 * same confirmation dialog with Confirm or Cancel. Whatever is asked about must wait for Confirm.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "ScreensFixture.h"
#include "engine/storage/Files.h"
#include "game/boxes/CaseDropManager.h"
#include "game/catalogue/Addressing.h"
#include "game/characters/DescriptionCharacterManager.h"
#include "game/screens/ConfirmationDialog.h"
#include "game/screens/SettingsPanel.h"
#include "game/shop/ShopExchange.h"
#include "game/startup/ControllerParts.h"
#include "game/state/PlayerDataList.h"
#include "game/state/RecordJson.h"
#include "game/state/SaveCodec.h"
#include "support/CaseName.h"

namespace zark {
namespace {

SettingsPanel& Panel(testing::TestGame& game) { return *game.engine().scene.Get<SettingsPanel>(); }
// Null counts as not shown, so a missing object fails an expectation instead of crashing.
bool Shown(engine::SceneObject* o) { return o && o->activeSelf(); }
// The toggle shows "on" when its on image is the one in force.
bool ToggleShowsOn(engine::SceneObject* toggle) {
  // Reads the alpha of the on image: exactly 1 is on, and a lower value counts as off.
  return engine::ChildAt(toggle, parts::SettingsToggle::on)->image->color.a == 1.0f;
}

// A game started in `dir`, played, quit; then started again in the same folder.
class Remembered : public ::testing::Test {
 protected:
  // The optional lets the game be built in place from the folder's path. Tests keep the first game
  // in its own block, so it is destroyed before the second starts on the same folder, while dir_
  // outlives both.
  std::optional<testing::TestGame> Started() {
    std::optional<testing::TestGame> game;
    game.emplace(dir_.path());
    game->Start();
    return game;
  }
  testing::TempDir dir_;
};

struct SwitchCase {
  std::string name;
  SettingSwitch setting;
  bool byDefault;
  // A pointer to member and not an object, because each start has its own panel and the toggle
  // must be looked up in the one at hand.
  engine::ObjectRef SettingsPanel::*toggle;
};

class RememberedSwitch : public Remembered, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(RememberedSwitch, StaysAsThePlayerLeftItAfterARestart) {
  const SwitchCase& c = GetParam();
  {
    auto game = Started();
    EXPECT_EQ(SwitchOn(game->engine().preferences, c.setting), c.byDefault);
    EXPECT_EQ(ToggleShowsOn(Panel(*game).*c.toggle), c.byDefault);
    // ChangeSwitch takes the setting by name, so the case's name is an argument here as well as a
    // test label. Renaming a case changes what is switched.
    Panel(*game).ChangeSwitch(c.name);
    EXPECT_EQ(ToggleShowsOn(Panel(*game).*c.toggle), !c.byDefault);
    game->game().Quit();
  }
  auto again = Started();
  EXPECT_EQ(SwitchOn(again->engine().preferences, c.setting), !c.byDefault);
  EXPECT_EQ(ToggleShowsOn(Panel(*again).*c.toggle), !c.byDefault) << "the toggle shows the remembered value";
  // Of the three settings only ReducedMotion reaches the animator. It starts off and was turned on
  // before the restart, so this is true in that case and false in the others.
  EXPECT_EQ(again->engine().animator.reducedMotion(), c.setting == SettingSwitch::ReducedMotion);
}

// ConfirmGemSpends is the one that starts on, so its case checks that "off" is remembered; the
// other two check "on".
INSTANTIATE_TEST_SUITE_P(Switches, RememberedSwitch,
                         ::testing::Values(SwitchCase{"FastReveal", SettingSwitch::FastReveal, false,
                                                      &SettingsPanel::fastRevealBTN},
                                           SwitchCase{"ReducedMotion", SettingSwitch::ReducedMotion, false,
                                                      &SettingsPanel::reducedMotionBTN},
                                           SwitchCase{"ConfirmGemSpends", SettingSwitch::ConfirmGemSpends, true,
                                                      &SettingsPanel::confirmGemsBTN}),
                         testing::CaseName());

struct VolumeCase {
  std::string name;
  engine::ObjectRef SettingsPanel::*slider;
  // Null when the case names no such source; the test then skips that check.
  const char* looping;     // a source of the group that plays on its own
  const char* oneShot;     // a source of the group played when asked
  const char* otherGroup;  // a source the slider leaves alone
};

class RememberedVolume : public Remembered, public ::testing::WithParamInterface<VolumeCase> {};

// The slider as the player moves it: its value set, then its button's calls.
void Slide(testing::TestGame& game, engine::SceneObject* slider, float value) {
  slider->slider->value = value;
  game.engine().scene.Click(*slider);
}

TEST_P(RememberedVolume, ReachesTheBackendAndStaysAfterARestart) {
  const VolumeCase& c = GetParam();
  auto source = [](testing::TestGame& game, const char* path) { return game.engine().scene.Find(path); };
  {
    auto game = Started();
    Slide(*game, Panel(*game).*c.slider, 0.3f);
    if (c.looping) {
      // A source that is already playing has to take the new volume at once, so it is read from
      // the source itself and not from a later play.
      EXPECT_FLOAT_EQ(source(*game, c.looping)->audio->volume, 0.3f);
    }
    EXPECT_FLOAT_EQ(source(*game, c.otherGroup)->audio->volume, 1.0f);
    // Both are played so that the backend has a last volume for each clip. The slider's group must
    // arrive at 0.3 and the other group still at 1.
    game->engine().PlaySound(source(*game, c.oneShot));
    game->engine().PlaySound(source(*game, c.otherGroup));
    auto& backend = game->session().backend();
    EXPECT_FLOAT_EQ(backend.LastVolume(source(*game, c.oneShot)->audio->clip), 0.3f);
    EXPECT_FLOAT_EQ(backend.LastVolume(source(*game, c.otherGroup)->audio->clip), 1.0f);
    game->game().Quit();
  }
  auto again = Started();
  // Nobody moves the slider in the second game, so 0.3 here and at the backend can only be the
  // remembered value.
  EXPECT_FLOAT_EQ((Panel(*again).*c.slider)->slider->value, 0.3f);
  again->engine().PlaySound(source(*again, c.oneShot));
  EXPECT_FLOAT_EQ(again->session().backend().LastVolume(source(*again, c.oneShot)->audio->clip), 0.3f);
}

// WinMusic serves both cases: the music slider must change it, and the effects slider must leave
// it alone.
INSTANTIATE_TEST_SUITE_P(Groups, RememberedVolume,
                         ::testing::Values(VolumeCase{"music", &SettingsPanel::musicVolume, "Audio/Music/MainTheme",
                                                      "Audio/Music/WinMusic", "Audio/Sounds/Click"},
                                           VolumeCase{"effects", &SettingsPanel::effectsVolume, nullptr,
                                                      "Audio/SoundsDrop/Coins", "Audio/Music/WinMusic"}),
                         testing::CaseName());

// The question before gems are spent, on a skin whose price each case sets.
struct AskCase {
  std::string name;
  int32_t price;
  bool askOn;  // the setting
  bool asked;
};

class GemSpends : public testing::Screens {
 protected:
  DescriptionCharacterManager& sheet() { return *engine().scene.Get<DescriptionCharacterManager>(); }
  ConfirmationDialog& dialog() { return *engine().scene.Get<ConfirmationDialog>(); }
  bool Asking() { return Shown(dialog().confirmationPanel); }

  // The sheet of an earned character on its wardrobe, skin 1 for `price` gems.
  engine::SceneObject* SkinCard(int32_t price) {
    // The price is set in the catalogue and ownership in the record; both must mean the same
    // character, here the first entry of the first group.
    const int position = RecordPosition(controller(), 0, 0);
    ZarkerInfo& e = controller().zarkersDatabase[0].zarkerInfo_[0];
    e.skins.at(1).typeMoney_ = typeMoney::gems;
    e.skins.at(1).cost = price;
    CharacterDB& r = record().characterDB_[static_cast<size_t>(position)];
    r.earned = true;
    // Owns skin 0 and no other, so choosing skin 1 has to be a purchase and not a mere change of
    // clothes.
    r.earnedSkin.assign(e.skins.size(), false);
    r.earnedSkin[0] = true;
    engine::SceneObject* templates = engine().scene.Find("Canvas/CharactersPanel/Templates");
    engine::SceneObject& card = engine().scene.Instantiate(*templates->GetChild(0), *templates);
    // The sheet is opened from a card, and the card's name carries the record position it
    // describes.
    card.name = std::to_string(position);
    sheet().ShowDescriptionCharacter(&card);
    // The wardrobe follows the sheet's character, so the sheet comes first. The card returned is
    // the one named for skin 1.
    panels().ChangePanel("OpenSkins");
    return panels().skinsScroll->FindChild("1");
  }
};

class GemQuestion : public GemSpends, public ::testing::WithParamInterface<AskCase> {};

TEST_P(GemQuestion, AsksFromEightyGemsWhileTheSettingIsOn) {
  const AskCase& c = GetParam();
  SetSwitch(engine().preferences, SettingSwitch::ConfirmGemSpends, c.askOn);
  engine::SceneObject* card = SkinCard(c.price);
  record().gems = 500;
  // Taken after the gems are set, so it is the exact state that must survive while the question is
  // open.
  const PlayerData before = record();
  sheet().ChangeSkin(card);
  EXPECT_EQ(Asking(), c.asked);
  if (c.asked) {
    EXPECT_EQ(record(), before) << "nothing is bought before the player agrees";
    const std::string& skin = controller().zarkersDatabase[0].zarkerInfo_[0].skins.at(1).name;
    EXPECT_EQ(dialog().question->text->text, "Spend " + std::to_string(c.price) + " gems on the skin " + skin + "?");
    dialog().Confirm();
  }
  EXPECT_FALSE(Asking());
  // Holds with and without a question: at 79 gems ChangeSkin alone leaves 421, at 80 it is Confirm
  // that leaves 420.
  EXPECT_EQ(record().gems, 500 - c.price) << "charged once";
}

// 79 and 80 are the two sides of the limit. The last case has a price that would be asked about,
// and the setting alone lets it through.
INSTANTIATE_TEST_SUITE_P(Prices, GemQuestion,
                         ::testing::Values(AskCase{"79 gems", 79, true, false}, AskCase{"80 gems", 80, true, true},
                                           AskCase{"250 gems", 250, true, true},
                                           AskCase{"80 gems, switched off", 80, false, false}),
                         testing::CaseName());

TEST_F(GemSpends, NoLeavesTheRecordAsItWas) {
  engine::SceneObject* card = SkinCard(80);
  record().gems = 500;
  const PlayerData before = record();
  sheet().ChangeSkin(card);
  ASSERT_TRUE(Asking());
  dialog().Cancel();
  EXPECT_FALSE(Asking());
  EXPECT_EQ(record(), before);
  // Cancel has to drop the waiting purchase; if it only hid the panel, this call would still spend
  // the 80 gems.
  dialog().Confirm();  // a stray Yes after No buys nothing
  EXPECT_EQ(record(), before);
}

// Every way to spend gems, at its own price.
struct SpendCase {
  std::string name;
  // Each case brings its own call. The signature offers both the engine and the controller because
  // the purchases start from different components.
  void (*buy)(engine::Engine&, Controller&);
  int32_t price;
  const char* question;  // in English, when asked
};

void Mega(engine::Engine& e, Controller&) { e.scene.Get<CaseDropManager>()->MegaCaseDrop(); }
void Big(engine::Engine& e, Controller&) { e.scene.Get<CaseDropManager>()->BigCaseDrop(); }
void Pass(engine::Engine&, Controller& c) { c.ZarkPassBuy("ZarkPass"); }
void PassWithLevels(engine::Engine&, Controller& c) { c.ZarkPassBuy("ZarkPassAdvanced"); }
// The price depends on the pack, which BuyCoins gets as the scene object of the card pressed.
void Coins(engine::Engine& e, Controller&) {
  e.scene.Get<ShopExchange>()->BuyCoins(e.scene.Find("Canvas/ShopPanel/CoinPacks/1"));
}

class GemSpend : public GemSpends, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(GemSpend, IsAskedAtEightyOrMoreAndChargedOnceAgreed) {
  const SpendCase& c = GetParam();
  // Enough for the dearest case at 2490, so no purchase fails for want of gems.
  record().gems = 5000;
  const PlayerData before = record();
  c.buy(engine(), controller());
  // Takes the limit from the game's own constant. The test does not set the switch and relies on
  // its default, which is on.
  const bool asked = c.price >= kGemsToConfirm;
  ASSERT_EQ(Asking(), asked);
  if (asked) {
    EXPECT_EQ(RecordToJson(record()), RecordToJson(before)) << "nothing is bought before the player agrees";
    EXPECT_EQ(dialog().question->text->text, c.question) << "names what the gems buy";
    dialog().Confirm();
  }
  // The big box costs 30 and is charged without a question, leaving 4970; the pass is charged on
  // Confirm, leaving 3310.
  EXPECT_EQ(record().gems, 5000 - c.price);
}

// The big box has an empty question because its price is below the limit and the text is not
// compared.
INSTANTIATE_TEST_SUITE_P(Spends, GemSpend,
                         ::testing::Values(SpendCase{"mega box", &Mega, 80, "Spend 80 gems on a mega box?"},
                                           SpendCase{"big box", &Big, 30, ""},
                                           SpendCase{"pass", &Pass, 1690, "Spend 1690 gems on the Zark pass?"},
                                           SpendCase{"pass with levels", &PassWithLevels, 2490,
                                                     "Spend 2490 gems on the Zark pass and 6 levels?"},
                                           SpendCase{"coins for 90 gems", &Coins, 90, "Spend 90 gems on 1450 coins?"}),
                         testing::CaseName());

TEST_F(GemSpends, AMegaBoxATrackGivesIsNotAsked) {
  const int32_t gems = record().gems;
  engine().scene.Get<CaseDropManager>()->OpenRewardBox(TypeValues::MegaBox);
  EXPECT_FALSE(Asking());
  EXPECT_EQ(record().gems, gems);
  // The count shows that the box was really opened, so the unchanged gems do not just mean that
  // nothing happened.
  EXPECT_EQ(record().openedMegaCases, 1);
}

// The save from the settings: exported, brought back, refused, reset.
class SaveInSettings : public testing::Screens {
 protected:
  SettingsPanel& settings() { return *engine().scene.Get<SettingsPanel>(); }
  ConfirmationDialog& dialog() { return *engine().scene.Get<ConfirmationDialog>(); }
  PlayerDataList& list() { return game_.game().playerDataList(); }
  std::string Message() { return settings().saveMessage->text->text; }
  // Gives an empty string when the folder holds no .lox file. Its caller has made a single export
  // by then.
  std::string Exported() {
    std::string newest;
    for (const auto& entry : std::filesystem::directory_iterator(settings().ExportsFolder())) {
      if (entry.path().extension() == ".lox") newest = entry.path().string();
    }
    return newest;
  }
  std::string SaveBytes() { return engine::ReadFile(list().SavePath(), 1 << 20).bytes.value_or(""); }
};

// The import asks first, naming the record it replaces and the file; only a yes replaces it.
TEST_F(SaveInSettings, AnExportedSaveComesBackOnImportOnceThePlayerAgrees) {
  record().gems = 1234;
  settings().ExportSave();
  const std::string file = Exported();
  ASSERT_FALSE(file.empty());
  EXPECT_NE(Message().find(file), std::string::npos) << "the player is shown where it went: " << Message();
  // The record now differs from the exported one, so the question can be seen to name the present
  // values and the import to bring back 1234 in place of 7.
  record().gems = 7;
  record().trophy = 345;
  record().account_nick = "Ferro";
  for (size_t i = 0; i < 3; ++i) record().characterDB_.at(i).earned = true;
  const PlayerData current = record();

  settings().ImportSave();
  ASSERT_TRUE(Shown(dialog().confirmationPanel));
  const std::string question = dialog().question->text->text;
  const std::string name = std::filesystem::path(file).filename().string();
  for (const std::string& named : {std::string("Ferro"), std::string("345"), std::string("3"), name}) {
    EXPECT_NE(question.find(named), std::string::npos) << named << " in: " << question;
  }
  dialog().Cancel();
  EXPECT_EQ(record(), current) << "nothing before the answer";

  // The No above ended the first request, so the import has to be asked for again before Confirm
  // can act.
  settings().ImportSave();
  dialog().Confirm();
  EXPECT_EQ(record().gems, 1234) << Message();
  EXPECT_NE(Message().find(file), std::string::npos) << Message();
}

struct BadFile {
  std::string name;
  std::string bytes;
};
class RefusedImport : public SaveInSettings, public ::testing::WithParamInterface<BadFile> {};

TEST_P(RefusedImport, IsRefusedInThePlayersWordsAndChangesNothing) {
  record().gems = 4321;
  // Puts the 4321 gems on disk too, so the refusal is checked against the saved file as well as
  // the record in memory.
  list().SaveData();
  // No export has been made in this test, so the folder may not exist yet.
  std::filesystem::create_directories(settings().ExportsFolder());
  const std::string file = settings().ExportsFolder() + "bad.lox";
  // The stream is a temporary, closed at the end of this statement, so the bytes are in the file
  // before the import reads it.
  std::ofstream(file, std::ios::binary) << GetParam().bytes;
  const std::string saved = SaveBytes();
  const PlayerData before = record();
  settings().ImportSave();
  // Agreeing must not help a file that cannot be read. The test leaves open whether the refusal
  // comes before or after this answer.
  dialog().Confirm();
  EXPECT_EQ(record(), before);
  EXPECT_EQ(SaveBytes(), saved);
  std::string expected = controller().Text("SAVE_IMPORT_REFUSED");
  // 6 is the length of "{file}", which gives way to the full path and not just the file's name.
  expected.replace(expected.find("{file}"), 6, file);
  EXPECT_EQ(Message(), expected);
}

INSTANTIATE_TEST_SUITE_P(Files, RefusedImport,
                         ::testing::Values(BadFile{"not base64", "this is not a save"}, BadFile{"empty", ""},
                                           BadFile{"a record cut short", "eyJQbGF5ZXJEYXRh"}),
                         testing::CaseName());

TEST_F(SaveInSettings, ResetsOnlyOnceThePlayerAgreesAndKeepsTheOldSave) {
  record().gems = 4321;
  settings().ResetSave();
  ASSERT_TRUE(Shown(dialog().confirmationPanel));
  EXPECT_EQ(record().gems, 4321) << "nothing before the answer";
  dialog().Cancel();
  EXPECT_EQ(record().gems, 4321);

  settings().ResetSave();
  dialog().Confirm();
  // The starting gems of a new record are not fixed here, only that the old amount is gone.
  EXPECT_NE(record().gems, 4321);
  EXPECT_EQ(record().trophy, 0);
  auto kept = engine::ReadFile(list().SavePath() + ".bak", 1 << 20);
  ASSERT_TRUE(kept.bytes);
  DecodedSave decoded = DecodeSave(*kept.bytes);
  ASSERT_FALSE(decoded.records.empty());
  // The test set 4321 in memory and did not save it, so finding it in the .bak file means the
  // reset wrote the current record out before replacing it.
  EXPECT_EQ(decoded.records[0].gems, 4321) << "the replaced save is kept as a generation";
}

}  // namespace
}  // namespace zark
