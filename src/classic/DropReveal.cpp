// The reveal half of DropController: the opening scene, one item per tap,
// the character animation and the summary.
#include "classic/ButtonController.h"
#include "classic/DropController.h"
#include "classic/SaveController.h"
#include "classic/Zarkers.h"
#include "engine/Engine.h"
#include "engine/scene/WidgetAccess.h"

namespace zark::classic {

namespace {

// An index past the end yields white, so a colour list shorter than the group numbers is never
// read out of bounds: with 3 colours, index 5 gives white.
engine::Color ColorAt(const std::vector<engine::Color>& list, size_t index) {
  return index < list.size() ? list[index] : engine::Color::White();
}

}  // namespace

void DropController::HideBackgrounds() {
  for (engine::SceneObject* b : Backgrounds) SetShown(b, false);
}

void DropController::ShowCount(size_t count) { SetText(CountItem, std::to_string(count)); }

// Sets the scene for a box already rolled into TypeDropped. Sort runs before anything reads the
// queue, which NextDrop then takes from the front.
void DropController::AnimationOpenCase() {
  Sort();
  saveController->LoadCharacters();
  for (engine::SceneObject* b : BackgroundCase) SetShown(b, false);
  NextSplash = true;
  // size() is unsigned, so an empty queue is treated apart: 0 - 1 would wrap to a huge number. A
  // queue of 5 starts the label at 4.
  ShowCount(TypeDropped.empty() ? 0 : TypeDropped.size() - 1);
  SetShown(At(buttonController->Panels, ButtonController::kMainPanel), false);
  auto& animator = engine().animator;
  engine::SceneObject* opening = At(Backgrounds, kBoxOpening);
  if (opening) {
    opening->SetActive(true);
    animator.PlayDefault(*opening);
  }
  SetShown(DropCaseMenu, true);
  if (DropCaseMenu) animator.Play(*DropCaseMenu, "BackgroundCase");
  engine().PlaySound(opening);  // heard once the reveal screen is up
  for (engine::SceneObject* c : CoinsBackground) SetShown(c, false);
  // The box type's number is the position in both lists, so BigBox (1) shows entry 1 of each. The
  // loops above hid the art of an earlier box.
  const size_t box = static_cast<size_t>(TypeBox);
  SetShown(At(BackgroundCase, box), true);
  SetShown(At(CoinsBackground, box), true);
}

// One tap takes one entry from the queue. Once the queue is empty, a tap opens the summary, and a
// tap with the summary already up goes back to the main panel. Two entries thus take four taps:
// reveal, reveal, summary, close. A tap while NextSplash is false does nothing.
void DropController::NextDrop() {
  if (!NextSplash || TypeDropped.empty()) {
    if (!NextSplash) return;
    engine::SceneObject* summary = At(Backgrounds, kSummary);
    if (summary && !summary->activeSelf()) {
      ShowSummary();
    } else if (TypeDropped.empty()) {
      SetShown(At(buttonController->Panels, ButtonController::kMainPanel), true);
      SetShown(DropCaseMenu, false);
    }
    return;
  }
  // Blocks further taps until it is set again; every path below must lead to that, or the screen
  // stops answering. For a character that was found it happens only at the end of AnimationTimer.
  NextSplash = false;
  HideBackgrounds();
  // SpecialNumber is the position of this reveal's summary card. With fewer cards than items, card
  // is null and the reveal plays without one.
  SummaryCard* card =
      static_cast<size_t>(SpecialNumber) < summary_.size() ? &summary_[static_cast<size_t>(SpecialNumber)] : nullptr;
  const std::string kind = TypeDropped.front();
  if (kind == "Money" && !Money.empty()) {
    RevealMoney(card);
  } else if (kind == "Zarker" && !Zarkers.empty()) {
    RevealCharacter(card);
  } else if (kind == "PowerPoint" && !PowerPoint.empty()) {
    RevealPowerPoints(card);
  } else if (kind == "Gadget" && !Gadget.empty()) {
    // Copied before the erase, since a reference to the front would no longer name this gadget
    // afterwards.
    const GadgetStruct item = Gadget.front();
    Gadget.erase(Gadget.begin());
    Character* c = zarkers->Find(static_cast<int>(item.rare_), item.index);
    // Here count is a position in the character's gadgets, not an amount. The sign test precedes
    // the cast, as -1 would become a huge size_t. An item that fails the tests shows nothing, but
    // its entry is still used up.
    if (c && item.count >= 0 && static_cast<size_t>(item.count) < c->gadgets.size()) {
      RevealItem(card, c->gadgets[static_cast<size_t>(item.count)].GadgetImage, c->SmallIcon, kGadget,
                 "BackgroundGadget");
    }
    NextSplash = true;
  } else if (kind == "StarPower" && !StarPower.empty()) {
    const StarPowerStruct item = StarPower.front();
    StarPower.erase(StarPower.begin());
    Character* c = zarkers->Find(static_cast<int>(item.rare_), item.index);
    if (c && item.count >= 0 && static_cast<size_t>(item.count) < c->starPowers.size()) {
      RevealItem(card, c->starPowers[static_cast<size_t>(item.count)].PowerImage, c->SmallIcon, kStarPower,
                 "BackgroundStarPower");
    }
    NextSplash = true;
  } else {
    // Reached when the queue names an unknown kind or one whose list is empty. The entry is still
    // removed below, so it cannot hold up the rest.
    engine().log.Write("DropController: no " + kind + " item left to reveal");
    NextSplash = true;
  }
  ++SpecialNumber;
  TypeDropped.erase(TypeDropped.begin());
  ShowCount(TypeDropped.size());
}

void DropController::RevealMoney(SummaryCard* card) {
  if (DropCaseMenu) engine().animator.Play(*DropCaseMenu, "BackgroundMoney");
  if (engine::SceneObject* coins = At(Backgrounds, kCoins)) {
    // Must be active before PlaySound, which skips a source that is not active in the hierarchy.
    coins->SetActive(true);
    engine().animator.PlayDefault(*coins);
    engine().PlaySound(coins);
  }
  if (card) {
    SetShown(card->CardObject, true);
    SetShown(card->Coin, true);
    SetText(card->CoinAmount, std::to_string(Money.front().Count));
  }
  NextSplash = true;
  Money.erase(Money.begin());
}

// Fills the reveal screen and the summary card, then leaves two sequences running side by side:
// ColorBackground for the tint and effect, AnimationTimer for the description and the release of
// taps. Zarkers must not be empty, which NextDrop checks.
void DropController::RevealCharacter(SummaryCard* card) {
  const Zarker item = Zarkers.front();
  const int group = static_cast<int>(item.rare_);
  Character* c = zarkers->Find(group, item.index);
  if (!c) {
    // No AnimationTimer starts for a missing character, so taps are released here.
    Zarkers.erase(Zarkers.begin());
    NextSplash = true;
    return;
  }
  ZarkerBGActive = false;
  engine::SceneObject* background = At(Backgrounds, kCharacter);
  SetShown(background, true);
  SetImageColor(background, DroppedColor);
  // Positions 6 to 8, among them kBlick and kActiveEffect, may still show from the previous
  // character; ColorBackground turns one on again after its delay.
  for (size_t effect = 6; effect <= kActiveEffect; ++effect) SetShown(At(ZarkerDropped, effect), false);
  SetImageColor(At(ZarkerDropped, kDroppedBackground), engine::Color::White());
  if (card) {
    SetShown(card->CardObject, true);
    SetShown(card->CharacterDropped, true);
  }
  StartCoroutine(ColorBackground(group));
  if (card) {
    SetSprite(card->CharacterDroppedIcon, c->SmallIcon);
    SetText(card->CharacterDroppedName, c->NameZarker);
  }
  SetSprite(At(ZarkerDropped, kDroppedImage), c->ZarkerImage);
  engine::SceneObject* panel = At(ZarkerDropped, kDroppedBackground);
  // The chromatic panel has its own picture and keeps the white set above; the other groups share
  // one picture and differ by colour.
  if (item.rare_ == Rare::Chromatic) {
    SetSprite(panel, ChromaticBackground);
  } else {
    SetSprite(panel, OtherRareBackground);
    SetImageColor(panel, ColorAt(BackgroundPanelRare, static_cast<size_t>(group)));
  }
  SetText(At(ZarkerDropped, kDroppedName), c->NameZarker);
  SetText(At(ZarkerDropped, kDroppedDescription), c->DescriptionZarker);
  // ColorBackground reads this flag only after its 3-second wait, so setting it once that sequence
  // has been started is still in time. It selects kActiveEffect instead of kBlick.
  if (item.rare_ == Rare::Rare || item.rare_ == Rare::SuperRare) ZarkerBGActive = true;
  SetText(At(ZarkerDropped, kDroppedRole), zarkers->RoleName(c->Role));
  engine().PlaySound(background);
  ZarkerAnimator();
  Zarkers.erase(Zarkers.begin());
}

void DropController::RevealPowerPoints(SummaryCard* card) {
  const PowerPointsStruct item = PowerPoint.front();
  PowerPoint.erase(PowerPoint.begin());
  // Set before the lookup, so the early return for a missing character leaves taps working.
  NextSplash = true;
  Character* c = zarkers->Find(static_cast<int>(item.rare_), item.index);
  if (!c) return;
  if (DropCaseMenu) engine().animator.Play(*DropCaseMenu, "BackgroundPowerPoint");
  engine::SceneObject* background = At(Backgrounds, kPowerPointsBackground);
  SetShown(background, true);
  engine().PlaySound(background);
  SetText(At(BackgroundPowerPoint, kPowerPointAmount), "+" + std::to_string(item.count));
  if (card) {
    SetShown(card->CardObject, true);
    SetShown(card->PowerPoints, true);
    SetSprite(card->PowerPointsIcon, c->SmallIcon);
    SetText(card->PowerPointsAmount, std::to_string(item.count));
  }
  SetSprite(At(BackgroundPowerPoint, kPowerPointIcon), c->SmallIcon);
  SetText(At(BackgroundPowerPoint, kPowerPointName), c->NameZarker);
}

// Shared by gadgets and star powers, which differ in the background laid with kItem and in the
// clip. The picture and icon go only to the summary card, so without a card they are not used.
void DropController::RevealItem(SummaryCard* card, const std::string& picture, const std::string& icon,
                                size_t background, const char* clip) {
  if (DropCaseMenu) engine().animator.Play(*DropCaseMenu, clip);
  SetShown(At(Backgrounds, kItem), true);
  SetShown(At(Backgrounds, background), true);
  engine().PlaySound(At(Backgrounds, background));
  if (card) {
    SetShown(card->CardObject, true);
    SetShown(card->GadgetOrStarPower, true);
    SetSprite(card->GadgetOrStarPowerIcon, icon);
    SetSprite(card->GadgetOrStarPowerItem, picture);
  }
}

void DropController::ShowSummary() {
  HideBackgrounds();
  if (DropCaseMenu) engine().animator.Play(*DropCaseMenu, "FinalBackground");
  // NextDrop checks whether this object is active to tell that the next tap closes the screen.
  engine::SceneObject* summary = At(Backgrounds, kSummary);
  SetShown(summary, true);
  engine().PlaySound(summary);
}

void DropController::ZarkerAnimator() {
  SetShown(DescriptionPanel, false);
  if (Animation) {
    Animation->SetActive(true);
    engine().animator.Play(*Animation, "DroppedZarker");
  }
  if (engine::SceneObject* background = At(Backgrounds, kCharacter)) {
    engine().animator.Play(*background, "ZarkerAnimationDropped");
  }
  StartCoroutine(AnimationTimer());
}

// The fields read after each wait are this component's own bound objects,
// which the classic scene never destroys.
engine::Sequence DropController::AnimationTimer() {
  // Counted from the start, the clip stops after 3 s, the description appears after about 3.817 s
  // and taps work again after about 4.617 s.
  co_await engine::Wait{kCharacterAnimationSeconds};
  if (Animation) {
    engine().animator.Stop(*Animation);
    Animation->SetActive(false);
  }
  co_await engine::Wait{kDescriptionDelaySeconds};
  if (DescriptionPanel) {
    DescriptionPanel->SetActive(true);
    engine().animator.Play(*DescriptionPanel, "DescriptionPanelAnim");
  }
  co_await engine::Wait{kDescriptionSeconds};
  NextSplash = true;
}

engine::Sequence DropController::ColorBackground(int group) {
  const bool chromatic = group == static_cast<int>(Rare::Chromatic);
  // Chromatic takes entry 0, another group the entry of its own number, so group 3 takes entry 3.
  // The chromatic tint is replaced by white at the end.
  const engine::Color tint = ColorAt(BackgroundRare, chromatic ? 0 : static_cast<size_t>(group));
  SetSprite(At(Backgrounds, kCharacter), "");
  co_await engine::Wait{kTintDelaySeconds};
  engine::SceneObject* background = At(Backgrounds, kCharacter);
  SetImageColor(background, tint);
  if (ZarkerBGActive) {
    if (engine::SceneObject* effect = At(ZarkerDropped, kActiveEffect)) {
      effect->SetActive(true);
      engine().animator.PlayDefault(*effect);
    }
  } else if (engine::SceneObject* blick = At(ZarkerDropped, kBlick)) {
    blick->SetActive(true);
    engine().animator.Play(*blick, "ZarkerAnimationBlick2");
  }
  if (chromatic) {
    SetImageColor(background, engine::Color::White());
    SetSprite(background, ChromaticBG);
  }
}

}  // namespace zark::classic
