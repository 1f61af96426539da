/*
 * Runs a character upgrade on a sheet opened through the panels and checks the payment, the
 * labels, the sounds and the circle effect. The fixture marks the character earned, makes a card
 * named "0", opens the two panels in order and shows the sheet. The tests then set power points
 * and coins relative to Price, call UpgradeCharacter directly and compare the record and the scene
 * objects with what the price predicts. The circle tests also move time on, because its hiding is
 * delayed.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/WidgetAccess.h"
#include "game/boxes/CaseDropManager.h"
#include "game/catalogue/Addressing.h"
#include "game/characters/DescriptionCharacterManager.h"
#include "game/characters/SheetParts.h"
#include "game/hud/ValuesManager.h"
#include "game/screens/ScreensFixture.h"
#include "support/CaseName.h"

namespace zark {
namespace {

// The upgrade of the character on the sheet (record 0, earned).
class Upgrade : public testing::Screens {
 protected:
  Upgrade() {
    Character().earned = true;
    engine::SceneObject* templates = engine().scene.Find("Canvas/CharactersPanel/Templates");
    engine::SceneObject& card = engine().scene.Instantiate(*templates->GetChild(0), *templates);
    card.name = "0";
    panels().ChangePanel("OpenCharactersPanel");
    panels().ChangePanel("OpenDescriptionCharacter");
    sheet().ShowDescriptionCharacter(&card);
    // The result is dropped on purpose: reading here takes away the sounds of opening the panels,
    // so a test sees just those of the upgrade.
    Sounds();
  }
  DescriptionCharacterManager& sheet() { return *panels().descriptionCharacterManager; }
  CharacterDB& Character() { return record().characterDB_[0]; }
  // The price of leaving the given level. The table is offset by one, so Price(1), the step from
  // level 1 to 2, reads entry 2.
  const ZarkerPowerPointsDB& Price(int level) {
    return controller().zarkerPowerPointsDBs[static_cast<size_t>(level + 1)];
  }
  // An inactive label counts as no message, so text left in a hidden label is not taken for a new
  // notification.
  std::string Notification() {
    return panels().NotificationText->activeSelf() ? panels().NotificationText->text->text : std::string();
  }
  bool CircleShown() { return sheet().effectUpgradeCircle->activeSelf(); }
};

// The two balances against the price of the next level; "short" is one below it.
struct PayCase {
  std::string name;
  int powerPointsOver;  // power points minus the requirement
  int coinsOver;        // coins minus the price
  int notification;     // -1: the level rises
};

class UpgradePay : public Upgrade, public ::testing::WithParamInterface<PayCase> {};

TEST_P(UpgradePay, PowerPointsAreTestedBeforeCoinsAndAShortfallChangesNothing) {
  const PayCase& c = GetParam();
  const ZarkerPowerPointsDB& p = Price(1);
  Character().nowPowerPoints = p.powerPointsRequired + c.powerPointsOver;
  record().coins = p.needMoney + c.coinsOver;
  // Copied after both balances are set, so a refusal can be checked against the whole record and
  // not just the two balances.
  PlayerData before = record();
  sheet().UpgradeCharacter();
  std::vector<std::string> sounds = Sounds();
  if (c.notification >= 0) {
    EXPECT_EQ(record(), before);
    EXPECT_EQ(Notification(), controller().notifications[static_cast<size_t>(c.notification)]);
    EXPECT_EQ(sounds, std::vector<std::string>{panels().click->audio->clip});
    EXPECT_FALSE(CircleShown());
    return;
  }
  EXPECT_EQ(Character().nowStrength, 2);
  // What is left equals the surplus: with requirement + 7 points and price + 9 coins, paying
  // leaves 7 and 9.
  EXPECT_EQ(Character().nowPowerPoints, c.powerPointsOver);
  EXPECT_EQ(record().coins, c.coinsOver);
  EXPECT_EQ(Notification(), "");
  EXPECT_EQ(sheet().strength->text->text, "2");
  EXPECT_EQ(engine().scene.Get<ValuesManager>()->coins->text->text, std::to_string(c.coinsOver)) << "the head-up coins";
  EXPECT_TRUE(CircleShown());
  EXPECT_TRUE(sheet().effectUpgradeParticleSystem->particles->playing);
  EXPECT_TRUE(panels().CharactersPanel->activeSelf());
  EXPECT_EQ(sounds, (std::vector<std::string>{panels().click->audio->clip, panels().upgradeZarker->audio->clip}));
}

// Notification 0 is for power points and 1 for coins. With both one short the answer is 0, which
// fixes the order of the two tests.
INSTANTIATE_TEST_SUITE_P(Cases, UpgradePay,
                         ::testing::Values(PayCase{"exactly enough of both", 0, 0, -1},
                                           PayCase{"more of both", 7, 9, -1}, PayCase{"power points short", -1, 100, 0},
                                           PayCase{"coins short", 5, -1, 1},
                                           PayCase{"both short tells of power points only", -1, -1, 0}),
                         testing::CaseName{});

TEST_F(Upgrade, PowerPointsAboveTheRequirementCarryOverAndMayFillTheBarAgain) {
  int next = Price(2).powerPointsRequired;
  // Enough for two steps: paying the first requirement leaves exactly the second, so the bar reads
  // next/next and its slider stands at 1.
  Character().nowPowerPoints = Price(1).powerPointsRequired + next;
  record().coins = Price(1).needMoney;
  sheet().UpgradeCharacter();
  EXPECT_EQ(Character().nowPowerPoints, next);
  EXPECT_EQ(sheet().starPointsVal->text->text, std::to_string(next) + "/" + std::to_string(next));
  EXPECT_FLOAT_EQ(sheet().starPoints->slider->value, 1.0f);
  EXPECT_EQ(engine::ChildAt(sheet().starPoints, parts::PowerPointsBar::fill)->image->color,
            engine().scene.Get<CaseDropManager>()->canUpgraded);
  EXPECT_EQ(sheet().upgradeBTN->image->sprite, sheet().canUpgradeBTN);
  EXPECT_EQ(engine::ChildAt(sheet().upgradeBTN, parts::UpgradeButton::cost)->text->text,
            std::to_string(Price(2).needMoney));
}

TEST_F(Upgrade, StepByStepToTheTopLevelHidesTheBarAndTheButton) {
  // Relies on the character starting at level 1, so that level and nowStrength move together.
  // Balances are set, not added, so each step is paid exactly.
  for (int level = 1; level < DescriptionCharacterManager::kTopLevel; ++level) {
    Character().nowPowerPoints = Price(level).powerPointsRequired;
    record().coins = Price(level).needMoney;
    ASSERT_TRUE(sheet().upgradeBTN->activeSelf()) << level;
    sheet().UpgradeCharacter();
    ASSERT_EQ(Character().nowStrength, level + 1);
    EXPECT_EQ(sheet().strength->text->text, std::to_string(level + 1));
  }
  EXPECT_FALSE(sheet().starPoints->activeSelf());
  EXPECT_FALSE(sheet().upgradeBTN->activeSelf());
  PlayerData before = record();
  // The handler is called directly because the hidden button can no longer be tapped; it must
  // itself stop at the top level.
  sheet().UpgradeCharacter();
  EXPECT_EQ(record(), before) << "no level past the top";
}

TEST_F(Upgrade, ASecondUpgradeRestartsTheCircleAndOnlyItsHideCounts) {
  // Both steps are paid for in advance, so the second upgrade can follow while the first circle is
  // still playing.
  for (int level = 1; level <= 2; ++level) {
    Character().nowPowerPoints += Price(level).powerPointsRequired;
    record().coins += Price(level).needMoney;
  }
  sheet().UpgradeCharacter();
  Frames(1.0);
  EXPECT_TRUE(engine().animator.IsPlaying(*sheet().effectUpgradeCircle));
  sheet().UpgradeCharacter();
  EXPECT_EQ(sheet().effectUpgradeCircle->animation->time, 0.0f) << "restarted";
  Frames(1.0);
  EXPECT_TRUE(CircleShown()) << "the first upgrade's hide was cancelled";
  // Counted from the second upgrade, the circle is still shown at 1.45 and gone at 1.55. The first
  // upgrade's hide would have fallen before the check at 1.0.
  Frames(0.45);
  EXPECT_TRUE(CircleShown());
  Frames(0.1);
  EXPECT_FALSE(CircleShown());
}

TEST_F(Upgrade, OpeningAnotherSheetHidesTheCircleAtOnce) {
  Character().nowPowerPoints = Price(1).powerPointsRequired;
  record().coins = Price(1).needMoney;
  sheet().UpgradeCharacter();
  ASSERT_TRUE(CircleShown());
  // This is the fixture's own card, so showing the same character again is enough to hide the
  // circle, with no frame run in between.
  engine::SceneObject* card = engine().scene.Find("Canvas/CharactersPanel/Templates")->FindChild("0");
  sheet().ShowDescriptionCharacter(card);
  EXPECT_FALSE(CircleShown());
}

}  // namespace
}  // namespace zark
