/*
 * Fills the character sheet and carries out its actions. ShowDescriptionCharacter checks a card
 * against the player's records and the catalogue, stores the record position, group and index
 * within the group, and draws the sheet. SelectCharacter, ChangeSkin and UpgradeCharacter take no
 * character of their own: they act on those three stored numbers, so on the character last shown.
 * The two that spend check ownership and price, copy the purse, change the player's data in place,
 * append to the ledger and only then refresh the displays.
 */
#include "game/characters/DescriptionCharacterManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/scene/WidgetAccess.h"
#include "game/catalogue/Addressing.h"
#include "game/characters/SheetParts.h"
#include "game/localisation/LanguagesManager1.h"
#include "game/localisation/UpperCase.h"
#include "game/state/LedgerItems.h"
#include "game/state/PlayerDataList.h"

namespace zark {

namespace {

constexpr int kChromatic = static_cast<int>(rarity::Chromatic);
// These four are the arguments of showNotification, one for each thing the player can be short of.
constexpr int kNotEnoughPowerPoints = 0;
constexpr int kNotEnoughCoins = 1;
constexpr int kNotEnoughGems = 2;
constexpr int kNotEnoughStarPoints = 6;

template <class Table>
const typename Table::value_type* EntryAt(const Table& table, int index) {
  // The sign is tested before the cast, so an index of -1 gives null instead of wrapping round to
  // a huge position. The pointer leads into the table itself and is good only while the table is
  // not resized.
  return index >= 0 && static_cast<size_t>(index) < table.size() ? &table[static_cast<size_t>(index)] : nullptr;
}

// A bar's value as its slider holds it: past the end it stays full.
void SetBar(engine::SceneObject* bar, int32_t have, int32_t need) {
  if (!bar || !bar->slider) return;
  // A need of zero or less counts as met, which also avoids dividing by zero. On a slider running
  // from 0 to 1, 5 of 20 gives 0.25, while 30 of 20 gives 1.5 and is held at 1.
  float value = need > 0 ? static_cast<float>(have) / static_cast<float>(need) : bar->slider->maxValue;
  bar->slider->value = std::clamp(value, bar->slider->minValue, bar->slider->maxValue);
}

// Filed by the character's stable name and the skin's place in its list,
// never by the skin's translated name. Star points have no column of their own: what they cost
// goes in as an item, spent being negative as in the columns.
LedgerEntry SkinPurchase(const CharacterDB& record, const Skins& skin, size_t j, RecordPurse before,
                         const PlayerData& after) {
  // The entry is made from the purse before and the player after, so this has to be called once
  // the cost has been taken.
  LedgerEntry entry =
      PurseChange(LedgerKind::Purchase, "skin " + record.DBName + " " + std::to_string(j), before, after);
  entry.items.push_back({"skin", static_cast<int32_t>(record.rarity_), record.indexInStructure, 1});
  // The cost is widened to 64 bits before it is negated; a skin at 500 star points is filed as
  // -500.
  if (skin.typeMoney_ == typeMoney::starPoints) entry.items.push_back({"star points", 0, -1, -int64_t{skin.cost}});
  return entry;
}

int CountTrue(const std::vector<bool>& flags) {
  int n = 0;
  for (bool flag : flags) n += flag ? 1 : 0;
  return n;
}

}  // namespace

// The child slots listed here are the ones the methods below look up through ChildAt and ChildOf,
// so the two have to be kept in step when a slot changes.
void DescriptionCharacterManager::Bind(engine::Binder& binder) {
  using engine::Widget;
  using namespace parts;
  binder.Field(ZARK_NAMED(playerDataList), engine::Bound);
  binder.Field(ZARK_NAMED(languagesManager), engine::Bound);
  binder.Field(ZARK_NAMED(characterNameText), Widget::Text);
  binder.Field(ZARK_NAMED(rarityText), Widget::Text | Widget::Animation);
  binder.Field(ZARK_NAMED(characterPanelDescription), Widget::Image);
  binder.Field(ZARK_NAMED(characterTypeText), Widget::Text);
  binder.Field(ZARK_NAMED(descriptionCharacterInGame), Widget::Text);
  binder.Field(ZARK_NAMED(characterIMG), Widget::Image);
  binder.Field(ZARK_NAMED(trophyText), Widget::Text);
  binder.Field(ZARK_NAMED(trophySlider), Widget::Slider);
  binder.Field(ZARK_NAMED(rankIMG), Widget::Image);
  binder.Field(ZARK_NAMED(strength), Widget::Text);
  binder.Field(ZARK_NAMED(gadget), {Widget::Image, {SheetSlot::lock, SheetSlot::count}});
  binder.Field(ZARK_NAMED(sp), {Widget::Image, {SheetSlot::lock, SheetSlot::count}});
  const engine::Need pips{Widget::None, engine::InFirstChildren(StatPips::kCount, StatPips::pip)};
  binder.Field(ZARK_NAMED(attackVal), pips);
  binder.Field(ZARK_NAMED(defVal), pips);
  binder.Field(ZARK_NAMED(practiceVal), pips);
  binder.Field(ZARK_NAMED(super), Widget::Text);
  binder.Field(ZARK_NAMED(starPoints), {Widget::Slider, {PowerPointsBar::fill}});
  binder.Field(ZARK_NAMED(starPointsVal), Widget::Text);
  binder.Field(ZARK_NAMED(upgradeBTN), {Widget::Image | Widget::Button, {UpgradeButton::cost}});
  binder.Field(ZARK_NAMED(selectBTN), Widget::Button);
  binder.Field(ZARK_NAMED(wardrobeBTN), Widget::Button);
  binder.Field(ZARK_NAMED(effectUpgradeParticleSystem), Widget::Particles);
  binder.Field(ZARK_NAMED(effectUpgradeCircle), Widget::Animation);
  // ChangeSkin looks for the worn mark on the cards inside this scroll, not on the scroll itself.
  binder.Field(ZARK_NAMED(skinsScroll), {Widget::None, {}, {SkinCard::worn}});
  binder.Field(ZARK_NAMED(lockedGadget));
  binder.Field(ZARK_NAMED(lockedSP));
  binder.Field(ZARK_NAMED(canUpgradeBTN));
  binder.Field(ZARK_NAMED(cantUpgradeBTN));
  binder.Field(ZARK_NAMED(click), Widget::Audio);
  binder.Field(ZARK_NAMED(selectCharacterSound), Widget::Audio);
  binder.Field(ZARK_NAMED(upgradeZarker), Widget::Audio);
  binder.Field(ZARK_NAMED(characterSound), Widget::Audio);
  binder.Handler(ZARK_NAMED_METHOD(ShowDescriptionCharacter));
  binder.Handler(ZARK_NAMED_METHOD(SelectCharacter));
  binder.Handler(ZARK_NAMED_METHOD(ChangeSkin));
  binder.Handler(ZARK_NAMED_METHOD(UpgradeCharacter));
}

// Entry 0 of the list is the player whose records and balances the sheet uses. The pointer leads
// into the vector, so each handler fetches it afresh instead of keeping it.
PlayerData* DescriptionCharacterManager::Player() {
  if (!playerDataList || playerDataList->playerData.empty()) return nullptr;
  return &playerDataList->playerData[0];
}

// Looks up the record at the stored `id`. Null covers both a missing player and a position outside
// the list, so callers need a single test.
CharacterDB* DescriptionCharacterManager::Record() {
  PlayerData* p = Player();
  if (!p || id < 0 || static_cast<size_t>(id) >= p->characterDB_.size()) return nullptr;
  return &p->characterDB_[static_cast<size_t>(id)];
}

// The catalogue side of the character on the sheet, found by group and index where Record uses the
// flat position.
const ZarkerInfo* DescriptionCharacterManager::Entry() const {
  return catalogue ? FindEntry(*catalogue, rarity, idInStructure) : nullptr;
}

// The last gate before a handler changes anything. A missing record counts as not earned, and the
// log line carries the caller's name to tell the handlers apart.
bool DescriptionCharacterManager::Earned(const char* caller) {
  const CharacterDB* record = Record();
  if (record && record->earned) return true;
  engine().log.Write(std::string(caller) + ": the character on the sheet is not earned");
  return false;
}

std::string DescriptionCharacterManager::Upper(const std::string& text) const {
  // Upper-casing can differ between languages, so the loaded one is passed on; "en" stands in when
  // no languages manager is bound.
  return ToUpperCase(text, languagesManager ? languagesManager->loadedLanguage : "en");
}

// The card's name gives the position of the record in characterDB_. All lookups are tested before
// the stored numbers change, so a refused card leaves the previous character on the sheet.
void DescriptionCharacterManager::ShowDescriptionCharacter(engine::SceneObject* card) {
  SetShown(effectUpgradeCircle, false);
  std::optional<int> position = engine::IndexFromName(card);
  PlayerData* p = Player();
  if (!catalogue || !p || !position || *position < 0 || static_cast<size_t>(*position) >= p->characterDB_.size()) {
    engine().log.Write("ShowDescriptionCharacter: no character for card " +
                       (card ? card->name : std::string("(none)")));
    return;
  }
  const CharacterDB& record = p->characterDB_[static_cast<size_t>(*position)];
  int group = static_cast<int>(record.rarity_);
  // The list card carries the group position; the record's own copy of it
  // is kept equal to it by the start-up, so the sheet reads it there.
  int inGroup = record.indexInStructure;
  const ZarkerInfo* entry = FindEntry(*catalogue, group, inGroup);
  const RarityZarkersDB* look = EntryAt(catalogue->rarityZarkersDBs, group);
  // Group and index are turned back into a flat position as a cross-check: if it differs from the
  // card's, the record and the catalogue entry would belong to different characters.
  if (!entry || !look || RecordPosition(*catalogue, group, inGroup) != *position) {
    engine().log.Write("ShowDescriptionCharacter: record " + std::to_string(*position) + " has no catalogue entry");
    return;
  }
  // These three change together: Record reads the first and Entry the other two, and the handlers
  // take both to mean the same character.
  id = *position;
  rarity = group;
  idInStructure = inGroup;

  SetText(characterNameText, entry->name);
  PlayVoiceLine(*entry);
  const std::string* rarityName = EntryAt(catalogue->charactersRarity, group);
  SetText(rarityText, Upper(rarityName ? *rarityName : std::string()));
  if (rarityText && rarityText->text) rarityText->text->color = look->rarityColor;
  bool chromatic = group == kChromatic;
  // The same text object serves one character after another, so gradient and animation have to be
  // switched off for other groups as well as on for this one.
  if (rarityText && rarityText->gradient) rarityText->gradient->enabled = chromatic;
  if (rarityText && rarityText->animation) {
    if (chromatic) {
      engine().animator.PlayDefault(*rarityText);
    } else {
      engine().animator.Stop(*rarityText);
    }
  }
  SetImageColor(characterPanelDescription, look->rarityColor);
  SetSprite(characterPanelDescription, look->characterPanelDescriptionBG);

  const std::string* typeName = EntryAt(catalogue->charactersTypes, static_cast<int>(entry->typeZarker_));
  SetText(characterTypeText, Upper(typeName ? *typeName : std::string()));
  SetText(descriptionCharacterInGame, entry->description);
  // A nowSkin outside the entry's list leaves the picture as it was.
  if (const Skins* skin = EntryAt(entry->skins, record.nowSkin)) SetSprite(characterIMG, skin->skinIco);

  ShowRank(record);
  // The bar runs towards the next rank. With 60 trophies and a next row asking for 80, the text
  // reads 60/80 and the ratio is 0.75. At the top rank, or with no next row, the count stands
  // alone and the slider is set to 1.
  if (const zarkerRanksSettings* next =
          record.rank < kTopRank ? EntryAt(catalogue->zarkerRanksSettings_, record.rank + 1) : nullptr) {
    SetText(trophyText, std::to_string(record.countTrophy) + "/" + std::to_string(next->trophyRequired));
    SetBar(trophySlider, record.countTrophy, next->trophyRequired);
  } else {
    SetText(trophyText, std::to_string(record.countTrophy));
    SetSliderValue(trophySlider, 1.0f);
  }

  const Gadgets* chosenGadget = EntryAt(entry->gadgets, record.nowGadget);
  ShowSlot(gadget, record.earnedGadget, record.nowGadget, lockedGadget,
           chosenGadget ? &chosenGadget->icoGadget : nullptr);
  const StarPower* chosenSP = EntryAt(entry->starPower, record.nowSP);
  ShowSlot(sp, record.earnedSP, record.nowSP, lockedSP, chosenSP ? &chosenSP->icoStarPower : nullptr);

  // A value of 3 shows pips 0, 1 and 2 and hides the rest; a value above the number of pips simply
  // shows them all.
  for (auto [row, value] : {std::pair{attackVal.get(), entry->attack},
                            {defVal.get(), entry->defence},
                            {practiceVal.get(), entry->practice}}) {
    for (size_t i = 0; i < parts::StatPips::kCount; ++i) SetShown(engine::ChildOf(row, i), static_cast<int>(i) < value);
  }
  SetText(super, Upper(entry->nameSuper));
  SetShown(selectBTN, record.earned);
  SetShown(wardrobeBTN, record.earned);
  // At the top level the button is left alone here, because ShowPowerPoints hides it.
  if (record.nowStrength < kTopLevel) SetShown(upgradeBTN, record.earned);
  ShowPowerPoints(record);
}

// Writes the level as well as the rank picture, which is why UpgradeCharacter calls it too. Like
// ShowPowerPoints it uses `catalogue` untested, so callers must have checked it first.
void DescriptionCharacterManager::ShowRank(const CharacterDB& record) {
  SetText(strength, std::to_string(record.nowStrength));
  if (const zarkerRanksSettings* rank = EntryAt(catalogue->zarkerRanksSettings_, record.rank))
    SetSprite(rankIMG, rank->icoRank);
}

void DescriptionCharacterManager::ShowSlot(engine::SceneObject* slot, const std::vector<bool>& earned, int32_t chosen,
                                           const Picture& locked, const Picture* chosenPicture) {
  SetText(engine::ChildAt(slot, parts::SheetSlot::count),
          std::to_string(CountTrue(earned)) + "/" + std::to_string(earned.size()));
  // A choice of -1 means nothing is chosen. A choice with no catalogue entry arrives as a null
  // picture and is treated alike, so the picture is never dereferenced when null.
  bool none = chosen == -1 || !chosenPicture;
  SetShown(engine::ChildAt(slot, parts::SheetSlot::lock), none);
  SetSprite(slot, none ? locked : *chosenPicture);
}

void DescriptionCharacterManager::ShowPowerPoints(const CharacterDB& record) {
  // There is no further level to pay for, so bar and button go away before the table is read.
  if (record.nowStrength >= kTopLevel) {
    SetShown(starPoints, false);
    SetShown(upgradeBTN, false);
    return;
  }
  // The character shown before may have been at the top level and left the bar hidden.
  SetShown(starPoints, true);
  // A row holds the price of reaching its own index: at level 3, row 4 is read.
  const ZarkerPowerPointsDB* next = EntryAt(catalogue->zarkerPowerPointsDBs, record.nowStrength + 1);
  if (!next) {
    engine().log.Write("The power-point table has no level " + std::to_string(record.nowStrength + 1));
    return;
  }
  int required = next->powerPointsRequired;
  SetBar(starPoints, record.nowPowerPoints, required);
  // Power points alone decide the bar's colour and the button's picture. Coins are tested only
  // when UpgradeCharacter runs, so a button that looks ready can still be refused.
  bool ready = record.nowPowerPoints >= required;
  SetImageColor(engine::ChildAt(starPoints, parts::PowerPointsBar::fill), progressColor(ready));
  SetSprite(upgradeBTN, ready ? canUpgradeBTN : cantUpgradeBTN);
  SetText(starPointsVal, std::to_string(record.nowPowerPoints) + "/" + std::to_string(required));
  SetText(engine::ChildAt(upgradeBTN, parts::UpgradeButton::cost), std::to_string(next->needMoney));
}

void DescriptionCharacterManager::PlayVoiceLine(const ZarkerInfo& entry) {
  // An empty list has to leave here, as there would be no clip to index.
  if (entry.onStartSound.empty() || !characterSound || !characterSound->audio) return;
  // The index relies on Range leaving out its upper bound: with three clips only 0, 1 and 2 are
  // valid.
  int clip = engine().random.Range(0, static_cast<int>(entry.onStartSound.size()));
  characterSound->audio->clip = entry.onStartSound[static_cast<size_t>(clip)];
  engine().PlaySound(characterSound);
}

void DescriptionCharacterManager::SelectCharacter() {
  const ZarkerInfo* entry = Entry();
  PlayerData* p = Player();
  if (!entry || !p || !Record()) {
    engine().log.Write("SelectCharacter: the sheet shows no character");
    return;
  }
  if (!Earned("SelectCharacter")) return;
  changePanel("CloseCharactersPanel");
  // The choice is kept in two forms, group with index and flat record position. They are written
  // together, ahead of showPlayer.
  p->selectedCharIdInStructure = idInStructure;
  p->selectedCharRarity = rarity;
  p->nowSelectedCharacterID_database = id;
  showPlayer();
  engine().PlaySound(selectCharacterSound);
  PlayVoiceLine(*entry);
}

// Puts on the skin whose index the card's name gives, buying it first if need be. A skin already
// earned skips the whole purchase block and costs nothing.
void DescriptionCharacterManager::ChangeSkin(engine::SceneObject* card) {
  const ZarkerInfo* entry = Entry();
  CharacterDB* record = Record();
  PlayerData* p = Player();
  std::optional<int> index = engine::IndexFromName(card);
  const Skins* skin = entry && index ? EntryAt(entry->skins, *index) : nullptr;
  if (!skin || !record || !p) {
    engine().log.Write("ChangeSkin: no skin for card " + (card ? card->name : std::string("(none)")));
    return;
  }
  if (!Earned("ChangeSkin")) return;
  auto j = static_cast<size_t>(*index);
  // The record's list may be shorter than the catalogue's; the places added count as not earned.
  // EntryAt has already shown that j lies within the entry's skins, so j is in range after the
  // resize.
  if (record->earnedSkin.size() <= j) record->earnedSkin.resize(entry->skins.size(), false);
  if (!record->earnedSkin[j]) {
    // Pointing at the player's own balance lets one check and one subtraction serve all three
    // currencies. It stays null for a value outside the enumeration, which is refused below.
    int32_t* balance = nullptr;
    int shortfall = 0;
    switch (skin->typeMoney_) {
      case typeMoney::coins:
        balance = &p->coins, shortfall = kNotEnoughCoins;
        break;
      case typeMoney::gems:
        balance = &p->gems, shortfall = kNotEnoughGems;
        break;
      case typeMoney::starPoints:
        balance = &p->starPoints, shortfall = kNotEnoughStarPoints;
        break;
    }
    if (!balance) {
      engine().log.Write("ChangeSkin: skin " + std::to_string(j) + " has no currency");
      return;
    }
    // A balance equal to the cost is enough: 50 of 50 buys the skin and leaves 0.
    if (*balance < skin->cost) {
      showNotification(shortfall);
      engine().PlaySound(click);
      return;
    }
    // Agreeing calls ChangeSkin again from the top, so ownership and balance are tested afresh
    // after the wait. The card is held through an ObjectRef because the callback runs after this
    // call has returned.
    if (skin->typeMoney_ == typeMoney::gems &&
        !MaySpendGems(confirmGemSpend, skin->cost, {GemPurchase::What::Skin, 1, skin->name},
                      [this, again = engine::ObjectRef(card)] { ChangeSkin(again); })) {
      return;  // asked first; bought once agreed
    }
    // Copied before the subtraction; taken later, it would show the ledger no change.
    const RecordPurse before = RecordPurse::Of(*p);
    *balance -= skin->cost;
    record->earnedSkin[j] = true;
    if (playerDataList) playerDataList->ledger().Append(SkinPurchase(*record, *skin, j, before, *p));
  }
  // All marks are cleared before the chosen card gets its own. The other way round, a chosen card
  // inside the scroll would lose its mark again.
  if (skinsScroll) {
    for (const auto& other : skinsScroll->children()) {
      if (other->image) other->image->enabled = false;
      SetShown(engine::ChildAt(other.get(), parts::SkinCard::worn), false);
    }
  }
  if (card->image) card->image->enabled = true;
  SetShown(engine::ChildAt(card, parts::SkinCard::worn), true);
  SetSprite(characterIMG, skin->skinIco);
  // Stored in the record so that ShowDescriptionCharacter draws this skin the next time the sheet
  // opens.
  record->nowSkin = *index;
  changePanel("CloseSkins");
  // The sheet and the head-up display show what the skin cost at once.
  showValues();
  showPlayer();
  engine().PlaySound(click);
}

// Raises the character by one level. Both prices are tested before either is taken, so a refusal
// leaves record and balance untouched.
void DescriptionCharacterManager::UpgradeCharacter() {
  CharacterDB* record = Record();
  PlayerData* p = Player();
  const ZarkerPowerPointsDB* price =
      record && catalogue ? EntryAt(catalogue->zarkerPowerPointsDBs, record->nowStrength + 1) : nullptr;
  // The order of the tests matters: a missing record also makes the price null, so nowStrength is
  // read only when there is a record.
  if (!price || !p || record->nowStrength >= kTopLevel) {
    engine().log.Write("UpgradeCharacter: the sheet shows no character that can go up a level");
    return;
  }
  if (!Earned("UpgradeCharacter")) return;
  // Power points first: with both short the player hears only of those.
  if (record->nowPowerPoints < price->powerPointsRequired) {
    engine().PlaySound(click);
    showNotification(kNotEnoughPowerPoints);
    return;
  }
  if (p->coins < price->needMoney) {
    engine().PlaySound(click);
    showNotification(kNotEnoughCoins);
    return;
  }
  const RecordPurse before = RecordPurse::Of(*p);
  // Power points are spent, not kept as a running total: 45 with 30 required leaves 15 towards the
  // next level.
  record->nowPowerPoints -= price->powerPointsRequired;
  p->coins -= price->needMoney;
  record->nowStrength += 1;
  if (playerDataList) playerDataList->ledger().Append(PurseChange(LedgerKind::Purchase, "level up", before, *p));

  // Both read nowStrength from the record, so they come after the increase; ShowPowerPoints then
  // shows the price of the following level, or hides bar and button at the top.
  ShowRank(*record);
  ShowPowerPoints(*record);

  if (effectUpgradeParticleSystem && effectUpgradeParticleSystem->particles) {
    effectUpgradeParticleSystem->particles->Play(engine().time());
  }
  if (effectUpgradeCircle) {
    // Made active before its animation starts, since offOBJ or opening a sheet may have hidden it.
    // Stopping first lets a quick second upgrade start the animation over.
    effectUpgradeCircle->SetActive(true);
    engine().animator.Stop(*effectUpgradeCircle);
    engine().animator.PlayDefault(*effectUpgradeCircle);
  }
  // A hide still pending from an earlier upgrade would cut this circle short.
  StopAllCoroutines();
  StartCoroutine(offOBJ(kCircleSeconds, effectUpgradeCircle));

  showValues();
  showPlayer();
  // Keeps the characters panel up; its list rebuild hangs on this command.
  changePanel("OpenCharactersPanel");
  engine().PlaySound(upgradeZarker);
}

// The reference is taken by value so that the coroutine keeps its own copy; the caller's argument
// may be gone by the time the wait ends.
engine::Sequence DescriptionCharacterManager::offOBJ(float seconds, engine::ObjectRef object) {
  co_await engine::Wait{seconds};
  // The object can disappear during the wait, so the reference is tested after resuming and not
  // before.
  if (!object) co_return;
  object->SetActive(false);
}

}  // namespace zark
