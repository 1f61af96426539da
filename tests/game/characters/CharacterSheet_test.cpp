/*
 * Drives the character sheet through a screens fixture and checks what it shows and what its
 * buttons do. A test first edits the player record or the catalogue, then opens the sheet from a
 * cloned list card, and finally reads widgets, record, ledger, sounds or log. The widgets are
 * filled on opening, so a test that edits values afterwards opens the sheet again or calls a
 * handler before checking. Record entries are reached by one flat position, catalogue entries by
 * group and index, and the tests move between the two.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/scene/WidgetAccess.h"
#include "game/boxes/CaseDropManager.h"
#include "game/catalogue/Addressing.h"
#include "game/characters/DescriptionCharacterManager.h"
#include "game/characters/SheetParts.h"
#include "game/hud/ValuesManager.h"
#include "game/ledger/Ledger.h"
#include "game/screens/ScreensFixture.h"
#include "game/state/LedgerItems.h"
#include "game/state/PlayerDataList.h"
#include "support/CaseName.h"

namespace zark {
namespace {

// Index of the chromatic group in both zarkersDatabase and rarityZarkersDBs, and the last group
// the rarity test visits.
constexpr int kChromatic = 6;

// The sheet opened from a card named by a record position, as a list card is.
class Sheet : public testing::Screens {
 protected:
  DescriptionCharacterManager& sheet() { return *panels().descriptionCharacterManager; }
  CaseDropManager& drops() { return *engine().scene.Get<CaseDropManager>(); }
  // Turns a group's entry 0 into its flat record position, the form that Character and Open take.
  int FirstOf(int group) { return RecordPosition(controller(), group, 0); }
  // Returns a reference, so a test's edits land in the live record that the sheet reads.
  CharacterDB& Character(int position) { return record().characterDB_[static_cast<size_t>(position)]; }
  // Rows are offset by one from the level: Price(1) reads row 2 and Price(4) reads row 5. The
  // top-level cases never call this, since level 11 has no further upgrade to price.
  const ZarkerPowerPointsDB& Price(int level) {
    return controller().zarkerPowerPointsDBs[static_cast<size_t>(level + 1)];
  }

  // The card's name carries the record position, so it has to be set before the card is handed to
  // the sheet. Each call adds another clone under Templates, which lets a test open the sheet
  // repeatedly.
  void Open(int position) {
    engine::SceneObject* templates = engine().scene.Find("Canvas/CharactersPanel/Templates");
    engine::SceneObject& card = engine().scene.Instantiate(*templates->GetChild(0), *templates);
    card.name = std::to_string(position);
    sheet().ShowDescriptionCharacter(&card);
  }
  // A missing object or label yields "(none)", so the comparison fails with a readable value
  // instead of dereferencing null.
  std::string Text(engine::SceneObject* object) { return object && object->text ? object->text->text : "(none)"; }
  // A null object counts as not shown, the same as an inactive one.
  bool Shown(engine::SceneObject* object) { return object && object->activeSelf(); }
  engine::SceneObject* Lock(engine::SceneObject* slot) { return engine::ChildAt(slot, parts::SheetSlot::lock); }
  engine::SceneObject* Count(engine::SceneObject* slot) { return engine::ChildAt(slot, parts::SheetSlot::count); }
  engine::SceneObject* Fill() { return engine::ChildAt(sheet().starPoints, parts::PowerPointsBar::fill); }
  engine::SceneObject* Cost() { return engine::ChildAt(sheet().upgradeBTN, parts::UpgradeButton::cost); }
  // An inactive label reads as an empty string whatever text it still holds, so "" means that no
  // notification is on screen.
  std::string Notification() { return Shown(panels().NotificationText) ? Text(panels().NotificationText) : ""; }
  void ClearNotification() { panels().NotificationText->SetActive(false); }
  ValuesManager& hud() { return *engine().scene.Get<ValuesManager>(); }
  std::vector<LedgerEntry> Ledger() { return game_.game().playerDataList().ledger().Read(); }
};

// Rank 34 is the top rank: the label drops the "/required" part and the slider is full whatever
// the trophy count. The second half reopens the same character at a lower rank to show the usual
// form.
TEST_F(Sheet, ATopRankCharacterShowsOnlyItsTrophiesAndAFullBar) {
  Character(0).rank = 34;
  Character(0).countTrophy = 1234;
  Open(0);
  EXPECT_EQ(Text(sheet().trophyText), "1234");
  EXPECT_FLOAT_EQ(sheet().trophySlider->slider->value, 1.0f);
  EXPECT_EQ(sheet().rankIMG->image->sprite, controller().zarkerRanksSettings_[34].icoRank);

  // Progress is measured against the next rank, so a character at rank 3 needs the trophies of row
  // 4.
  int next = controller().zarkerRanksSettings_[4].trophyRequired;
  Character(0).rank = 3;
  // One trophy short keeps the expected fraction just under 1, which tells it apart from the full
  // bar of the top rank.
  Character(0).countTrophy = next - 1;
  Open(0);
  EXPECT_EQ(Text(sheet().trophyText), std::to_string(next - 1) + "/" + std::to_string(next));
  EXPECT_FLOAT_EQ(sheet().trophySlider->slider->value, static_cast<float>(next - 1) / static_cast<float>(next));
}

// What the buttons and the power-point bar show, by level, earned flag and power points.
struct BarCase {
  std::string name;
  int level;
  bool earned;
  int powerPoints;  // -1: exactly the requirement plus 50
  // The select flag also stands for the wardrobe button, which follows the same rule. The ready
  // flag means the power points meet the requirement, and it is only checked in cases where the
  // bar is shown.
  bool bar, upgrade, select, ready;
};

class SheetBar : public Sheet, public ::testing::WithParamInterface<BarCase> {};

TEST_P(SheetBar, ButtonsAndBarFollowLevelAndEarnedFlag) {
  const BarCase& c = GetParam();
  CharacterDB& r = Character(0);
  r.nowStrength = c.level;
  r.earned = c.earned;
  // Resolves the -1 marker once the level is known: for the level 4 case the points become the
  // requirement in row 5 plus 50.
  r.nowPowerPoints = c.powerPoints >= 0 ? c.powerPoints : Price(c.level).powerPointsRequired + 50;
  Open(0);
  EXPECT_EQ(Shown(sheet().starPoints), c.bar);
  EXPECT_EQ(Shown(sheet().upgradeBTN), c.upgrade);
  EXPECT_EQ(Shown(sheet().selectBTN), c.select);
  EXPECT_EQ(Shown(sheet().wardrobeBTN), c.select);
  EXPECT_EQ(Text(sheet().strength), std::to_string(c.level));
  // Without a bar there is no requirement or cost to compare, and going on would look up a price
  // for level 11.
  if (!c.bar) return;
  const ZarkerPowerPointsDB& p = Price(c.level);
  EXPECT_EQ(Text(sheet().starPointsVal),
            std::to_string(r.nowPowerPoints) + "/" + std::to_string(p.powerPointsRequired));
  // The division is done in floats because integers would give 0 for any partial bar. The cap at 1
  // matters for the case that lies 50 points above the requirement.
  EXPECT_FLOAT_EQ(sheet().starPoints->slider->value,
                  std::min(1.0f, static_cast<float>(r.nowPowerPoints) / static_cast<float>(p.powerPointsRequired)));
  EXPECT_EQ(Fill()->image->color, c.ready ? drops().canUpgraded : drops().cantUpgraded);
  EXPECT_EQ(sheet().upgradeBTN->image->sprite, c.ready ? sheet().canUpgradeBTN : sheet().cantUpgradeBTN);
  EXPECT_EQ(Text(Cost()), std::to_string(p.needMoney));
}

// The cases separate the two conditions: the bar depends on the level alone, select on the earned
// flag alone, and upgrade on both. At level 11 an earned character with 500 points therefore keeps
// select but has neither bar nor upgrade.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetBar,
    ::testing::Values(BarCase{"earned below the requirement", 1, true, 0, true, true, true, false},
                      BarCase{"earned above the requirement", 4, true, -1, true, true, true, true},
                      BarCase{"not earned keeps the bar only", 1, false, 5, true, false, false, false},
                      BarCase{"top level has no bar or button", 11, true, 500, false, false, true, false},
                      BarCase{"top level not earned", 11, false, 0, false, false, false, false}),
    testing::CaseName{});

TEST_F(Sheet, AboveTheRequirementTheBarIsFullAndTheLabelSaysByHowMuch) {
  CharacterDB& r = Character(0);
  r.nowStrength = 1;
  // One and a half times the requirement, multiplied before dividing to limit rounding. With a
  // requirement of 20 this would give 30: the slider stops at 1 while the label still reads 30/20.
  r.nowPowerPoints = Price(1).powerPointsRequired * 3 / 2;
  Open(0);
  EXPECT_FLOAT_EQ(sheet().starPoints->slider->value, 1.0f);
  EXPECT_EQ(Text(sheet().starPointsVal),
            std::to_string(r.nowPowerPoints) + "/" + std::to_string(Price(1).powerPointsRequired));
}

TEST_F(Sheet, SlotsCountEarnedItemsAndShowTheLockUntilOneIsChosen) {
  int position = FirstOf(3);
  CharacterDB& r = Character(position);
  ZarkerInfo& e = controller().zarkersDatabase[3].zarkerInfo_[0];
  // The catalogue list and the record's earned flags are both sized to two, so that gadget 1
  // exists in each.
  e.gadgets.resize(2);
  e.gadgets[1].icoGadget = "art/ui/second_gadget.png";
  // The star power at index 0 is read further down, so an empty list has to stop the test here.
  ASSERT_FALSE(e.starPower.empty());
  r.earnedGadget.resize(2);
  r.earnedSP.resize(e.starPower.size());
  r.earnedGadget.assign(r.earnedGadget.size(), false);
  // Gadget 1 is earned but -1 below means none is chosen. The count must read 1/2 while the lock
  // and the locked picture stay, which shows that the lock follows the choice and not the earned
  // flag.
  r.earnedGadget[1] = true;
  r.nowGadget = -1;
  // The star powers take the opposite state, all earned with the first one chosen, so one opening
  // covers both outcomes.
  r.earnedSP.assign(r.earnedSP.size(), true);
  r.nowSP = 0;
  Open(position);
  EXPECT_EQ(Text(Count(sheet().gadget)), "1/" + std::to_string(r.earnedGadget.size()));
  EXPECT_TRUE(Shown(Lock(sheet().gadget)));
  EXPECT_EQ(sheet().gadget->image->sprite, sheet().lockedGadget);
  EXPECT_EQ(Text(Count(sheet().sp)), std::to_string(r.earnedSP.size()) + "/" + std::to_string(r.earnedSP.size()));
  EXPECT_FALSE(Shown(Lock(sheet().sp)));
  EXPECT_EQ(sheet().sp->image->sprite, e.starPower[0].icoStarPower);

  // Choosing the earned gadget is the only change before reopening, so it alone must remove the
  // lock and bring in the gadget's own picture.
  r.nowGadget = 1;
  Open(position);
  EXPECT_FALSE(Shown(Lock(sheet().gadget)));
  EXPECT_EQ(sheet().gadget->image->sprite, e.gadgets[1].icoGadget);
}

TEST_F(Sheet, StatPipsAndTextsComeFromTheCatalogueEntry) {
  int position = FirstOf(3);
  const CharacterDB& r = Character(position);
  const ZarkerInfo& e = *FindEntry(controller(), 3, 0);
  Open(position);
  EXPECT_EQ(sheet().id, position);
  EXPECT_EQ(sheet().rarity, 3);
  EXPECT_EQ(sheet().idInStructure, 0);
  EXPECT_EQ(Text(sheet().characterNameText), e.name);
  EXPECT_EQ(Text(sheet().descriptionCharacterInGame), e.description);
  EXPECT_EQ(sheet().characterIMG->image->sprite, e.skins[static_cast<size_t>(r.nowSkin)].skinIco);
  // The first element fixes the pair type and the bare braces after it convert to that type; get()
  // gives a plain pointer, so the rows share one type.
  for (auto [row, value] : {std::pair{sheet().attackVal.get(), e.attack},
                            {sheet().defVal.get(), e.defence},
                            {sheet().practiceVal.get(), e.practice}}) {
    // A row has five pips and lights as many as the stat's value: a value of 3 shows children 0, 1
    // and 2 and hides 3 and 4.
    for (size_t i = 0; i < 5; ++i)
      EXPECT_EQ(Shown(row->GetChild(i)), static_cast<int>(i) < value) << row->name << " " << i;
  }
}

TEST_F(Sheet, TheRarityLabelShimmersWithItsGradientOnlyForChromatic) {
  for (int group = 0; group <= kChromatic; ++group) {
    // A group without entries has no first character to open the sheet on.
    if (controller().zarkersDatabase[static_cast<size_t>(group)].zarkerInfo_.empty()) continue;
    Open(FirstOf(group));
    bool chromatic = group == kChromatic;
    // The sheet is reused from group to group, so both gradient and animation are compared with
    // the flag in each round, off as well as on.
    EXPECT_EQ(sheet().rarityText->gradient->enabled, chromatic) << group;
    EXPECT_EQ(engine().animator.IsPlaying(*sheet().rarityText), chromatic) << group;
    EXPECT_EQ(sheet().rarityText->text->color, controller().rarityZarkersDBs[static_cast<size_t>(group)].rarityColor);
    EXPECT_EQ(sheet().characterPanelDescription->image->sprite,
              controller().rarityZarkersDBs[static_cast<size_t>(group)].characterPanelDescriptionBG);
  }
}

TEST_F(Sheet, TheVoiceLineIsOneOfTheCharactersClipsAndNoneWithoutClips) {
  int position = FirstOf(kChromatic);
  ZarkerInfo& e = controller().zarkersDatabase[kChromatic].zarkerInfo_[0];
  e.onStartSound = {"sound/voice/a.wav", "sound/voice/b.wav"};
  Character(position).earned = true;
  // Fixes the next random integer at 1, which picks the second clip. It has to be scripted before
  // Open, because the clip is drawn while the sheet opens.
  engine().random.ScriptInt(1);
  Open(position);
  // Reading Sounds() also takes what it returns, so the later read covers only the second opening
  // and the selection.
  EXPECT_EQ(Sounds(), std::vector<std::string>{"sound/voice/b.wav"});
  e.onStartSound.clear();
  Open(position);
  sheet().SelectCharacter();
  std::vector<std::string> sounds = Sounds();
  // Counts just the character's clip, since opening and selecting may play other sounds.
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "sound/voice/b.wav"), 0);
}

TEST_F(Sheet, SelectingMakesTheSheetsCharacterTheSelectedOne) {
  int position = FirstOf(kChromatic);
  // The select handler refuses a character that is not earned, so the flag must be set first.
  Character(position).earned = true;
  Open(position);
  sheet().SelectCharacter();
  // The selection is stored twice, as a flat record position and as group and index, and both
  // forms must name the same character.
  EXPECT_EQ(record().nowSelectedCharacterID_database, position);
  EXPECT_EQ(record().selectedCharRarity, kChromatic);
  EXPECT_EQ(record().selectedCharIdInStructure, 0);
  EXPECT_FALSE(Shown(panels().CharactersPanel));
  EXPECT_TRUE(Shown(panels().MainPanel));
}

// A character not yet earned shows no select, wardrobe or upgrade button, and
// the handlers behind them refuse it too, with everything they would need at hand.
TEST_F(Sheet, TheHandlersOfHiddenButtonsRefuseACharacterNotEarned) {
  int position = FirstOf(kChromatic);
  ZarkerInfo& e = controller().zarkersDatabase[kChromatic].zarkerInfo_[0];
  ASSERT_GE(e.skins.size(), 2u);
  // Together with the points and coins below, this removes every other ground for refusal: the
  // skin costs 1 coin, and the balance covers the upgrade plus 100 more. Only the earned flag can
  // then stop the handlers.
  e.skins[1].typeMoney_ = typeMoney::coins;
  e.skins[1].cost = 1;
  CharacterDB& r = Character(position);
  r.earned = false;
  r.nowPowerPoints = Price(1).powerPointsRequired;
  record().coins = Price(1).needMoney + 100;
  Open(position);
  ASSERT_FALSE(Shown(sheet().upgradeBTN));
  ASSERT_FALSE(Shown(sheet().selectBTN));
  ASSERT_FALSE(Shown(sheet().wardrobeBTN));
  // Opening the skins panel fills the scroll with cards named by skin index, so this must come
  // before the lookup of card "1".
  panels().ChangePanel("OpenSkins");
  engine::SceneObject* card = panels().skinsScroll->FindChild("1");
  ASSERT_NE(card, nullptr);
  // Copied after the panels are open, so that any difference found later comes from a handler.
  const PlayerData before = record();

  // Each name doubles as the prefix of the log line its handler must write.
  const std::pair<const char*, std::function<void()>> handlers[] = {
      {"UpgradeCharacter", [&] { sheet().UpgradeCharacter(); }},
      {"SelectCharacter", [&] { sheet().SelectCharacter(); }},
      {"ChangeSkin", [&] { sheet().ChangeSkin(card); }},
  };
  // One snapshot serves all three handlers, since each must leave the record exactly as it found
  // it.
  for (const auto& [name, press] : handlers) {
    press();
    EXPECT_EQ(record(), before) << name;
    EXPECT_TRUE(engine().log.Contains(std::string(name) + ": the character on the sheet is not earned")) << name;
  }
  // The refusal goes to the log only; the player sees no message.
  EXPECT_EQ(Notification(), "");
}

// A new player owns and wears the default skin of the starting character:
// its card shows no price and the worn mark, and wearing it again is free.
TEST_F(Sheet, TheDefaultSkinIsOwnedAndWornFromTheStart) {
  ZarkerInfo& e = controller().zarkersDatabase[0].zarkerInfo_[0];
  ASSERT_GE(e.skins.size(), 2u);
  e.skins[0].cost = 100;  // a price that would show, and be charged, if it were not owned
  Open(0);
  panels().ChangePanel("OpenSkins");
  engine::SceneObject* card = panels().skinsScroll->FindChild("0");
  ASSERT_NE(card, nullptr);
  using Skin = parts::SkinCard;
  EXPECT_FALSE(Shown(engine::ChildAt(card, Skin::price))) << "price";
  EXPECT_FALSE(Shown(engine::ChildAt(card, Skin::currency))) << "currency";
  EXPECT_TRUE(Shown(engine::ChildAt(card, Skin::worn))) << "worn mark";
  EXPECT_TRUE(card->image->enabled);
  // The neighbouring card acts as a control: it shows that prices are displayed at all, so the
  // hidden price above is due to ownership.
  EXPECT_TRUE(Shown(engine::ChildAt(panels().skinsScroll->FindChild("1"), Skin::price)))
      << "the next skin keeps its price";

  // With nothing in any currency, a charge could not go through unnoticed: it would change the
  // record or raise a notification.
  record().coins = record().gems = record().starPoints = 0;
  const PlayerData before = record();
  sheet().ChangeSkin(card);
  EXPECT_EQ(record(), before);
  EXPECT_EQ(Notification(), "");
}

// Buying a skin in each currency, short and then with exactly enough.
struct SkinCase {
  std::string name;
  typeMoney currency;
  // Index into the controller's notifications of the message for too little of this currency.
  int notification;
  // Pointer to the record field that pays, so one test body can set and read any of the three
  // balances.
  int32_t PlayerData::*balance;
  std::vector<engine::ObjectRef ValuesManager::*> counters;  // the labels that show the balance
};

class SkinPurchase : public Sheet, public ::testing::WithParamInterface<SkinCase> {};

TEST_P(SkinPurchase, ShortChangesNothingButTheNotificationEnoughBuysAndWears) {
  const SkinCase& c = GetParam();
  int position = FirstOf(kChromatic);
  ZarkerInfo& e = controller().zarkersDatabase[kChromatic].zarkerInfo_[0];
  ASSERT_GE(e.skins.size(), 2u);
  e.skins[1].typeMoney_ = c.currency;
  e.skins[1].cost = 40;
  CharacterDB& r = Character(position);
  r.earned = true;
  // Clears all ownership and then grants skin 0 alone, so that skin 1 has to be bought.
  r.earnedSkin.assign(e.skins.size(), false);
  r.earnedSkin[0] = true;
  Open(position);
  panels().ChangePanel("OpenSkins");
  engine::SceneObject* card = panels().skinsScroll->FindChild("1");
  ASSERT_NE(card, nullptr);
  // One below the price of 40, the largest balance that must still be refused.
  record().*c.balance = 39;
  PlayerData before = record();
  Sounds();
  sheet().ChangeSkin(card);
  EXPECT_EQ(record(), before);
  EXPECT_EQ(Notification(), controller().notifications[static_cast<size_t>(c.notification)]);
  EXPECT_TRUE(Shown(panels().skinsPanel));
  EXPECT_TRUE(Ledger().empty()) << "nothing refused is filed";

  // The successful purchase is expected to leave no notification, so the one from the refusal must
  // be hidden first.
  ClearNotification();
  record().*c.balance = 40;
  // Brings the counters to 40, so the "0" read after the purchase can only come from the purchase
  // refreshing them.
  hud().UpdateValues();
  // Taken after the balance is raised, so the ledger amounts compared below are the purchase
  // alone: -40 coins and 0 gems in the coins case.
  const RecordPurse paid = RecordPurse::Of(record());
  sheet().ChangeSkin(card);
  EXPECT_EQ(record().*c.balance, 0);
  for (auto counter : c.counters) EXPECT_EQ(Text(hud().*counter), "0") << (hud().*counter)->name;
  const std::vector<LedgerEntry> filed = Ledger();
  ASSERT_EQ(filed.size(), 1u);
  EXPECT_EQ(filed[0].kind, LedgerKind::Purchase);
  EXPECT_EQ(filed[0].subject, "skin " + r.DBName + " 1");
  EXPECT_EQ(filed[0].coins, record().coins - paid.coins);
  EXPECT_EQ(filed[0].gems, record().gems - paid.gems);
  // The item names the skin by group 6, entry 0 and skin 1. A ledger entry has amounts of its own
  // for coins and gems, so star points spent are filed as a second item with amount -40.
  std::vector<LedgerItem> items{{"skin", kChromatic, 0, 1}};
  if (c.currency == typeMoney::starPoints) items.push_back({"star points", 0, -1, -40});
  EXPECT_EQ(filed[0].items, items);
  EXPECT_TRUE(r.earnedSkin[1]);
  EXPECT_EQ(r.nowSkin, 1);
  EXPECT_EQ(Notification(), "");
  EXPECT_EQ(sheet().characterIMG->image->sprite, e.skins[1].skinIco);
  EXPECT_TRUE(card->image->enabled);
  EXPECT_TRUE(Shown(engine::ChildAt(card, parts::SkinCard::worn)));
  // The card worn before must lose both its highlight and its worn mark, so that a single skin
  // appears worn.
  EXPECT_FALSE(panels().skinsScroll->FindChild("0")->image->enabled);
  EXPECT_FALSE(Shown(engine::ChildAt(panels().skinsScroll->FindChild("0"), parts::SkinCard::worn)));
  EXPECT_FALSE(Shown(panels().skinsPanel));

  // Owned now: wearing it again is free even with nothing left.
  r.nowSkin = 0;
  // The balance is still 0 from the purchase, so this succeeds only because the skin is owned.
  sheet().ChangeSkin(card);
  EXPECT_EQ(record().*c.balance, 0);
  EXPECT_EQ(r.nowSkin, 1);
  EXPECT_EQ(Ledger().size(), 1u) << "wearing an owned skin is no purchase";
}

INSTANTIATE_TEST_SUITE_P(
    Currencies, SkinPurchase,
    ::testing::Values(
        SkinCase{"coins",
                 typeMoney::coins,
                 1,
                 &PlayerData::coins,
                 {&ValuesManager::coins, &ValuesManager::descriptionCharacterCoins}},
        SkinCase{"gems", typeMoney::gems, 2, &PlayerData::gems, {&ValuesManager::gems}},
        SkinCase{"star points", typeMoney::starPoints, 6, &PlayerData::starPoints, {&ValuesManager::starPoins}}),
    testing::CaseName{});

}  // namespace
}  // namespace zark
