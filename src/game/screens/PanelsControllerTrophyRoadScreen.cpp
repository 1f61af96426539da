/*
 * Draws the trophy road: the stage cards, their effects and the progress bar. RefreshTrophyRoad
 * writes the cards from the record and the reward table, then has RefreshTrophyRoadBar set the
 * bar's length. FillTrophyRoad rearranges the effects so that child k belongs to stage k, which
 * RefreshTrophyRoad relies on when it shows them, so it has to run first. ShowReward also serves
 * the pass screen.
 */
#include "engine/Engine.h"
#include "engine/scene/WidgetAccess.h"
#include "game/catalogue/Addressing.h"
#include "game/localisation/LanguagesManager1.h"
#include "game/localisation/TextKeys.h"
#include "game/localisation/UpperCase.h"
#include "game/screens/PanelParts.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"

namespace zark {

namespace {

constexpr float kBarHeight = 60.0f;
constexpr int kMegaBoxPhrase = 9;
constexpr int kUnlockPhrase = 8;

std::string Phrase(const Controller& c, int index) {
  // A negative index becomes a huge one in the cast and so gives the empty text too.
  return static_cast<size_t>(index) < c.phrases.size() ? c.phrases[static_cast<size_t>(index)] : std::string();
}

}  // namespace

// Returns true when the amount was written as the caption, which happens for coins, power points
// and gems. On false the caption is untouched and the caller has to write or clear it.
bool PanelsController::ShowReward(engine::SceneObject* card, const engine::Part& icon, const engine::Part& caption,
                                  const TrophyRoadItems& reward) {
  auto kind = static_cast<size_t>(reward.type_);
  // A kind without an icon in the list leaves the card's picture as it is.
  if (kind < trophyRoadRewardIcons.size()) SetSprite(engine::ChildAt(card, icon), trophyRoadRewardIcons[kind]);
  const bool counted =
      reward.type_ == TypeValues::Coins || reward.type_ == TypeValues::PowerPoints || reward.type_ == TypeValues::Gems;
  if (counted) SetText(engine::ChildAt(card, caption), std::to_string(reward.count));
  return counted;
}

void PanelsController::RefreshTrophyRoad() {
  PlayerData& p = controller->record();
  const auto& road = controller->trophyRoadItems;
  size_t cards = WayContent ? WayContent->childCount() : 0;
  std::string language = controller->languagesManager ? controller->languagesManager->loadedLanguage : "en";
  using Card = parts::TrophyRoadCard;
  for (size_t k = 0; k < cards; ++k) {
    engine::SceneObject* card = WayContent->GetChild(k);
    // The claim reads its stage from the card's name.
    if (card->name != std::to_string(k)) card->name = std::to_string(k);
    // Claimable means reached and not yet taken: with trophyRoadNowStage at 3, stages 0, 1 and 2
    // qualify. The signed comparison keeps a negative stage from passing as a huge number.
    bool claimable =
        k < p.receivedTrophyStage.size() && !p.receivedTrophyStage[k] && static_cast<int64_t>(k) < p.trophyRoadNowStage;
    SetImageColor(card, claimable ? mainColorCanReceive : defaultMainColor);
    SetImageColor(engine::ChildAt(card, Card::secondColour), claimable ? secondColorCanReceive : defaultSecondColor);
    SetImageColor(engine::ChildAt(card, Card::upperColour), claimable ? upperColorCanReceive : defaultUpperColor);
    SetShown(ChildOf(effectsWayContent, k), claimable);
    SetShown(engine::ChildAt(card, Card::claimedMark), k < p.receivedTrophyStage.size() && p.receivedTrophyStage[k]);
    // Cards beyond the reward table get their colours and marks but no texts.
    if (k >= road.size()) continue;
    const TrophyRoadItems& reward = road[k];
    SetText(engine::ChildAt(card, Card::stageNumber), std::to_string(k + 1));
    // Card k asks for k + 1 stages' worth of trophies, so the first card already needs one full
    // stage. The factor is widened before the multiplication, not after it.
    SetText(engine::ChildAt(card, Card::trophiesNeeded),
            std::to_string(int64_t{kTrophiesPerStage} * static_cast<int64_t>(k + 1)));
    if (ShowReward(card, Card::icon, Card::caption, reward)) continue;  // its amount is the caption
    if (reward.type_ == TypeValues::Box || reward.type_ == TypeValues::BigBox) {
      const ScreenText name = reward.type_ == TypeValues::Box ? ScreenText::RewardSmallBox : ScreenText::RewardBigBox;
      SetText(engine::ChildAt(card, Card::caption), controller->Text(KeyOf(name)));
    } else if (reward.type_ == TypeValues::MegaBox) {
      SetText(engine::ChildAt(card, Card::caption), Phrase(*controller, kMegaBoxPhrase));
    } else if (reward.type_ == TypeValues::Zarker) {
      // Characters given on the road come from catalogue group 0, and the reward's id is first
      // turned into an index within that group.
      const ZarkerInfo* entry = FindEntry(*controller, 0, TrophyRoadCharacterIndex(reward.idCharacter));
      if (entry) {
        // The name keeps the form it has everywhere, so the phrase before it
        // must read with it as it is: in Russian a verb whose subject it is,
        // not one that would decline it.
        SetText(engine::ChildAt(card, Card::caption),
                Phrase(*controller, kUnlockPhrase) + " " + ToUpperCase(entry->name, language));
      }
    }
  }
  RefreshTrophyRoadBar();
  SetText(nowCups, std::to_string(p.trophy));
  showValues();
}

// Lists the colours RefreshTrophyRoad can give a card: three parts, each with its claimable and
// its default colour, so six entries per card. A colour added there needs an entry here as well.
std::vector<PanelsController::RuntimeColour> PanelsController::RuntimeColours() const {
  using Card = parts::TrophyRoadCard;
  std::vector<RuntimeColour> given;
  for (size_t k = 0; WayContent && k < WayContent->childCount(); ++k) {
    const engine::SceneObject* card = WayContent->GetChild(k);
    for (bool claimable : {false, true}) {
      given.push_back({card, RuntimeColour::On::Image, claimable ? mainColorCanReceive : defaultMainColor});
      given.push_back({engine::ChildAt(card, Card::secondColour), RuntimeColour::On::Image,
                       claimable ? secondColorCanReceive : defaultSecondColor});
      given.push_back({engine::ChildAt(card, Card::upperColour), RuntimeColour::On::Image,
                       claimable ? upperColorCanReceive : defaultUpperColor});
    }
  }
  return given;
}

void PanelsController::RefreshTrophyRoadBar() {
  if (!WaySlider) return;
  const PlayerData& p = controller->record();
  int stage = p.trophyRoadNowStage;
  float width = 0.0f;
  if (stage < static_cast<int>(controller->trophyRoadItems.size())) {
    // The marker after the current stage's own is the one the bar is heading for.
    engine::SceneObject* stick = ChildOf(sticksParent, static_cast<size_t>(std::max(stage, -1) + 1));
    if (!stick) {
      engine().log.Write("Trophy road: no marker for stage " + std::to_string(stage + 1));
      return;
    }
    double x = stick->rect.anchoredPosition.x;
    // The bar covers the share of the marker's distance that the trophies cover of the next goal.
    // If a stage took 100 trophies, 250 of them at stage 2 with the marker at 600 would give 600 *
    // 250 / 300 = 500.
    width = static_cast<float>(x * p.trophy / (double{kTrophiesPerStage} * (stage + 1)));
  } else if (WaySlider->parent()) {
    // With every stage reached there is no next marker, and the bar takes its parent's full width.
    width = WaySlider->parent()->rect.size.x;
  }
  WaySlider->rect.size = {width, kBarHeight};
  // The position moves with the width, so a bar placed by its centre keeps its left end still as
  // it grows.
  WaySlider->rect.anchoredPosition = {width * 0.5f, 0.0f};
}

// effectsWayContent holds, as authored, the effect template followed by one
// placeholder per stage. Each placeholder ends up inside a copy of the
// template that takes its place, so child k becomes the effect of stage k.
void PanelsController::FillTrophyRoad() {
  // Meant for a single run: it uses up child 0 as the template, and a second run would take the
  // effect of stage 0 for it.
  if (!effectsWayContent || effectsWayContent->childCount() == 0) return;
  auto& scene = engine().scene;
  const auto& road = controller->trophyRoadItems;
  engine::SceneObject* templ = effectsWayContent->GetChild(0);
  // Each round adds one child to the list and moves one out, so the count and the later indices
  // stay valid.
  for (size_t i = 1; i < effectsWayContent->childCount(); ++i) {
    // The template still occupies child 0, so child i belongs to stage i - 1 until the end.
    if (i - 1 >= road.size()) continue;
    auto type = road[i - 1].type_;
    // Kinds after MegaBox in the enumeration get no effect; their bare placeholder stays and keeps
    // the later stages in position.
    if (static_cast<int>(type) > static_cast<int>(TypeValues::MegaBox)) continue;
    bool large = type == TypeValues::Zarker || type == TypeValues::MegaBox;
    float size = large ? 475.0f : 250.0f;
    float height = large ? 70.0f : -22.5f;
    engine::SceneObject* placeholder = effectsWayContent->GetChild(i);
    engine::SceneObject& effect = scene.Instantiate(*templ, *placeholder);
    effect.name = std::to_string(i - 1);  // named by its stage, as its placeholder is
    effect.rect.size = {size, size};
    effect.rect.anchoredPosition = {0.0f, 0.0f};
    // Taking place i pushes the placeholder to i + 1, which is where the next SetParent call picks
    // it up.
    scene.SetParent(effect, *effectsWayContent, i, true);
    effect.rect.anchoredPosition.y = height;
    scene.SetParent(*effectsWayContent->GetChild(i + 1), effect, effect.childCount(), true);
    // The placeholder was added last, so child 0 is the copy's own first child; the count check
    // keeps the placeholder when it is the only one.
    if (effect.childCount() > 1) scene.DestroyNow(*effect.GetChild(0));
  }
  // Must wait until all copies are made. Its removal moves every child down by one, so the effect
  // at i ends at i - 1, its stage.
  scene.DestroyNow(*templ);
}

}  // namespace zark
