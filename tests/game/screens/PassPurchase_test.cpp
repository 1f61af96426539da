/*
 * Buys the pass through the confirmation dialog and checks gems, level, waiting-reward count,
 * panels, message and sound against a table of cases. The pass and purchase panels are opened
 * first, then the offer is requested and confirmed. Refused and unknown offers run through the
 * same steps, so the assertions compare with the case's outcome instead of assuming success.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ScreensFixture.h"
#include "game/screens/ConfirmationDialog.h"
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
  bool bought;
  int32_t gemsAfter;
  int32_t levelAfter;  // -1: the lanes' last level
  int32_t countAdded;  // -1: the level after, plus six
  bool notEnoughGems;
};

class Purchase : public testing::Screens, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(Purchase, ChargesRaisesTheLevelAndCountsTheRewardsWaiting) {
  const PurchaseCase& c = GetParam();
  record().gems = c.gems;
  record().nowZarkPassLVL = c.level;
  const int32_t count = record().zarkPassCanReceiveCount;
  panels().ChangePanel("OpenZarkPass");
  panels().ChangePanel("OpenBuyZarkPass");
  // Clears the setup's sounds; the marker message below shows afterwards whether a notification
  // replaced it.
  Sounds();
  panels().ShowMessage("before");
  controller().ZarkPassBuy(c.type);
  engine().scene.Get<ConfirmationDialog>()->Confirm();  // the player agrees to the price

  const int32_t last = static_cast<int32_t>(controller().ZarkPassItemsReward.size()) - 1;
  const int32_t levelAfter = c.levelAfter < 0 ? last : c.levelAfter;
  EXPECT_EQ(record().buyedZarkPass, c.bought);
  EXPECT_EQ(record().gems, c.gemsAfter);
  EXPECT_EQ(record().nowZarkPassLVL, levelAfter);
  EXPECT_LE(record().nowZarkPassLVL, last);
  EXPECT_EQ(record().zarkPassCanReceiveCount, count + (c.countAdded < 0 ? levelAfter + 6 : c.countAdded));
  EXPECT_EQ(panels().zarkPassBuyPan->activeSelf(), !c.bought);
  EXPECT_TRUE(panels().ZarkPass->activeSelf());
  EXPECT_EQ(panels().zarkPassBuyBTN->activeSelf(), !c.bought);
  EXPECT_EQ(panels().NotificationText->text->text, c.notEnoughGems ? controller().notifications.at(2) : "before");
  const auto sounds = Sounds();
  EXPECT_EQ(std::find(sounds.begin(), sounds.end(), panels().zarkPassBuy->audio->clip) != sounds.end(), c.bought);
  // The bought lane's cards up to the level reached can be claimed now.
  Frames(0.1);
  engine::SceneObject* card = panels().zarkPassCommercialContent->GetChild(static_cast<size_t>(levelAfter));
  // Compared in both directions: without a purchase the card must not carry the claimable sprite.
  EXPECT_EQ(card->image->sprite == panels().canCollectRewardZarkPass, c.bought);
}

// The balances imply prices of 1690 (2000 - 310) and 2490 (3000 - 510) gems. The advanced offer
// also raises the level by six: 3 becomes 9, and the count grows by 9 + 6 = 15. From 70, six more
// would give 76, so the level stops at the last one, 73, and the count grows by 73 + 6 = 79.
INSTANTIATE_TEST_SUITE_P(
    Cases, Purchase,
    ::testing::Values(PurchaseCase{"PlainAtLevelThree", "ZarkPass", 2000, 3, true, 310, 3, 3, false},
                      PurchaseCase{"AdvancedAtLevelThree", "ZarkPassAdvanced", 3000, 3, true, 510, 9, 15, false},
                      PurchaseCase{"PlainOneGemShort", "ZarkPass", 1689, 3, false, 1689, 3, 0, true},
                      PurchaseCase{"AdvancedOneGemShort", "ZarkPassAdvanced", 2489, 3, false, 2489, 3, 0, true},
                      PurchaseCase{"AdvancedNearTheTopStopsAtTheLastLevel", "ZarkPassAdvanced", 2490, 70, true, 0, -1, -1, false},
                      PurchaseCase{"AdvancedAtTheLastLevel", "ZarkPassAdvanced", 2490, 73, true, 0, -1, -1, false},
                      PurchaseCase{"AnUnknownOfferChargesNothing", "ZarkPassGold", 5000, 3, false, 5000, 3, 0, false}),
    testing::CaseName());

}  // namespace
}  // namespace zark
