/*
 * Takes a box from the request to buy it up to its opening scene. OpenBox keeps a fixed order: gem
 * check, confirmation, payment, counters, reset of the reveal, roll into droppedItems, ledger
 * entry and opening scene, after which the taps go to NextDrop. The rolling is done by a
 * DropRoller built on the spot over this object's own roll state and the player's record. Rewards
 * of a track join in at two points: OpenRewardBox runs an ordinary purchase on gems given
 * beforehand, while RevealReward queues one finished item and reveals it without a roll.
 */
#include "game/boxes/CaseDropManager.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/scene/WidgetAccess.h"
#include "game/boxes/BoxLedger.h"
#include "game/boxes/BoxRules.h"
#include "game/boxes/SummaryCard.h"
#include "game/characters/DescriptionCharacterManager.h"
#include "game/hud/ValuesManager.h"
#include "game/screens/PanelsController.h"
#include "game/screens/PlayerSettings.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"
#include "game/state/SaturatingAdd.h"

namespace zark {

namespace {
constexpr int kNotEnoughGems = 2;
}  // namespace

void CaseDropManager::Bind(engine::Binder& b) {
  using engine::Widget;
  using parts::SummaryCard;
  b.Field(ZARK_NAMED(controller), engine::Bound);
  b.Field(ZARK_NAMED(playerDataList), engine::Bound);
  b.Field(ZARK_NAMED(panelsController), engine::Bound);
  b.Field(ZARK_NAMED(valuesManager), engine::Bound);
  b.Field(ZARK_NAMED(DropCasePanel), engine::Bound);
  b.Field(ZARK_NAMED(Backgrounds), engine::Bound);
  b.Field(ZARK_NAMED(BackgroundCase), engine::Bound);
  b.Field(ZARK_NAMED(CoinsBackground), engine::Bound);
  b.Field(ZARK_NAMED(CountItem), engine::Bound);
  b.Field(ZARK_NAMED(cards), {Widget::None,
                              {SummaryCard::coins, SummaryCard::coinCount, SummaryCard::powerPoints,
                               SummaryCard::powerPointsCharacter, SummaryCard::powerPointsCount, SummaryCard::item,
                               SummaryCard::itemCharacter, SummaryCard::itemIcon, SummaryCard::character,
                               SummaryCard::characterPicture, SummaryCard::characterName, SummaryCard::characterNew}});
  b.Field(ZARK_NAMED(ZarkerDropped), engine::Bound);
  b.Field(ZARK_NAMED(GadgetOrStarPowerBackground), engine::Bound);
  b.Field(ZARK_NAMED(BackgroundPowerPoint), engine::Bound);
  b.Field(ZARK_NAMED(GemsBackGround), engine::Bound);
  b.Field(ZARK_NAMED(lastZarkerAnim), engine::Bound);
  b.Field(ZARK_NAMED(TapPrompt), engine::Bound);
  b.Field(ZARK_NAMED(Animation), engine::Bound);
  b.Field(ZARK_NAMED(DescriptionPanel), engine::Bound);
  b.Field(ZARK_NAMED(DroppedColor));
  b.Field(ZARK_NAMED(BackgroundPanelRare));
  b.Field(ZARK_NAMED(BackgroundRare));
  b.Field(ZARK_NAMED(canUpgraded));
  b.Field(ZARK_NAMED(cantUpgraded));
  b.Field(ZARK_NAMED(OtherRareBackground));
  b.Field(ZARK_NAMED(ChromaticBackground));
  b.Field(ZARK_NAMED(ChromaticBG));
  b.Field(ZARK_NAMED(gadgetBG));
  b.Field(ZARK_NAMED(spBG));
  b.Field(ZARK_NAMED(boxDrop), Widget::Audio);
  b.Field(ZARK_NAMED(boxOpen), Widget::Audio);
  b.Field(ZARK_NAMED(characterRolling), Widget::Audio);
  b.Field(ZARK_NAMED(commonZarkerDropped), Widget::Audio);
  b.Field(ZARK_NAMED(RareZarkerDropped), Widget::Audio);
  b.Field(ZARK_NAMED(EpicZarkerDropped), Widget::Audio);
  b.Field(ZARK_NAMED(LegendaryZarkerDropped), Widget::Audio);
  b.Field(ZARK_NAMED(GadgetOrSpDrop), Widget::Audio);
  b.Field(ZARK_NAMED(PowerSound1), Widget::Audio);
  b.Field(ZARK_NAMED(PowerSound2), Widget::Audio);
  b.Field(ZARK_NAMED(PowerSound3), Widget::Audio);
  b.Field(ZARK_NAMED(coinsDropped), Widget::Audio);
  b.Field(ZARK_NAMED(GemsDrop), Widget::Audio);
  b.Field(ZARK_NAMED(EndOfDrop), Widget::Audio);
  b.Handler(ZARK_NAMED_METHOD(DefaultCaseDrop));
  b.Handler(ZARK_NAMED_METHOD(BigCaseDrop));
  b.Handler(ZARK_NAMED_METHOD(MegaCaseDrop));
  b.Handler(ZARK_NAMED_METHOD(NextDrop));
  b.Handler(ZARK_NAMED_METHOD(AnimationCaseOpen));
}

// A new character's rarity line is drawn in its rarity's colour over the
// rarity panel in the tint for it; the panel's picture only darkens the
// tint. The chromatic panel has a picture of its own instead.
std::vector<std::string> CaseDropManager::SceneProblems() const {
  std::vector<std::string> problems;
  if (!controller) return problems;
  const auto& rarities = controller->rarityZarkersDBs;
  // The loop stops at the shorter of the two lists, so a rarity that has no panel tint, or a tint
  // that has no rarity, is not reported.
  for (size_t r = 0; r < rarities.size() && r < BackgroundPanelRare.size(); ++r) {
    if (r == static_cast<size_t>(rarity::Chromatic)) continue;
    const double ratio = engine::ContrastRatio(rarities[r].rarityColor, BackgroundPanelRare[r]);
    if (ratio >= engine::kReadableContrast) continue;
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.2f", ratio);
    // The rarity's number stands in when charactersRarity is too short to name it, so the problem
    // is still reported.
    const std::string name =
        r < controller->charactersRarity.size() ? controller->charactersRarity[r] : std::to_string(r);
    problems.push_back(gameObject->Path() + ": CaseDropManager.BackgroundPanelRare[" + std::to_string(r) + "]: the " +
                       name + " rarity line reads on it at a contrast of " + shown + ":1, needs 4.5:1");
  }
  return problems;
}

// Entry 0 is the record that boxes are charged to and rolled against. It is fetched on each call
// instead of being kept as a pointer.
PlayerData& CaseDropManager::record() { return playerDataList->playerData.at(0); }

// The roller is a temporary, and ResetForBox and FillSlots run on two different ones. Whatever
// must last from one call to the next therefore has to live in the DropRollState part of this
// object, passed as *this.
DropRoller CaseDropManager::Roller() { return DropRoller(*this, record(), *controller, engine().random); }

// The characters list takes the same ready / not ready colours as the reveal's.
void CaseDropManager::Awake() {
  if (!panelsController) return;
  panelsController->canUpgraded = canUpgraded;
  panelsController->cantUpgraded = cantUpgraded;
}

RewardTrack CaseDropManager::RevealTrack() const {
  // If both flags are set the trophy road wins, in the same order as Close tests them.
  return trophyRoad ? RewardTrack::TrophyRoad : zarkPass ? RewardTrack::Pass : RewardTrack::None;
}

void CaseDropManager::SetRevealTrack(RewardTrack track) {
  // Both flags are written together, so at most one stays true, and RewardTrack::None clears both.
  trophyRoad = track == RewardTrack::TrophyRoad;
  zarkPass = track == RewardTrack::Pass;
}

void CaseDropManager::HideBackgrounds() {
  for (engine::SceneObject* background : Backgrounds) SetShown(background, false);
}

void CaseDropManager::DropSystem() { Roller().DropSystem(); }

void CaseDropManager::CheckUnlockedChars() { Roller().CheckUnlockedChars(); }

// The named clips are the reveal's steps; the looping default ones keep their pace.
void CaseDropManager::PlayClip(engine::SceneObject* object, const std::string& clip) {
  // Speed is the inverse of the time scale that RevealSeconds multiplies by, which keeps clips and
  // waits together. At a scale of 0.5 a clip plays at speed 2 and a wait of 3 seconds lasts 1.5.
  if (object) engine().animator.Play(*object, clip, 1.0f / RevealTimeScale(engine().preferences));
}

float CaseDropManager::RevealSeconds(float seconds) const { return seconds * RevealTimeScale(engine().preferences); }

void CaseDropManager::Refresh() {
  // Makes the next NextDrop play the box opening sound once.
  fistClick = true;
  for (engine::SceneObject* card : cards) {
    SetShown(card, false);
    ShowEveryChild(card, false);
  }
  for (engine::SceneObject* background : Backgrounds) SetShown(background, false);
  // nowStage is the index of the next summary card to fill. Without the reset, a second box would
  // go on filling cards where the first one stopped.
  nowStage = 0;
  Roller().ResetForBox();
}

// Both refusals return before p.gems is touched and before anything is rolled, so a false result
// leaves the record as it was.
bool CaseDropManager::OpenBox(BoxType kind, int32_t gemPrice) {
  PlayerData& p = record();
  if (gemPrice > 0 && p.gems < gemPrice) {
    if (panelsController) panelsController->ShowNotification(kNotEnoughGems);
    return false;
  }
  // A box a track gave costs the player nothing to confirm.
  if (!MaySpendGems(controller->confirmGemSpend, gemPrice - giftedGems_, BoxPurchase(kind, 1),
                    [this, kind] { OpenAgain(kind); })) {
    // The purchase ends here, and the callback starts it over from the top through OpenAgain, gem
    // check included. For a gifted box the price to confirm is gemPrice minus giftedGems_, for
    // example 30 - 30 = 0.
    return false;
  }
  SetShown(panelsController ? panelsController->MainPanel : nullptr, false);
  SetShown(controller->videoBG, false);
  p.gems -= gemPrice;
  PlaySource(boxDrop);
  ++countOpenedBoxes;
  switch (kind) {
    case BoxType::SmallBox:
      SaturatingAdd(p.openedSmallCases, 1);
      break;
    case BoxType::BigBox:
      SaturatingAdd(p.openedBigCases, 1);
      break;
    case BoxType::MegaBox:
      SaturatingAdd(p.openedMegaCases, 1);
      break;
  }
  // Set before the opening scene, which picks its pictures by boxType; RevealFirst later reads it
  // to decide on the counter.
  boxType = kind;
  // The counter stays hidden until RevealFirst decides whether this box shows one.
  SetShown(CountItem ? CountItem->parent() : nullptr, false);
  Refresh();
  // The odds the box was bought at, before its roll changes the collection.
  const BoxOdds odds = ComputeBoxOdds(kind, p, *controller);
  Roller().FillSlots(kind);
  // Paid for: the items are the player's from here on, revealed or not.
  playerDataList->unrevealed = droppedItems;
  // The entry combines odds taken before the roll with the items that came out of it, so it has to
  // come after FillSlots, and before any reveal shortens droppedItems.
  playerDataList->ledger().Append(BoxLedgerEntry(kind, gemPrice - giftedGems_, odds, droppedItems));
  // Last, because the scene's counter is computed from the filled droppedItems.
  AnimationOpenCase();
  return true;
}

// Pass progress is counted in 32-bit floats: a hundred small boxes make
// 0.9999993, not 1.
bool CaseDropManager::OpenBoxOfKind(BoxType kind) {
  const BoxRules& rules = RulesOf(kind);
  // A refused box adds no pass progress; the progress comes only after the payment went through.
  if (!OpenBox(kind, rules.gemPrice)) return false;
  record().nowZarkPassProgress += rules.passProgress;
  return true;
}

void CaseDropManager::DefaultCaseDrop() { OpenBoxOfKind(BoxType::SmallBox); }

void CaseDropManager::BigCaseDrop() { OpenBoxOfKind(BoxType::BigBox); }

void CaseDropManager::MegaCaseDrop() { OpenBoxOfKind(BoxType::MegaBox); }

void CaseDropManager::OpenAgain(BoxType kind) {
  switch (kind) {
    case BoxType::SmallBox:
      DefaultCaseDrop();
      break;
    case BoxType::BigBox:
      BigCaseDrop();
      break;
    case BoxType::MegaBox:
      MegaCaseDrop();
      break;
  }
}

void CaseDropManager::ShowOpeningScene(bool checkRange) {
  for (engine::SceneObject* picture : BackgroundCase) SetShown(picture, false);
  AllowTap(true);
  // The number is what will be left after the first reveal: with three items queued it reads 2, as
  // RevealFirst also writes after that tap. The cast to int comes before the subtraction, so an
  // empty list gives -1 and not a huge unsigned number.
  SetText(CountItem, std::to_string(static_cast<int>(droppedItems.size()) - 1));
  if (!Backgrounds.empty() && Backgrounds[0]) {
    Backgrounds[0]->SetActive(true);
    engine().animator.PlayDefault(*Backgrounds[0]);
  }
  SetShown(DropCasePanel, true);
  PlayClip(DropCasePanel, "BackgroundCase");
  // Stops at 3 because the fourth entry is the coin caption and not a box picture.
  for (size_t i = 0; i < 3 && i < CoinsBackground.size(); ++i) SetShown(CoinsBackground[i], false);
  const auto kind = static_cast<size_t>(boxType);
  // The unchecked variant trusts boxType; both still never read past the arrays.
  if (checkRange && kind > 2) return;
  if (kind < BackgroundCase.size()) SetShown(BackgroundCase[kind], true);
  if (kind < CoinsBackground.size()) SetShown(CoinsBackground[kind], true);
}

// OpenBox uses this one; the similarly named AnimationCaseOpen is the handler registered in Bind,
// and differs only in skipping the range check.
void CaseDropManager::AnimationOpenCase() { ShowOpeningScene(true); }

void CaseDropManager::OpenRewardBox(TypeValues kind) {
  BoxType box;
  switch (kind) {
    case TypeValues::Box:
      box = BoxType::SmallBox;
      break;
    case TypeValues::BigBox:
      box = BoxType::BigBox;
      break;
    case TypeValues::MegaBox:
      box = BoxType::MegaBox;
      break;
    default:
      // Nothing has been given yet at this point, so a wrong kind costs and grants nothing.
      engine().log.Write("OpenRewardBox: a reward of kind " + std::to_string(static_cast<int>(kind)) + " is no box");
      return;
  }
  // Must be set before OpenBoxOfKind, since OpenBox takes it off both the price to confirm and the
  // price in the ledger. The gems pass straight through: a player with 10 gems and a box priced at
  // 30 goes to 40, pays 30 and is back at 10.
  giftedGems_ = RulesOf(box).gemPrice;
  SaturatingAdd(record().gems, giftedGems_);
  OpenBoxOfKind(box);
  // Cleared whether or not the box opened, otherwise the next bought box would be confirmed and
  // recorded at too low a price.
  giftedGems_ = 0;
}

void CaseDropManager::RevealReward(const DroppedItemDB& item) {
  if (panelsController) {
    SetShown(panelsController->panelSelectCharacterPowerPoints, false);
    SetShown(panelsController->WayPanel, false);
    SetShown(panelsController->ZarkPass, false);
  }
  SetShown(DropCasePanel, true);
  droppedItems.push_back(item);
  AllowTap(true);
  // With skipCards set, NextDrop does not show a summary once the queue is empty, so the tap after
  // this item closes the panel.
  skipCards = true;
  NextDrop();
}

void CaseDropManager::AnimationCaseOpen() { ShowOpeningScene(false); }

}  // namespace zark
