/*
 * Plays events through the started game and checks that the ledger files what they did to the
 * record. Small functions act out one event by tapping, calling a handler or reporting a watched
 * ad, and the parameterised test compares the purse before and after with the entry. Further tests
 * cover the contents of boxes, a damaged ledger, languages, star points, and events that must file
 * nothing. A test reads the ledger after its events and counts entries from an empty start, so an
 * extra or missing one shows up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/boxes/BoxLedger.h"
#include "game/boxes/BoxOdds.h"
#include "game/boxes/CaseDropManager.h"
#include "game/ledger/Ledger.h"
#include "game/localisation/LanguagesManager1.h"
#include "game/minigames/MinigamesContoller.h"
#include "game/shop/ShopExchange.h"
#include "game/startup/Controller.h"
#include "game/state/LedgerItems.h"
#include "game/state/PlayerDataList.h"
#include "support/CaseName.h"
#include "support/TestGame.h"

namespace zark {
namespace {

using testing::TempDir;
using testing::TestGame;

// The real game, started, with what each event did to the record kept beside
// what the ledger filed for it.
class LedgerEvents : public ::testing::Test {
 public:
  LedgerEvents() : game_(dir_.path()) {
    game_.Start();
    // Balances high enough for the purchases below; the tests of refusals set them back to zero.
    record().gems = 5000;
    record().coins = 5000;
    record().trophy = 85;  // the first stage of the trophy road reached
  }

  PlayerData& record() { return game_.record(); }
  engine::Engine& engine() { return game_.engine(); }
  Controller& controller() { return game_.game().controller(); }
  CaseDropManager& boxes() { return *engine().scene.Get<CaseDropManager>(); }
  // A failed ASSERT leaves just this helper, and the test that called it goes on. The same holds
  // for Call.
  void Tap(const std::string& path) {
    engine::SceneObject* object = engine().scene.Find(path);
    ASSERT_NE(object, nullptr) << path;
    engine().scene.Click(*object);
  }
  void Call(const std::string& component, const std::string& method, const std::string& text = "") {
    engine::HandlerArg arg;
    arg.text = text;
    auto result = engine().scene.Invoke(component, method, arg);
    ASSERT_FALSE(result.error) << *result.error;
  }
  // Taps the box panel until it closes.
  void RevealAll() {
    // The limit of 40 taps ends the loop if the panel does not close. With the panel already
    // closed nothing is tapped, so calling this without a box is harmless.
    for (int tap = 0; tap < 40 && boxes().DropCasePanel->activeSelf(); ++tap) {
      engine().Advance(5);
      Tap("Canvas/DropCasePanel");
    }
  }
  // Reads the whole ledger anew, so back() is the latest entry and a list fetched earlier does not
  // grow.
  std::vector<LedgerEntry> Entries() { return game_.game().playerDataList().ledger().Read(); }

  TempDir dir_;
  TestGame game_;
};

// One event and the entry expected for it. The act is a free function, which is why the fixture's
// members are public. An empty subject means that the subject is not compared.
struct EventCase {
  std::string name;
  void (*act)(LedgerEvents&);
  LedgerKind kind;
  std::string subject;
};

class EachEvent : public LedgerEvents, public ::testing::WithParamInterface<EventCase> {};

// The panel is left untapped, so the entry and the changes to the record must both be in place as
// soon as the box opens.
void BigBox(LedgerEvents& t) { t.Call("CaseDropManager", "BigCaseDrop"); }
void GiftedMegaBox(LedgerEvents& t) { t.boxes().OpenRewardBox(TypeValues::MegaBox); }
// The refresh comes before the claim because it is what moves the stage counter on and queues a
// reached stage. RevealAll then closes the box panel if the reward opened one.
void ClaimFirstStage(LedgerEvents& t) {
  t.Tap("Canvas/MainPanel/TrophyRoadButton");
  t.Call("ValuesManager", "UpdateValues");
  t.Tap("Canvas/WayPanel/Road/Cards/0");
  t.RevealAll();
}
void Battle(LedgerEvents& t) {
  t.Tap("Canvas/MainPanel/PlayButton");
  // Gives the battle time to end and be settled, since the entry is expected once this returns.
  t.engine().Advance(60);
}
void BuyGems(LedgerEvents& t) {
  // A bare object named "0" is passed as the button. It is not part of the scene and lives only
  // until the function returns.
  engine::SceneObject button("0");
  t.engine().scene.Get<ShopExchange>()->BuyGems(&button);
}
void BuyCoins(LedgerEvents& t) {
  engine::SceneObject button("0");
  t.engine().scene.Get<ShopExchange>()->BuyCoins(&button);
}
// The network's report that the video pending for `request` was watched to its end.
void AdWatched(LedgerEvents& t, const char* request) {
  // Set before the report, because the callback itself does not carry the name of the request.
  t.controller().typeDonate = request;
  t.controller().onRewardedVideoFinished(1.0, "reward");
}
void AdForGems(LedgerEvents& t) { AdWatched(t, "Gems"); }
void AdForCoins(LedgerEvents& t) { AdWatched(t, "Coins"); }
void AdDoublingTheSafe(LedgerEvents& t) {
  // Gives the safe something to double. With nothing to pay, no currency would move and no entry
  // could be expected.
  t.controller().minigamesContoller->collectFromSafe.points = 7;
  AdWatched(t, "x2Minigame1");
}
void RateTheGame(LedgerEvents& t) { t.Call("Controller", "Links", "RateUs"); }
void VisitTheCommunity(LedgerEvents& t) { t.Call("Controller", "RewardReceive", "VK"); }
// The purchase goes through the confirmation dialog, so it takes both calls.
void BuyPass(LedgerEvents& t) {
  t.Call("Controller", "ZarkPassBuy", "ZarkPassAdvanced");
  t.Call("ConfirmationDialog", "Confirm");
}

// Each event files one entry whose changes are the record's own.
TEST_P(EachEvent, FilesOneEntryWithTheRecordsChanges) {
  // The purse is taken after the fixture has set the balances, so the differences below come from
  // the event alone.
  const RecordPurse before = RecordPurse::Of(record());
  GetParam().act(*this);
  const auto entries = Entries();
  // Fatal, because entries[0] is read next; it also catches an event that is filed twice.
  ASSERT_EQ(entries.size(), 1u);
  const LedgerEntry& entry = entries[0];
  EXPECT_EQ(entry.kind, GetParam().kind);
  if (!GetParam().subject.empty()) {
    EXPECT_EQ(entry.subject, GetParam().subject);
  }
  const RecordPurse after = RecordPurse::Of(record());
  // Changes are signed, after minus before: a price gives a negative number and a reward a
  // positive one, and a box can combine both in one figure.
  EXPECT_EQ(entry.gems, after.gems - before.gems);
  EXPECT_EQ(entry.coins, after.coins - before.coins);
  EXPECT_EQ(entry.trophies, after.trophies - before.trophies);
  EXPECT_FALSE(entry.time.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ledger, EachEvent,
    ::testing::Values(EventCase{"a big box bought", BigBox, LedgerKind::Box, "big"},
                      EventCase{"a mega box given by a track", GiftedMegaBox, LedgerKind::Box, "mega"},
                      EventCase{"a trophy-road stage claimed", ClaimFirstStage, LedgerKind::Reward, "trophy road"},
                      EventCase{"a battle settled", Battle, LedgerKind::Battle, ""},
                      EventCase{"gems bought with coins", BuyGems, LedgerKind::Exchange, "coins for gems"},
                      EventCase{"coins bought with gems", BuyCoins, LedgerKind::Exchange, "gems for coins"},
                      EventCase{"the pass bought with its levels", BuyPass, LedgerKind::Purchase, "pass with levels"},
                      EventCase{"an ad watched for gems", AdForGems, LedgerKind::Reward, "ad Gems"},
                      EventCase{"an ad watched for coins", AdForCoins, LedgerKind::Reward, "ad Coins"},
                      EventCase{"an ad doubling the safe's gems", AdDoublingTheSafe, LedgerKind::Reward,
                                "ad x2Minigame1"},
                      EventCase{"the rating reward", RateTheGame, LedgerKind::Reward, "rating"},
                      EventCase{"the community reward", VisitTheCommunity, LedgerKind::Reward, "community page"}),
    testing::CaseName());

// A box files every item it holds and the exact odds for the collection it
// was bought with, not the one its roll left.
TEST_F(LedgerEvents, ABoxFilesItsItemsAndTheOddsItWasBoughtAt) {
  // Twelve boxes in a row, so later ones are bought with a collection that earlier ones may have
  // changed.
  for (int box = 0; box < 12; ++box) {
    // A full copy from before the purchase. The odds are worked out again from it, as the live
    // record already includes what the box gave.
    const PlayerData bought = record();
    Call("CaseDropManager", "MegaCaseDrop");
    Call("ConfirmationDialog", "Confirm");
    // Copied before the reveal, so the comparison does not depend on what the list holds once the
    // panel has closed.
    const std::vector<DroppedItemDB> items = boxes().droppedItems;
    RevealAll();
    const LedgerEntry entry = Entries().back();
    ASSERT_EQ(entry.items.size(), items.size());
    for (size_t k = 0; k < items.size(); ++k) EXPECT_EQ(entry.items[k], LedgerItemOf(items[k])) << "item " << k;
    EXPECT_EQ(entry.odds, LedgerOddsOf(ComputeBoxOdds(BoxType::MegaBox, bought, controller()))) << "box " << box;
  }
}

TEST_F(LedgerEvents, ADamagedLedgerIsSetAsideAndTheGamePlaysOn) {
  PlayerDataList& list = game_.game().playerDataList();
  // The file is spoiled after the game has started, so the damage is met when the purchase is
  // filed.
  testing::WriteText(list.LedgerPath(), "scribbled over");
  const int32_t gems = record().gems;
  Call("CaseDropManager", "BigCaseDrop");
  EXPECT_LT(record().gems, gems) << "the box was not bought";
  EXPECT_TRUE(engine().log.Contains("The ledger " + list.LedgerPath())) << "the ledger set aside was not logged";
  EXPECT_TRUE(engine().log.Contains("is set aside as"));
  const auto entries = Entries();
  // The new entry stands alone: nothing is carried over from the damaged file, and the purchase
  // that met it is still filed.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].gems, record().gems - gems);
}

// A battle type is filed under one name whatever the language it was
// played in, and not under the name on the screen.
TEST_F(LedgerEvents, ABattleTypeIsFiledTheSameInEveryLanguage) {
  std::vector<std::string> shown;
  for (const char* language : {"en", "ru", "fr"}) {
    // The preference is written first, then LoadLanguage applies it. The name shown in that
    // language is noted before the battle is played.
    engine().preferences.SetString(LanguagesManager1::kLanguageKey, language);
    Call("Controller", "LoadLanguage");
    shown.push_back(controller().battlesTypes_.at(0).nameBattleType);
    Battle(*this);
    // Leaves the results panel, so that the next round can tap the play button again.
    Tap("Canvas/BattleResultsPanel/Continue");
  }
  const auto entries = Entries();
  ASSERT_EQ(entries.size(), 3u);
  // All three subjects must be the same and must differ from all three shown names. A subject
  // taken from the screen would fail the second check even if the names were alike.
  for (const auto& entry : entries) {
    EXPECT_EQ(entry.subject, entries[0].subject);
    for (const auto& name : shown) EXPECT_NE(entry.subject, name);
  }
}

// Star points have no column: what an ad pays in them is an item.
TEST_F(LedgerEvents, StarPointsFromAnAdAreFiledAsAnItem) {
  const int32_t starPoints = record().starPoints;
  AdWatched(*this, "StarPoints");
  const auto entries = Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].subject, "ad StarPoints");
  EXPECT_EQ(entries[0].gems, 0);
  EXPECT_EQ(entries[0].items, (std::vector<LedgerItem>{{"star points", 0, -1, record().starPoints - starPoints}}));
  // The amount above is compared with the record's own change, which would also match if nothing
  // were paid; this makes sure something was.
  EXPECT_GT(record().starPoints, starPoints);
}

// A reward that moves no currency files nothing: a boost, a reward taken
// already, a request that pays nothing.
TEST_F(LedgerEvents, ARewardThatMovesNoCurrencyFilesNothing) {
  RateTheGame(*this);
  VisitTheCommunity(*this);
  // The first rating and visit do pay and are filed. The count taken here is the base that the
  // four calls after it must leave unchanged.
  const size_t filed = Entries().size();
  RateTheGame(*this);
  VisitTheCommunity(*this);
  AdWatched(*this, "BoostMinigame0");
  AdWatched(*this, "Diamonds");
  EXPECT_EQ(Entries().size(), filed);
}

// With both balances at zero, four purchases are tried: a mega box, coins, gems and the pass.
// Confirm is called as in a paid purchase, and Call requires that it reports no error even though
// nothing can be bought.
TEST_F(LedgerEvents, NothingRefusedIsFiled) {
  record().gems = 0;
  record().coins = 0;
  Call("CaseDropManager", "MegaCaseDrop");
  Call("ConfirmationDialog", "Confirm");
  engine::SceneObject button("0");
  engine().scene.Get<ShopExchange>()->BuyCoins(&button);
  engine().scene.Get<ShopExchange>()->BuyGems(&button);
  Call("Controller", "ZarkPassBuy", "ZarkPassAdvanced");
  Call("ConfirmationDialog", "Confirm");
  EXPECT_TRUE(Entries().empty());
}

}  // namespace
}  // namespace zark
