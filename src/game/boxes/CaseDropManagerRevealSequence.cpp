/*
 * Plays the reveal from the first tap to the closing of the box panel. NextDrop takes the taps
 * and, while canClick is set, reveals the front item of droppedItems, then shows the summary, then
 * closes. RevealFirst blocks taps, hands the item to the method for its kind and removes it from
 * the queue; that method opens taps again, at once for most kinds, but for a character only when
 * the AnimationTimer coroutine ends. SkipToSummary and OpenAtOnce run the same RevealFirst in a
 * loop with sounds off and coroutines stopped. Close sends the player back to the right screen and
 * makes the ad calls that SettleClose collected.
 */
#include <utility>

#include "engine/Engine.h"
#include "engine/scene/WidgetAccess.h"
#include "game/boxes/CaseDropManager.h"
#include "game/boxes/SummaryCardFill.h"
#include "game/catalogue/Addressing.h"
#include "game/hud/ValuesManager.h"
#include "game/localisation/TextKeys.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "game/state/ItemGrant.h"
#include "game/state/PlayerDataList.h"

namespace zark {

namespace {

using Type = DroppedItemDB::type;

// The timings of a character's entrance, in seconds.
constexpr float kEntranceSeconds = 3.0f;
// Together the three waits keep taps blocked for 3.0 + 0.817 + 0.8 = 4.617 seconds at a time scale
// of 1.
constexpr float kBeforeDescriptionSeconds = 0.817f;
constexpr float kDescriptionSeconds = 0.8f;

// The fill of the power points panel's slider, tinted by whether the character can be upgraded.
const engine::Part kSliderFill{{1, 0}, engine::Widget::Image, "slider fill"};

// How many characters of a group the record holds once the one at indexInStructure is unlocked.
int OwnedOnceUnlocked(const PlayerData& p, int group, int indexInStructure) {
  // Starts at 1 for the character itself, which the loop leaves out, so the result is the same
  // before and after it is granted: two others earned in the group give 3 either way.
  int owned = 1;
  for (size_t i = 0; i < p.characterDB_.size(); ++i) {
    const auto& c = p.characterDB_[i];
    if (c.earned && static_cast<int>(c.rarity_) == group && static_cast<int>(i) != indexInStructure) ++owned;
  }
  return owned;
}

}  // namespace

void CaseDropManager::ShowCard(const DroppedItemDB& item) {
  // The card is chosen by nowStage, so it has to be filled before RevealFirst moves the index on.
  // A negative stage is caught here because the cast would turn it into a huge index.
  FillSummaryCard(nowStage >= 0 ? At(cards, static_cast<size_t>(nowStage)) : nullptr, item, *controller);
}

void CaseDropManager::NextDrop() {
  if (fistClick) {
    PlaySource(boxOpen);
    fistClick = false;
  }
  engine::SceneObject* summary = At(Backgrounds, 2);
  // The order of the branches makes the sequence: a bought box with three items takes three taps
  // to reveal them, a fourth for the summary and a fifth to close. With skipCards set the summary
  // branch is passed over and the tap after the last item closes.
  if (canClick && !droppedItems.empty()) {
    RevealFirst();
  } else if (summary && !summary->activeSelf() && canClick && !skipCards) {
    ShowSummary();
  } else if (droppedItems.empty() && canClick) {
    Close();
  }
}

void CaseDropManager::RevealFirst() {
  // Each reveal method must call AllowTap(true) on every way out, its error returns included, or
  // the panel would stop answering taps.
  AllowTap(false);
  for (engine::SceneObject* background : Backgrounds) SetShown(background, false);
  SetShown(lastZarkerAnim, false);
  engine::SceneObject* counter = CountItem ? CountItem->parent() : nullptr;
  // Only a small box with Lock set goes without the counter.
  SetShown(counter, !(boxType == BoxType::SmallBox && Lock));

  const DroppedItemDB item = droppedItems.front();
  switch (item.type_) {
    case Type::Zarker:
      RevealCharacter(item);
      break;
    case Type::Gadget:
      RevealItem(item, false);
      break;
    case Type::StarPower:
      RevealItem(item, true);
      break;
    case Type::PowerPoints:
      RevealPowerPoints(item);
      break;
    case Type::Coins:
      RevealCoins(item);
      break;
    case Type::Gems:
      RevealGems(item);
      break;
  }
  // Moves on for each item, also for one that filled no card, so a card's position matches the
  // item's place in the box.
  ++nowStage;
  droppedItems.erase(droppedItems.begin());
  // Kept equal to the queue after each reveal, so that a revealed item is no longer listed as
  // waiting.
  playerDataList->unrevealed = droppedItems;
  SetText(CountItem, std::to_string(droppedItems.size()));
  // A teaser while a special item comes next.
  if (!droppedItems.empty() && droppedItems.front().IsSpecial()) SetShown(lastZarkerAnim, true);
}

// The two index fields swap roles between kinds. For a character, index is the position in the
// rarity group and indexInStructure the position in characterDB_; for power points it is the other
// way round.
void CaseDropManager::RevealCharacter(const DroppedItemDB& item) {
  const ZarkerInfo* entry = FindEntry(*controller, item.rarity, item.index);
  PlayerData& p = record();
  if (!entry || item.indexInStructure < 0 || item.indexInStructure >= static_cast<int>(p.characterDB_.size())) {
    engine().log.Write("Reveal: no character at group " + std::to_string(item.rarity) + " index " +
                       std::to_string(item.index));
    // No coroutine has been started on this path, so nothing else would open the taps again.
    AllowTap(true);
    return;
  }
  const auto r = static_cast<size_t>(item.rarity);
  rareOrSuperRareDropped = false;
  engine::SceneObject* background = At(Backgrounds, 8);
  SetShown(background, true);
  SetImageColor(background, DroppedColor);
  // Parts 7 and 8 are the closing effects that ColorBackground shows after its wait; they may
  // still be visible from an earlier character.
  for (size_t i : {6, 7, 8}) SetShown(At(ZarkerDropped, i), false);
  SetImageColor(At(ZarkerDropped, 1), engine::Color::White());
  ShowCard(item);
  StartCoroutine(ColorBackground());
  PlaySource(characterRolling);

  SetSprite(At(ZarkerDropped, 0), entry->skins.empty() ? Picture() : entry->skins[0].skinIco);
  engine::SceneObject* panel = At(ZarkerDropped, 1);
  SetSprite(panel, item.rarity == static_cast<int>(rarity::Chromatic) ? ChromaticBackground : OtherRareBackground);
  if (r < BackgroundPanelRare.size()) SetImageColor(panel, BackgroundPanelRare[r]);
  // ColorBackground reads this flag only after its wait, so setting it after the coroutine was
  // started is early enough.
  rareOrSuperRareDropped =
      item.rarity == static_cast<int>(rarity::Rare) || item.rarity == static_cast<int>(rarity::SuperRare);

  // "Rare: 3 of 5", counted from the record: a reward revealed without a box has no roll to count from.
  const int groupSize = static_cast<int>(controller->zarkersDatabase[r].zarkerInfo_.size());
  const int owned = OwnedOnceUnlocked(p, item.rarity, item.indexInStructure);
  engine::SceneObject* line = At(ZarkerDropped, 5);
  const std::string rarityName = r < controller->charactersRarity.size() ? controller->charactersRarity[r] : "";
  const std::string of = controller->phrases.empty() ? "" : controller->phrases[0];
  SetText(line, rarityName + ": " + std::to_string(owned) + " " + of + " " + std::to_string(groupSize));
  if (line && line->text && r < controller->rarityZarkersDBs.size())
    line->text->color = controller->rarityZarkersDBs[r].rarityColor;
  SetText(At(ZarkerDropped, 2), entry->name);
  SetText(At(ZarkerDropped, 4), entry->description);
  const auto role = static_cast<size_t>(entry->typeZarker_);
  SetText(At(ZarkerDropped, 3), role < controller->charactersTypes.size() ? controller->charactersTypes[role] : "");

  // Granting comes before the entrance has played, so stopping the coroutines, as RevealRestAtOnce
  // does, cannot lose the character.
  GrantItem(p, item);  // the moment the character is unlocked
  ZarkerAnimator(item.indexInStructure);
}

void CaseDropManager::ZarkerAnimator(int indexInStructure) {
  SetShown(DescriptionPanel, false);
  SetShown(Animation, true);
  PlayClip(Animation, "DroppedZarker");
  PlayClip(At(Backgrounds, 8), "ZarkerAnimationDropped");
  StartCoroutine(AnimationTimer(indexInStructure));
}

engine::Sequence CaseDropManager::AnimationTimer(int indexInStructure) {
  co_await engine::Wait{RevealSeconds(kEntranceSeconds)};
  if (Animation) engine().animator.Stop(*Animation);
  const auto& records = record().characterDB_;
  // The rarity comes from the player's record and not from the queue, which has moved on by now.
  // An index out of range falls back to Common and its sound.
  const rarity r = indexInStructure >= 0 && indexInStructure < static_cast<int>(records.size())
                       ? records[indexInStructure].rarity_
                       : rarity::Common;
  switch (r) {
    case rarity::Rare:
    case rarity::SuperRare:
      PlaySource(RareZarkerDropped);
      break;
    case rarity::Epic:
    case rarity::Mythic:
    case rarity::Chromatic:
      PlaySource(EpicZarkerDropped);
      break;
    case rarity::Legendary:
      PlaySource(LegendaryZarkerDropped);
      break;
    default:
      PlaySource(commonZarkerDropped);
      break;
  }
  SetShown(Animation, false);
  co_await engine::Wait{RevealSeconds(kBeforeDescriptionSeconds)};
  SetShown(DescriptionPanel, true);
  PlayClip(DescriptionPanel, "DescriptionPanelAnim");
  co_await engine::Wait{RevealSeconds(kDescriptionSeconds)};
  // For a character that was found, this is where a normal reveal accepts taps again.
  AllowTap(true);
}

engine::Sequence CaseDropManager::ColorBackground() {
  // Held as an ObjectRef and tested again after the wait, because the object can be gone by then.
  engine::ObjectRef background = At(Backgrounds, 8);
  engine::SceneObject* line = At(ZarkerDropped, 5);
  SetSprite(background, "");
  // Relies on running before RevealFirst erases the revealed item; later the front would be the
  // next item, with its own rarity.
  const int r = droppedItems.empty() ? 0 : droppedItems.front().rarity;
  engine::Color color = engine::Color::White();
  const bool chromatic = r == static_cast<int>(rarity::Chromatic);
  if (chromatic) {
    SetImageColor(background, engine::Color::White());
    SetSprite(background, ChromaticBG);
  } else if (r >= 0 && static_cast<size_t>(r) < BackgroundRare.size()) {
    color = BackgroundRare[r];
  }
  // Only the chromatic rarity line shimmers.
  if (line && line->gradient) line->gradient->enabled = chromatic;
  if (line) {
    if (chromatic) {
      engine().animator.PlayDefault(*line);
    } else {
      engine().animator.Stop(*line);
    }
  }
  // Same length as the first wait of AnimationTimer, so the background takes its colour as the
  // entrance animation ends.
  co_await engine::Wait{RevealSeconds(kEntranceSeconds)};
  if (!background) co_return;  // the reveal screen went away meanwhile
  SetImageColor(background, color);
  // Rare and super rare characters get the shine in part 8, the other rarities the clip on part 7.
  if (rareOrSuperRareDropped) {
    engine::SceneObject* shine = At(ZarkerDropped, 8);
    SetShown(shine, true);
    if (shine) engine().animator.PlayDefault(*shine);
  } else {
    SetShown(At(ZarkerDropped, 7), true);
    PlayClip(At(ZarkerDropped, 7), "ZarkerAnimationBlick2");
  }
}

void CaseDropManager::RevealItem(const DroppedItemDB& item, bool starPower) {
  const ZarkerInfo* entry = FindEntry(*controller, item.rarity, item.indexInStructure);
  const int32_t id = starPower ? item.starPowerID : item.gadgetID;
  // A missing entry counts as zero items, so the test below refuses every id without touching the
  // entry.
  const size_t count = entry ? (starPower ? entry->starPower.size() : entry->gadgets.size()) : 0;
  if (!entry || id < 0 || static_cast<size_t>(id) >= count) {
    engine().log.Write("Reveal: no item " + std::to_string(id) + " for group " + std::to_string(item.rarity) +
                       " index " + std::to_string(item.indexInStructure));
    AllowTap(true);
    return;
  }
  const Picture& icon = starPower ? entry->starPower[id].icoStarPower : entry->gadgets[id].icoGadget;
  PlayClip(DropCasePanel, starPower ? "BackgroundStarPower" : "BackgroundGadget");
  SetShown(At(Backgrounds, 5), true);
  SetShown(At(Backgrounds, 6), true);
  const auto& view = GadgetOrStarPowerBackground;
  SetSprite(At(view, 0), starPower ? spBG : gadgetBG);
  SetSprite(At(view, 1), icon);
  SetSprite(At(view, 2), entry->smallIco);
  SetText(At(view, 3), starPower ? entry->starPower[id].descriptionStarPower : entry->gadgets[id].descriptionGadget);
  SetText(At(view, 4), entry->name);
  SetText(At(view, 5), starPower ? entry->starPower[id].nameStarPower : entry->gadgets[id].nameGadget);
  // Phrase 7 is the caption for a star power and phrase 6 the one for a gadget.
  const size_t caption = starPower ? 7 : 6;
  SetText(At(view, 6), caption < controller->phrases.size() ? controller->phrases[caption] : "");
  ShowCard(item);
  AllowTap(true);
  PlaySource(GadgetOrSpDrop);
}

void CaseDropManager::RevealPowerPoints(const DroppedItemDB& item) {
  const ZarkerInfo* entry = FindEntry(*controller, item.rarity, item.indexInStructure);
  PlayerData& p = record();
  if (!entry || item.index < 0 || item.index >= static_cast<int>(p.characterDB_.size())) {
    engine().log.Write("Reveal: no character for power points at record " + std::to_string(item.index));
    AllowTap(true);
    return;
  }
  PlayClip(DropCasePanel, "BackgroundPowerPoint");
  SetShown(At(Backgrounds, 1), true);
  const auto& view = BackgroundPowerPoint;
  SetText(At(view, 5), "+" + std::to_string(item.countPowerPoints));
  ShowCard(item);
  // A reference, so the slider and the text below show the points with this item already added by
  // GrantItem.
  CharacterDB& c = p.characterDB_[item.index];
  GrantItem(p, item);
  SetSprite(At(view, 0), entry->smallIco);
  SetText(At(view, 1), entry->name);
  SetText(At(view, 2), controller->Text(KeyOf(ScreenText::PowerPoints)));
  // Towards the next level; a character at the top level has no next one.
  const size_t next = static_cast<size_t>(std::max(c.nowStrength, 0)) + 1;
  // The table is read at the level after the current one: a nowStrength of 3 looks up entry 4. A
  // negative strength counts as 0, and past the end of the table needed becomes 0.
  const int32_t needed =
      next < controller->zarkerPowerPointsDBs.size() ? controller->zarkerPowerPointsDBs[next].powerPointsRequired : 0;
  engine::SceneObject* slider = At(view, 3);
  if (slider && slider->slider) {
    slider->slider->maxValue = static_cast<float>(needed);
    slider->slider->value = static_cast<float>(c.nowPowerPoints);
    SetImageColor(engine::ChildAt(slider, kSliderFill), c.nowPowerPoints >= needed ? canUpgraded : cantUpgraded);
  }
  SetText(At(view, 4), std::to_string(c.nowPowerPoints) + "/" + std::to_string(needed));
  AllowTap(true);
  // The default case takes whatever is not 0 or 1, so a sound is chosen for any result.
  switch (engine().random.Range(0, 3)) {
    case 0:
      PlaySource(PowerSound1);
      break;
    case 1:
      PlaySource(PowerSound2);
      break;
    default:
      PlaySource(PowerSound3);
      break;
  }
}

void CaseDropManager::RevealCoins(const DroppedItemDB& item) {
  PlayClip(DropCasePanel, "BackgroundMoney");
  engine::SceneObject* view = At(Backgrounds, 4);
  SetShown(view, true);
  if (view) engine().animator.PlayDefault(*view);
  SetText(ChildOf(view, 3), "x " + std::to_string(item.countMoney));
  ShowCard(item);
  SetText(At(CoinsBackground, 3), controller->Text(KeyOf(ScreenText::Coins)));
  GrantItem(record(), item);
  AllowTap(true);
  PlaySource(coinsDropped);
}

void CaseDropManager::RevealGems(const DroppedItemDB& item) {
  PlayClip(DropCasePanel, "BackgroundGems");
  engine::SceneObject* view = At(Backgrounds, 3);
  SetShown(view, true);
  if (view) engine().animator.PlayDefault(*view);
  SetText(At(GemsBackGround, 1), controller->Text(KeyOf(ScreenText::Gems)));
  GrantItem(record(), item);
  // Gems refresh the values at once, whereas coins wait for SettleClose.
  if (valuesManager) valuesManager->UpdateValues();
  SetText(At(GemsBackGround, 4), "x " + std::to_string(item.countGems));
  AllowTap(true);
  PlaySource(GemsDrop);
  // No summary card, though the card index still moves on.
}

bool CaseDropManager::SkipToSummary() {
  engine::SceneObject* summary = At(Backgrounds, 2);
  // A single reward (the road, the pass) has no summary to skip to.
  if (!DropCasePanel || !DropCasePanel->activeInHierarchy() || !summary || summary->activeSelf() || skipCards) {
    // Also refused while the panel is closed or the summary is already up, so a repeated skip does
    // nothing.
    return false;
  }
  RevealRestAtOnce();
  ShowSummary();
  return true;
}

// Every item is revealed (and granted) as a tap would, and the character's
// entrance is cut short.
void CaseDropManager::RevealRestAtOnce() {
  fistClick = false;
  // The old value is saved because OpenAtOnce calls this with skipping_ already true; resetting it
  // to false would let the sounds of its remaining boxes through.
  const bool wasSkipping = std::exchange(skipping_, true);
  while (!droppedItems.empty()) {
    // Stops the previous character's entrance before the next item. Its coroutines would otherwise
    // wake up later and draw over a newer view or open the taps too early.
    StopAllCoroutines();
    RevealFirst();
  }
  skipping_ = wasSkipping;
  // Once more for the last item, after which the lines below do what the stopped AnimationTimer
  // would have done: end the animation, hide it and allow taps.
  StopAllCoroutines();
  if (Animation) engine().animator.Stop(*Animation);
  SetShown(Animation, false);
  AllowTap(true);
}

void CaseDropManager::AllowTap(bool allowed) {
  canClick = allowed;
  SetShown(TapPrompt, allowed);
}

void CaseDropManager::PlaySource(const engine::SceneObject* source) {
  if (!skipping_) engine().PlaySound(source);
}

void CaseDropManager::ShowSummary() {
  for (engine::SceneObject* background : Backgrounds) SetShown(background, false);
  PlayClip(DropCasePanel, "FinalBackground");
  // The cards were filled one by one during the reveal, so showing the view is enough. Its active
  // state is also how NextDrop and SkipToSummary know that the summary is up.
  SetShown(At(Backgrounds, 2), true);
  PlaySource(EndOfDrop);
  // Brings back the background that OpenBox hid.
  SetShown(controller->videoBG, true);
}

void CaseDropManager::SettleClose() {
  if (valuesManager) valuesManager->UpdateValues();
  zarkersNowDroppedIDS.clear();
  // The interstitial rule: load after the first box, show after ten.
  if (countOpenedBoxes == 1) adCalls_.push_back(AdCall::Load);
  // Setting the count back to 0 restarts the cycle: box 1 queues a load, box 10 a show, and box 11
  // counts as 1 and queues a load again. Twelve boxes opened at once from zero queue all three
  // calls, in that order.
  if (countOpenedBoxes >= 10) {
    adCalls_.push_back(AdCall::Show);
    countOpenedBoxes = 0;
  }
}

void CaseDropManager::Close() {
  SetShown(DropCasePanel, false);
  // Boxes opened at once were settled one by one as they were opened.
  if (!std::exchange(settledAtOnce_, false)) SettleClose();
  // The track flags are cleared as they are used, so the next box does not return to a track's
  // screen by mistake.
  if (trophyRoad) {
    SetShown(panelsController ? panelsController->WayPanel : nullptr, true);
    trophyRoad = false;
  } else if (zarkPass) {
    if (panelsController) panelsController->ChangePanel("OpenZarkPass");
    zarkPass = false;
  } else if (!(panelsController && panelsController->ShopPanel && panelsController->ShopPanel->activeSelf())) {
    // A box bought in the shop goes back to the shop, the main screen stays under it hidden.
    SetShown(panelsController ? panelsController->MainPanel : nullptr, true);
  }
  // Left set, it would make the next bought box close without its summary.
  skipCards = false;
  // The list is emptied before the calls are made, so a later close cannot repeat them. They come
  // last, when the screen to return to has already been chosen.
  for (AdCall call : std::exchange(adCalls_, {})) {
    if (call == AdCall::Load) controller->CacheInterstitial();
    if (call == AdCall::Show) controller->ShowInterstitial();
  }
}

}  // namespace zark
