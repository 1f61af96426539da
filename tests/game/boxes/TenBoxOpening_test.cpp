/*
 * Plays the real game twice from equal states, ten boxes one by one in one and all ten at once in
 * the other, and requires both to end with the same record, ledger, box count and ads. Further
 * tests read the summary of the ten and the buttons that start it, through scene paths and clicks.
 * Played carries this: it starts a game in its own temporary folder, answers the gem question and
 * reads back what the boxes granted. A test sets gems and progress on the record first, then opens
 * boxes, then looks at the scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ads/AdScreen.h"
#include "game/boxes/BoxLedger.h"
#include "game/boxes/BoxRules.h"
#include "game/boxes/CaseDropManager.h"
#include "game/boxes/SummaryCard.h"
#include "game/boxes/TenBoxOpening.h"
#include "game/boxes/TenBoxParts.h"
#include "game/localisation/TextKeys.h"
#include "game/screens/ConfirmationDialog.h"
#include "game/screens/PanelsController.h"
#include "game/screens/PlayerSettings.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"
#include "game/state/RecordJson.h"
#include "support/CaseName.h"
#include "support/TestGame.h"

namespace zark {
namespace {

// The real game, started, with the box components; every game of a test
// starts from the same seed.
struct Played {
  // Declared before game because members are built in this order: game's initialiser needs the
  // folder's path. They are destroyed in reverse, so the folder also outlasts the game.
  testing::TempDir dir;
  testing::TestGame game{dir.path()};
  CaseDropManager* boxes = nullptr;
  TenBoxOpening* ten = nullptr;

  Played() {
    game.Start();
    boxes = game.engine().scene.Get<CaseDropManager>();
    ten = game.engine().scene.Get<TenBoxOpening>();
  }
  PlayerData& record() { return game.record(); }
  Controller& controller() { return game.game().controller(); }
  engine::SceneObject* Find(const std::string& path) { return game.engine().scene.Find(path); }
  // Asks for activeInHierarchy, so an object under a hidden parent counts as not shown. A path
  // that finds nothing gives false too, so false does not tell a hidden object from an absent one.
  bool Shown(const std::string& path) {
    engine::SceneObject* o = Find(path);
    return o && o->activeInHierarchy();
  }
  std::string Text(ScreenText text) { return controller().Text(KeyOf(text)); }

  // Yes to the gem question, as a player who meant to buy; counts the questions.
  int questions = 0;
  std::string lastQuestion;
  // Does nothing when no question is up, which lets the free box and the priced ones share one
  // path. The text is taken before Confirm, while the dialog still stands as it was asked.
  void AgreeIfAsked() {
    if (!Shown("Canvas/confirmationPanel")) return;
    ConfirmationDialog& dialog = *game.engine().scene.Get<ConfirmationDialog>();
    ++questions;
    lastQuestion = dialog.question->text->text;
    dialog.Confirm();
  }
  void OpenTen(const std::string& kind) {
    ten->OpenTen(kind);
    AgreeIfAsked();
  }

  // Half of every box group's characters held, so boxes can still give some.
  void HoldHalfTheCollection() {
    // Runs through all groups without resetting, because characterDB_ is one flat list while the
    // catalogue is grouped. It must therefore advance for group 0 too, although that group's
    // entries are left untouched.
    size_t at = 0;
    for (size_t g = 0; g < controller().zarkersDatabase.size(); ++g) {
      const size_t n = controller().zarkersDatabase[g].zarkerInfo_.size();
      for (size_t x = 0; x < n; ++x, ++at) {
        // The half is rounded down: in a group of 5 the first two are held and three are not, and
        // a group of one ends with none held. Entries past the half are set to false, not left as
        // they were.
        if (g > 0) record().characterDB_.at(at).earned = x < n / 2;
      }
    }
  }

  // One box bought and tapped through to its close, as a player would.
  void OpenOneAndTapThrough(BoxType kind) {
    switch (kind) {
      case BoxType::SmallBox:
        boxes->DefaultCaseDrop();
        break;
      case BoxType::BigBox:
        boxes->BigCaseDrop();
        break;
      case BoxType::MegaBox:
        boxes->MegaCaseDrop();
        break;
    }
    AgreeIfAsked();
    // The limit of 20 taps turns a panel that never closes into a failed assertion below, where an
    // open loop would hang the run.
    for (int tap = 0; tap < 20 && Shown("Canvas/DropCasePanel"); ++tap) {
      game.engine().Advance(4.7);  // past a character's entrance
      boxes->NextDrop();
    }
    // A fatal assertion leaves only this method, not the test that called it. The caller's loop
    // goes on to the next box, with the test already marked as failed.
    ASSERT_FALSE(Shown("Canvas/DropCasePanel"));
  }

  // The record as the boxes left it; the minigame cooldowns run on the
  // clock, which the taps moved on.
  nlohmann::ordered_json Granted() {
    auto json = RecordToJson(record());
    json.erase("cooldownMinigame0");
    json.erase("cooldownMinigame1");
    return json;
  }
  // The ledger's entries without their times.
  std::vector<LedgerEntry> Ledger() {
    std::vector<LedgerEntry> entries = game.engine().scene.Get<PlayerDataList>()->ledger().Read();
    for (auto& e : entries) e.time.clear();
    return entries;
  }
  // Counts log lines equal to this text as a whole, so a line with anything before or after it
  // would not be counted.
  int InterstitialsOpened() {
    const auto& lines = game.engine().log.Lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), "Interstitial opened"));
  }
};

// Ten boxes opened at once against ten bought and tapped through one by
// one, in a game with the same seed.
struct TenCase {
  const char* name;
  BoxType kind;
  bool halfCollection;
  int boxesSinceAd;      // countOpenedBoxes before the ten
  float passProgress;    // a backlog of pass levels is absorbed one per refresh
  // Empty when nothing is asked, which matches the initial value of Played::lastQuestion.
  const char* question;  // the gem question for all ten, if asked
};

// Found by googletest through the parameter's namespace, so a failing case is printed by its name
// instead of as raw bytes.
void PrintTo(const TenCase& c, std::ostream* os) { *os << c.name; }

class OpenTen : public ::testing::TestWithParam<TenCase> {
 protected:
  // Because it takes arguments, this hides the fixture's virtual SetUp() without overriding it,
  // and googletest never calls it. The test calls it by hand, once for each game, so that both
  // start from the same state.
  static void SetUp(Played& played, const TenCase& c) {
    if (c.halfCollection) played.HoldHalfTheCollection();
    // Enough for the dearest case, ten mega boxes at 80 gems each, so neither game can run out
    // partway.
    played.record().gems = 1000;
    played.record().nowZarkPassProgress = c.passProgress;
    played.boxes->countOpenedBoxes = c.boxesSinceAd;
  }
};

TEST_P(OpenTen, GivesTheRecordTheLedgerAndTheAdsOfTenSingleOpenings) {
  const TenCase& c = GetParam();
  Played singles;
  Played atOnce;
  SetUp(singles, c);
  SetUp(atOnce, c);

  for (int i = 0; i < TenBoxOpening::kBoxes; ++i) singles.OpenOneAndTapThrough(c.kind);
  singles.game.engine().Advance(1.0);

  atOnce.OpenTen(std::string(BoxKindName(c.kind)));
  ASSERT_TRUE(atOnce.Shown("Canvas/DropCasePanel/TenSummary"));
  // A second passes with the summary still up, so an ad that opens late would be caught over it as
  // well.
  atOnce.game.engine().Advance(1.0);
  EXPECT_FALSE(atOnce.game.engine().scene.Get<AdScreen>()->showing()) << "no ad over the summary";
  atOnce.game.engine().scene.Click(*atOnce.Find("Canvas/DropCasePanel/TenSummary"));
  EXPECT_FALSE(atOnce.Shown("Canvas/DropCasePanel"));
  EXPECT_TRUE(atOnce.Shown("Canvas/MainPanel"));
  // The same wait the single openings had after their last close, so an ad that became due has had
  // equal time to open before the two logs are compared.
  atOnce.game.engine().Advance(1.0);

  const std::vector<LedgerEntry> ledger = singles.Ledger();
  ASSERT_EQ(ledger.size(), static_cast<size_t>(TenBoxOpening::kBoxes));
  // Keeps the strongest case from passing emptily. If only coins and power points were rolled, the
  // equality below would hold even if a later box ignored what the earlier ones gave.
  if (c.halfCollection && c.kind == BoxType::MegaBox) {
    bool special = false;
    for (const auto& e : ledger) {
      for (const auto& item : e.items) special = special || item.type == "character" || item.type == "gadget";
    }
    ASSERT_TRUE(special) << "the case is meant to roll characters or gadgets, which later boxes see";
  }
  EXPECT_EQ(atOnce.Granted(), singles.Granted());
  EXPECT_EQ(atOnce.Ledger(), ledger);
  EXPECT_EQ(atOnce.boxes->countOpenedBoxes, singles.boxes->countOpenedBoxes);
  EXPECT_EQ(atOnce.InterstitialsOpened(), singles.InterstitialsOpened());
  EXPECT_EQ(atOnce.InterstitialsOpened(), 1) << "ten boxes always reach the tenth since the last ad";
  // Ten are asked about once, at the price of ten; each single at its own.
  const int32_t price = RulesOf(c.kind).gemPrice;
  // The threshold is applied to the total on one side and to a single box on the other, so the
  // games may be asked a different number of times and still have to grant the same.
  EXPECT_EQ(atOnce.questions, price * TenBoxOpening::kBoxes >= kGemsToConfirm ? 1 : 0);
  EXPECT_EQ(singles.questions, price >= kGemsToConfirm ? TenBoxOpening::kBoxes : 0);
  EXPECT_EQ(atOnce.lastQuestion, c.question);
  EXPECT_TRUE(atOnce.boxes->zarkersNowDroppedIDS.empty());
  EXPECT_TRUE(atOnce.game.engine().scene.Get<PlayerDataList>()->unrevealed.empty());
}

// The starting counts move the box at which the ad falls due: from 0 it is the tenth, from 5 the
// fifth, from 9 the first and from 1 the ninth. At most nine boxes follow it, too few for a second
// ad. The 12.5 starts with a backlog of levels, so the number of refreshes each game makes shows
// in its record.
INSTANTIATE_TEST_SUITE_P(Kinds, OpenTen,
                         ::testing::Values(TenCase{"SmallBoxesFreshRecord", BoxType::SmallBox, false, 0, 0.0f, ""},
                                           TenCase{"BigBoxesHalfCollectionAdDueMidway", BoxType::BigBox, true, 5, 0.3f,
                                                   "Spend 300 gems on 10 big boxes?"},
                                           TenCase{"MegaBoxesHalfCollectionAdDueFirst", BoxType::MegaBox, true, 9, 0.0f,
                                                   "Spend 800 gems on 10 mega boxes?"},
                                           TenCase{"BigBoxesWithABacklogOfPassLevels", BoxType::BigBox, false, 1, 12.5f,
                                                   "Spend 300 gems on 10 big boxes?"}),
                         testing::CaseName());

// The view of a summary card a ledger item shows: coins, power points, an
// item, a character.
size_t ViewOf(const LedgerItem& item) {
  // The result is the index of the view among the card's children and also its rank in the full
  // list, where 3 comes first and 0 last.
  if (item.type == "coins") return 0;
  if (item.type == "power points") return 1;
  if (item.type == "character") return 3;
  // Every other type lands here, gadgets among them, so a new ledger type would be expected on the
  // item view without an error.
  return 2;
}

// Which views of a card are shown.
std::vector<bool> ShownViews(engine::SceneObject* card) {
  std::vector<bool> shown;
  // Uses activeSelf so that the answer depends on the card alone, not on whether the panel around
  // it is open. The position in the result is the view's index.
  for (size_t v = 0; v < card->childCount(); ++v) shown.push_back(card->GetChild(v)->activeSelf());
  return shown;
}

// Leaves out inactive children and keeps the order of the rest, which the tests below rely on when
// they check sorting and match cards to ledger items by index.
std::vector<engine::SceneObject*> ShownCards(engine::SceneObject* row) {
  std::vector<engine::SceneObject*> cards;
  for (size_t i = 0; i < row->childCount(); ++i) {
    if (row->GetChild(i)->activeSelf()) cards.push_back(row->GetChild(i));
  }
  return cards;
}

TEST(TenBoxSummary, ShowsEverythingBestFirstAndEachBoxAsItsOwnSummaryShowedIt) {
  Played played;
  played.HoldHalfTheCollection();
  // Exactly the price of ten mega boxes, so the zero gems checked below show that the full price
  // was charged once.
  played.record().gems = 800;
  played.OpenTen("mega");
  const std::vector<LedgerEntry> ledger = played.Ledger();
  ASSERT_EQ(ledger.size(), 10u);
  EXPECT_EQ(played.record().gems, 0);
  EXPECT_EQ(played.Find("Canvas/DropCasePanel/TenSummary/Title")->text->text, played.Text(ScreenText::TenTitleMega));

  // All the coins on one card, each character's power points on one.
  int64_t coins = 0;
  std::vector<int> pointsHolders;
  size_t singles = 0;
  for (const auto& e : ledger) {
    for (const auto& item : e.items) {
      if (item.type == "coins") coins += item.amount;
      // Rarity and character are packed into one number, so rarity 2 with character 3 becomes 203.
      // This keeps characters apart as long as a group has fewer than 100. Only the first sighting
      // is added, since later points of that character join the same card.
      if (item.type == "power points" && std::find(pointsHolders.begin(), pointsHolders.end(),
                                                   item.rarity * 100 + item.character) == pointsHolders.end()) {
        pointsHolders.push_back(item.rarity * 100 + item.character);
      }
      // Characters and items are not merged: each drop has a card of its own, even when two are
      // alike.
      if (ViewOf(item) >= 2) ++singles;
    }
  }
  const std::vector<engine::SceneObject*> cards =
      ShownCards(played.Find("Canvas/DropCasePanel/TenSummary/Scroll/Items"));
  // The 1 is the coin card. With power points for 4 characters and 3 items or characters, 8 cards
  // are expected. The assertion also guarantees that cards.back() below has something to return.
  ASSERT_EQ(cards.size(), 1 + pointsHolders.size() + singles);
  // Characters, then items, then power points, then coins.
  size_t previous = 3;
  // View numbers may stay level or fall, as in 3, 3, 2, 1, 1, 0, but never rise. Starting from 3,
  // the highest, lets the first card be of any kind.
  for (engine::SceneObject* card : cards) {
    const std::vector<bool> views = ShownViews(card);
    // Must hold before the search below, which would otherwise return the end position as a view,
    // or hide a second view shown on the same card.
    ASSERT_EQ(std::count(views.begin(), views.end(), true), 1);
    const auto view = static_cast<size_t>(std::find(views.begin(), views.end(), true) - views.begin());
    EXPECT_LE(view, previous) << "a better kind after a lesser one";
    previous = view;
  }
  EXPECT_EQ(cards.back()->GetChild(0)->GetChild(0)->GetChild(1)->text->text, std::to_string(coins));

  // The first, one from the middle and the last. Objects are named from 0 while titles count from
  // 1, so the object "6" opens the view titled as box 7 of 10.
  for (int box : {0, 6, 9}) {
    played.game.engine().scene.Click(*played.Find("Canvas/DropCasePanel/TenSummary/Boxes/" + std::to_string(box)));
    ASSERT_TRUE(played.Shown("Canvas/DropCasePanel/TenSummary/BoxView"));
    EXPECT_EQ(
        played.Find("Canvas/DropCasePanel/TenSummary/BoxView/Title")->text->text,
        played.Text(ScreenText::TenBox) + " " + std::to_string(box + 1) + " " + played.controller().phrases[0] + " 10");
    const std::vector<engine::SceneObject*> own =
        ShownCards(played.Find("Canvas/DropCasePanel/TenSummary/BoxView/Cards"));
    const auto& items = ledger[static_cast<size_t>(box)].items;
    // Guards the indexing of own below. Within one box the cards follow the ledger's order, item
    // by item, unlike the full list, which is merged and sorted.
    ASSERT_EQ(own.size(), items.size()) << "box " << box;
    for (size_t i = 0; i < items.size(); ++i) {
      EXPECT_TRUE(own[i]->GetChild(ViewOf(items[i]))->activeSelf()) << "box " << box << " card " << i;
    }
    EXPECT_EQ(own[0]->GetChild(0)->GetChild(0)->GetChild(1)->text->text, std::to_string(items[0].amount))
        << "the box's own coins first";
    played.game.engine().scene.Click(*played.Find("Canvas/DropCasePanel/TenSummary/BoxView"));
    EXPECT_FALSE(played.Shown("Canvas/DropCasePanel/TenSummary/BoxView"));
    EXPECT_TRUE(played.Shown("Canvas/DropCasePanel/TenSummary")) << "back to all ten";
  }
  // The call that moves a single box on must also leave the summary, and closes the whole panel in
  // one step.
  played.boxes->NextDrop();
  EXPECT_FALSE(played.Shown("Canvas/DropCasePanel"));
}

// The ten skip each character's reveal: its cards, among all ten and in its
// own box's, say it is new, and no card of another kind does.
TEST(TenBoxSummary, MarksEachNewCharacterOnItsCards) {
  Played played;
  played.HoldHalfTheCollection();
  played.record().gems = 800;
  played.OpenTen("mega");
  const std::string mark = played.Text(ScreenText::NewCharacter);
  // With an empty text, the comparison in check would accept a blank label.
  ASSERT_FALSE(mark.empty());
  int marked = 0;
  // Adds to marked through its reference capture, so callers reset that count between passes. A
  // fatal assertion inside leaves only the lambda, and the test continues.
  auto check = [&](engine::SceneObject* row, const std::string& where) {
    for (engine::SceneObject* card : ShownCards(row)) {
      const bool character = engine::ChildAt(card, parts::SummaryCard::character)->activeSelf();
      engine::SceneObject* label = engine::ChildAt(card, parts::SummaryCard::characterNew);
      ASSERT_NE(label, nullptr) << where;
      // The label is judged with its parents, so it counts as hidden when the view around it is
      // hidden, even if its own flag is still on.
      EXPECT_EQ(label->activeInHierarchy(), character) << where << " card " << card->name;
      if (!character) continue;
      EXPECT_EQ(label->text->text, mark) << where;
      ++marked;
    }
  };
  check(played.Find("Canvas/DropCasePanel/TenSummary/Scroll/Items"), "all ten");
  ASSERT_GT(marked, 0) << "the case is meant to roll a character";
  const int amongAll = marked;
  marked = 0;
  for (int box = 0; box < TenBoxOpening::kBoxes; ++box) {
    // The previous box's view is not closed first, so each click has to replace the cards already
    // on display. Cards left over would change the total.
    played.game.engine().scene.Click(*played.Find("Canvas/DropCasePanel/TenSummary/Boxes/" + std::to_string(box)));
    check(played.Find("Canvas/DropCasePanel/TenSummary/BoxView/Cards"), "box " + std::to_string(box));
  }
  EXPECT_EQ(marked, amongAll) << "each character once among all ten and once in its box";
}

// Left by a tap, the ten are gone from the box panel: the boxes, reveals
// and rewards that follow are shown on it without them over their views.
TEST(TenBoxSummary, IsGoneFromTheBoxPanelOnceLeft) {
  Played played;
  // Pays for ten big boxes with nothing left, so the boxes opened afterwards are the free small
  // ones.
  played.record().gems = 300;
  played.OpenTen("big");
  // Opens and closes one box's view before leaving, so both layers of the summary have been on
  // screen and either could linger.
  played.game.engine().scene.Click(*played.Find("Canvas/DropCasePanel/TenSummary/Boxes/3"));
  ASSERT_TRUE(played.Shown("Canvas/DropCasePanel/TenSummary/BoxView"));
  played.game.engine().scene.Click(*played.Find("Canvas/DropCasePanel/TenSummary/BoxView"));
  played.game.engine().scene.Click(*played.Find("Canvas/DropCasePanel/TenSummary"));
  ASSERT_FALSE(played.Shown("Canvas/DropCasePanel"));

  played.boxes->DefaultCaseDrop();
  ASSERT_TRUE(played.Shown("Canvas/DropCasePanel"));
  EXPECT_FALSE(played.Shown("Canvas/DropCasePanel/TenSummary"));
  played.boxes->NextDrop();
  EXPECT_FALSE(played.Shown("Canvas/DropCasePanel/TenSummary")) << "during the reveal";
  EXPECT_FALSE(played.Shown("Canvas/DropCasePanel/TenSummary/BoxView"));
  for (int tap = 0; tap < 20 && played.Shown("Canvas/DropCasePanel"); ++tap) {
    played.game.engine().Advance(4.7);
    played.boxes->NextDrop();
  }
  ASSERT_FALSE(played.Shown("Canvas/DropCasePanel"));
  // Open 10 again: the ten show afresh.
  played.OpenTen("small");
  EXPECT_TRUE(played.Shown("Canvas/DropCasePanel/TenSummary"));
  // The box view opened in the first round must not come back with the new summary.
  EXPECT_FALSE(played.Shown("Canvas/DropCasePanel/TenSummary/BoxView"));
}

// The "Open 10" buttons of the main screen and the shop against the gems.
struct PayCase {
  const char* name;
  BoxType kind;
  int32_t gems;
  bool canPay;
};

void PrintTo(const PayCase& c, std::ostream* os) { *os << c.name; }

class OpenTenButtons : public ::testing::TestWithParam<PayCase> {};

TEST_P(OpenTenButtons, ArePressableOnlyWhenTenCanBePaidAndOtherwiseSayWhatTenCost) {
  const PayCase& c = GetParam();
  Played played;
  played.record().gems = c.gems;
  // The gems were written straight into the record, so the buttons have to be refreshed before
  // they are read.
  played.controller().updateValues();
  const std::string kind = c.kind == BoxType::SmallBox ? "SmallBox" : c.kind == BoxType::BigBox ? "BigBox" : "MegaBox";
  // With 299 gems and big boxes, the label is the "need" text followed by 300, the full price of
  // ten and not the one gem missing.
  const std::string label = c.canPay ? played.Text(ScreenText::OpenTen)
                                     : played.Text(ScreenText::OpenTenNeed) + " " +
                                           std::to_string(RulesOf(c.kind).gemPrice * TenBoxOpening::kBoxes);
  for (const char* screen : {"Canvas/MainPanel", "Canvas/ShopPanel"}) {
    engine::SceneObject* button = played.Find(std::string(screen) + "/Boxes/" + kind + "/OpenTen");
    ASSERT_TRUE(button && button->button);
    EXPECT_EQ(button->button->interactable, c.canPay) << screen;
    EXPECT_EQ(engine::ChildAt(button, parts::OpenTenButton::label)->text->text, label) << screen;
    EXPECT_EQ(engine::ChildAt(button, parts::OpenTenButton::gem)->activeSelf(), !c.canPay) << screen;
    // Both cards show what one box costs by the rules the purchase charges.
    if (engine::SceneObject* price = played.Find(std::string(screen) + "/Boxes/" + kind + "/Price/Value")) {
      EXPECT_EQ(price->text->text, std::to_string(RulesOf(c.kind).gemPrice)) << screen;
    } else {
      EXPECT_EQ(RulesOf(c.kind).gemPrice, 0) << screen << ": a box for gems shows no price";
    }
  }
  if (c.canPay) return;
  // Neither a tap on the greyed button nor the handler itself buys anything.
  const PlayerData before = played.record();
  played.game.engine().scene.Click(*played.Find("Canvas/MainPanel/Boxes/" + kind + "/OpenTen"));
  played.OpenTen(std::string(BoxKindName(c.kind)));
  // The snapshot is a copy. A reference from record() would compare the record with itself and
  // could not fail.
  EXPECT_EQ(played.record(), before);
  EXPECT_FALSE(played.Shown("Canvas/DropCasePanel"));
  EXPECT_TRUE(played.Ledger().empty());
  EXPECT_EQ(played.Find("Canvas/NotificationText")->text->text, played.controller().notifications[2]);
}

// Each priced kind is tried one gem below its price and exactly at it, 299 and 300 or 799 and 800,
// which would expose a comparison that is off by one.
INSTANTIATE_TEST_SUITE_P(Gems, OpenTenButtons,
                         ::testing::Values(PayCase{"FreeBoxesWithNoGems", BoxType::SmallBox, 0, true},
                                           PayCase{"BigBoxesOneGemShort", BoxType::BigBox, 299, false},
                                           PayCase{"BigBoxesPaidExactly", BoxType::BigBox, 300, true},
                                           PayCase{"MegaBoxesOneGemShort", BoxType::MegaBox, 799, false},
                                           PayCase{"MegaBoxesPaidExactly", BoxType::MegaBox, 800, true}),
                         testing::CaseName());

// A plain TEST can share this name because the parameterised suite is registered with the prefix
// "Gems/". Without that, googletest would reject two fixture classes in one suite.
TEST(OpenTenButtons, FollowTheGemsAsTheyChange) {
  Played played;
  played.record().gems = 290;
  played.controller().updateValues();
  played.game.engine().scene.Get<PanelsController>()->ChangePanel("OpenShop");
  engine::SceneObject* big = played.Find("Canvas/ShopPanel/Boxes/BigBox/OpenTen");
  EXPECT_FALSE(big->button->interactable);
  // Coins changed for 25 gems in the shop: 315.
  played.game.engine().scene.Click(*played.Find("Canvas/ShopPanel/GemPacks/0"));
  ASSERT_EQ(played.record().gems, 315);
  // The test does not call updateValues after the purchase, so buying the pack must itself refresh
  // the button. The same goes for opening the ten, which leaves 315 - 300 = 15 gems.
  EXPECT_TRUE(big->button->interactable);
  played.OpenTen("big");
  EXPECT_EQ(played.record().gems, 15);
  EXPECT_FALSE(big->button->interactable) << "after paying for ten";
}

}  // namespace
}  // namespace zark
