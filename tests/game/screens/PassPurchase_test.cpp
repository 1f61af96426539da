#include <gtest/gtest.h>

#include <algorithm>

#include "ScreensFixture.h"
#include "game/screens/ConfirmationDialog.h"
#include "game/screens/PanelParts.h"
#include "game/state/PlayerDataList.h"
#include "support/CaseName.h"

namespace zark {
namespace {

// The purchase dialog's two offers; the pass panel opens again in every case.
struct PurchaseCase {
  const char* name;
  const char* type;
  int32_t gems;
  int32_t level;
  bool boughtBefore;
  bool bought;  // charged now
  int32_t levelAfter;
  bool notEnoughGems;
};

class Purchase : public testing::Screens, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(Purchase, ChargesOnlyWhatItOffersAndKeepsTheLevelsItSells) {
  const PurchaseCase& c = GetParam();
  record().gems = c.gems;
  record().nowZarkPassLVL = c.level;
  record().nowZarkPassProgress = static_cast<float>(c.level) + 0.25f;
  record().buyedZarkPass = c.boughtBefore;
  engine().scene.Get<ValuesManager>()->UpdateValues();
  panels().ChangePanel("OpenZarkPass");
  panels().ChangePanel("OpenBuyZarkPass");
  Sounds();
  panels().ShowMessage("before");
  const int32_t price = std::string(c.type) == "ZarkPassAdvanced" ? 2490 : 1690;
  controller().ZarkPassBuy(c.type);
  engine().scene.Get<ConfirmationDialog>()->Confirm();  // the player agrees to the price, when asked

  EXPECT_EQ(record().buyedZarkPass, c.bought || c.boughtBefore);
  EXPECT_EQ(record().gems, c.bought ? c.gems - price : c.gems);
  EXPECT_EQ(engine().scene.Get<ValuesManager>()->zarkpassGems->text->text, std::to_string(record().gems));
  EXPECT_EQ(record().nowZarkPassLVL, c.levelAfter);
  // The progress moves with the levels sold: the part of a level already
  // earned is kept, and the next box counts from there.
  EXPECT_NEAR(record().nowZarkPassProgress - static_cast<float>(record().nowZarkPassLVL), 0.25f, 1e-4f);
  EXPECT_EQ(panels().zarkPassBuyPan->activeSelf(), !c.bought);
  EXPECT_TRUE(panels().ZarkPass->activeSelf());
  EXPECT_EQ(panels().zarkPassBuyBTN->activeSelf(), !c.bought && !c.boughtBefore);
  EXPECT_EQ(panels().NotificationText->text->text, c.notEnoughGems ? controller().notifications.at(2) : "before");
  const auto sounds = Sounds();
  EXPECT_EQ(std::find(sounds.begin(), sounds.end(), panels().zarkPassBuy->audio->clip) != sounds.end(), c.bought);
  // The bought lane's cards up to the level reached can be claimed now.
  Frames(0.1);
  engine::SceneObject* card = panels().zarkPassCommercialContent->GetChild(static_cast<size_t>(c.levelAfter));
  EXPECT_EQ(card->image->sprite == panels().canCollectRewardZarkPass, c.bought || c.boughtBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Purchase,
    ::testing::Values(
        PurchaseCase{"PlainAtLevelThree", "ZarkPass", 2000, 3, false, true, 3, false},
        PurchaseCase{"AdvancedAtLevelThree", "ZarkPassAdvanced", 3000, 3, false, true, 9, false},
        PurchaseCase{"PlainOneGemShort", "ZarkPass", 1689, 3, false, false, 3, true},
        PurchaseCase{"AdvancedOneGemShort", "ZarkPassAdvanced", 2489, 3, false, false, 3, true},
        PurchaseCase{"AdvancedWithSixLevelsLeftReachesTheLastLevel", "ZarkPassAdvanced", 2490, 67, false, true, 73,
                     false},
        PurchaseCase{"AdvancedWithFiveLevelsLeftIsNotSold", "ZarkPassAdvanced", 2490, 68, false, false, 68, false},
        PurchaseCase{"AdvancedAtTheLastLevelIsNotSold", "ZarkPassAdvanced", 2490, 73, false, false, 73, false},
        PurchaseCase{"PlainAgainChargesNothing", "ZarkPass", 5000, 3, true, false, 3, false},
        PurchaseCase{"AdvancedAgainChargesNothing", "ZarkPassAdvanced", 5000, 3, true, false, 3, false},
        PurchaseCase{"AnUnknownOfferChargesNothing", "ZarkPassGold", 5000, 3, false, false, 3, false}),
    testing::CaseName());

// The dialog offers the six levels only while all of them fit on the lanes.
TEST_F(Purchase, TheAdvancedOfferShowsOnlyWhileSixLevelsRemain) {
  for (int32_t level : {0, 67, 68, 73}) {
    record().nowZarkPassLVL = level;
    panels().ChangePanel("OpenZarkPass");
    panels().ChangePanel("OpenBuyZarkPass");
    engine::SceneObject* advanced = engine().scene.Find("Canvas/ZarkPass/zarkPassBuyPan/Dialog/Advanced");
    ASSERT_NE(advanced, nullptr);
    EXPECT_EQ(advanced->activeSelf(), level + 6 <= 73) << "level " << level;
    // In its place, the player is told why.
    EXPECT_EQ(engine::ChildAt(panels().zarkPassBuyPan.get(), parts::PassPurchaseDialog::advancedGone)->activeSelf(),
              !advanced->activeSelf());
  }
}

// Boxes after the advanced purchase raise the level as soon as they fill one.
TEST_F(Purchase, TheNextLevelAfterTheAdvancedPurchaseComesWithTheNextBoxes) {
  record().gems = 2490;
  record().nowZarkPassLVL = 3;
  record().nowZarkPassProgress = 3.5f;
  controller().ZarkPassBuy("ZarkPassAdvanced");
  engine().scene.Get<ConfirmationDialog>()->Confirm();
  ASSERT_EQ(record().nowZarkPassLVL, 9);
  record().nowZarkPassProgress += 0.6f;  // a few boxes
  engine().scene.Get<ValuesManager>()->UpdateValues();
  EXPECT_EQ(record().nowZarkPassLVL, 10);
}

}  // namespace
}  // namespace zark
