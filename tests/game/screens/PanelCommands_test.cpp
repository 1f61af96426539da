/*
 * Sends named commands to the panel controller and checks which scene objects are active, what
 * they display and which sounds were played. Where a test changes the record or a setting, it does
 * so before sending the command whose result it checks, because panels take their content from
 * that state as they open. The sound list is read through Sounds, which hands over what has been
 * played since it was last read. The notification test also advances time with Frames, to follow a
 * line until it is hidden.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "game/screens/PanelParts.h"
#include "game/startup/ControllerParts.h"
#include "support/CaseName.h"

namespace zark {
namespace {

using testing::Screens;

const std::string kClick = "sound/ui/click.wav";
const std::string kBack = "sound/ui/back.wav";

struct SoundCase {
  const char* command;
  std::vector<std::string> sounds;
};

class CommandSounds : public Screens, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(CommandSounds, FollowTheWordsOfTheCommand) {
  panels().ChangePanel(GetParam().command);
  EXPECT_EQ(Sounds(), GetParam().sounds);
}

// The sound depends on words inside the command, matched with their case, and not on whether the
// command is known. NotACommandButOpen still clicks, while openshop is silent. CloseAndOpen holds
// both words and gives a single click, so Open wins over Close.
INSTANTIATE_TEST_SUITE_P(Cases, CommandSounds,
                         ::testing::Values(SoundCase{"OpenShop", {kClick}}, SoundCase{"CloseShop", {kBack}},
                                           SoundCase{"BackToPlayerMinigames", {kBack}},
                                           SoundCase{"SettingsMenuSwipe", {}},
                                           SoundCase{"NotACommandButOpen", {kClick}}, SoundCase{"openshop", {}},
                                           SoundCase{"CloseAndOpen", {kClick}}),
                         [](const auto& tested) { return zark::testing::TestName(tested.param.command); });

TEST_F(Screens, ACommandNotInTheTableChangesNoScreen) {
  panels().ChangePanel("SettingsMenuSwipe");
  // The word Open would earn this command a click, but without an entry of its own it must not
  // move any panel.
  panels().ChangePanel("OpenEverything");
  EXPECT_TRUE(panels().MainPanel->activeSelf());
  for (engine::SceneObject* panel : {panels().WayPanel, panels().ShopPanel, panels().ZarkPass, panels().ProfilePanel,
                                     panels().settingsPanel, panels().settingsMenu}) {
    EXPECT_FALSE(panel->activeSelf()) << panel->name;
  }
}

TEST_F(Screens, SoundsOffSilenceTheCommands) {
  // One call has to turn sounds off, so the test relies on them being on at the start. OpenShop
  // would otherwise give one click.
  controller().ChangeSetting("Sounds");
  panels().ChangePanel("OpenShop");
  EXPECT_TRUE(Sounds().empty());
}

TEST_F(Screens, LeavingTheCharactersFromTheSheetRestoresTheListAndSoundsBackTwice) {
  panels().ChangePanel("OpenCharactersPanel");
  panels().ChangePanel("OpenDescriptionCharacter");
  // Discards the sounds of the two opening commands, so that the final check sees only the two
  // that closing plays.
  Sounds();
  panels().ChangePanel("CloseCharactersPanel");
  EXPECT_FALSE(panels().CharactersPanel->activeSelf());
  EXPECT_TRUE(panels().MainPanel->activeSelf());
  EXPECT_TRUE(panels().valueCharacters->activeSelf());
  EXPECT_TRUE(panels().ScrollViewCharacters->activeSelf());
  EXPECT_FALSE(panels().ChacterPanelDescription->activeSelf());
  EXPECT_EQ(Sounds(), (std::vector<std::string>{kBack, kBack}));
}

TEST_F(Screens, BackWithTheSheetClosedLeavesThePanelAndHidesTheLockedCards) {
  engine::SceneObject* locked = panels().lockedCharacterContent;
  auto& card = engine().scene.Instantiate(*panels().CharactersPanel->FindDescendant("CharacterCard"), *locked);
  // The copied card is switched on by hand. Without this the last check could pass on a card that
  // was hidden all along.
  card.SetActive(true);
  panels().ChangePanel("OpenCharactersPanel");
  panels().ChangePanel("BackDescriptionCharacter");
  EXPECT_FALSE(panels().CharactersPanel->activeSelf());
  EXPECT_TRUE(panels().MainPanel->activeSelf());
  EXPECT_FALSE(card.activeSelf());
}

TEST_F(Screens, ANotificationShowsItsTextAndPlaysItsAnimation) {
  panels().ShowNotification(2);
  EXPECT_TRUE(panels().NotificationText->activeSelf());
  EXPECT_EQ(panels().NotificationText->text->text, controller().notifications[2]);
  EXPECT_FALSE(panels().NotificationText->animation->playing.empty());
  // There is no entry 9, so the text of notification 2 has to stay and the refused id goes to the
  // log.
  panels().ShowNotification(9);
  EXPECT_EQ(panels().NotificationText->text->text, controller().notifications[2]) << "an unknown id changes nothing";
  EXPECT_TRUE(engine().log.Contains("ShowNotification: no notification 9"));
}

// Faded out, the line is hidden, so it no longer lies over the buttons
// under it; a later notification gets its whole time, whatever an earlier
// one had left.
TEST_F(Screens, ANotificationIsHiddenOnceItHasFaded) {
  engine::SceneObject& line = *panels().NotificationText;
  panels().ShowNotification(1);
  Frames(2.0);
  EXPECT_TRUE(line.activeSelf()) << "still being read";
  panels().ShowNotification(2);
  // This is 3.5 seconds after the first notification but only 1.5 after the second. A timer left
  // over from the first would already have hidden the line.
  Frames(1.5);
  EXPECT_TRUE(line.activeSelf()) << "the second notification cut short";
  // Now 3 seconds have passed since the second notification. With the check at 2 seconds above,
  // the line's lifetime must lie between 2 and 3 seconds.
  Frames(1.5);
  EXPECT_FALSE(line.activeSelf()) << "faded but still over the screen";
  panels().ShowNotification(2);
  Frames(0.1);
  EXPECT_TRUE(line.activeSelf()) << "shown again";
}

TEST_F(Screens, TheProfileShowsItsStatisticsAndOnlyItsMainView) {
  // The best trophy count goes straight to its row, while the boxes row is a sum: 4 + 5 + 6 = 15.
  record().maxTrophy = 321;
  record().openedSmallCases = 4;
  record().openedBigCases = 5;
  record().openedMegaCases = 6;
  // Leaves the nickname view open on purpose, to prove that opening the profile resets its inner
  // views.
  panels().inChangeNick->SetActive(true);
  panels().ChangePanel("OpenProfile");
  using Rows = parts::ProfileStatistics;
  auto value = [&](const engine::Part& row) { return engine::ChildAt(panels().ProfilePanel, row)->text->text; };
  EXPECT_EQ(value(Rows::bestTrophies), "321");
  EXPECT_EQ(value(Rows::boxes), "15") << "every box opened";
  EXPECT_EQ(value(Rows::bigBoxes), "5");
  EXPECT_EQ(value(Rows::megaBoxes), "6");
  EXPECT_TRUE(panels().inProfilePanel->activeSelf());
  EXPECT_FALSE(panels().inChangeNick->activeSelf());
  EXPECT_FALSE(panels().MainPanel->activeSelf());
}

TEST_F(Screens, TheSettingsToggleShowsTheStoredChoices) {
  record().music = false;
  record().sounds = true;
  panels().ChangePanel("OpenSettingsPanel");
  // White at the lowest alpha step of an 8-bit channel. The choice that is not in force gets this
  // colour and the one in force gets full white.
  const engine::Color faint{1, 1, 1, 1.0f / 255.0f};
  using Toggle = parts::SettingsToggle;
  EXPECT_EQ(engine::ChildAt(controller().musicBTN, Toggle::off)->image->color, engine::Color::White());
  EXPECT_EQ(engine::ChildAt(controller().musicBTN, Toggle::on)->image->color, faint);
  EXPECT_EQ(engine::ChildAt(controller().soundsBTN, Toggle::off)->image->color, faint);
  EXPECT_EQ(engine::ChildAt(controller().soundsBTN, Toggle::on)->image->color, engine::Color::White());
}

TEST_F(Screens, TheBonusesMarkShowsOnceTheCommunityRewardIsTaken) {
  engine::SceneObject* mark = engine::ChildAt(controller().vkBTN, parts::CommunityButton::tick);
  panels().ChangePanel("OpenBonuses");
  EXPECT_FALSE(mark->activeSelf());
  record().vkRewardReceived = true;
  // Opening is what brings the mark in line with the record, so the panel is opened again after
  // the reward is stored.
  panels().ChangePanel("OpenBonuses");
  EXPECT_TRUE(mark->activeSelf());
}

}  // namespace
}  // namespace zark
