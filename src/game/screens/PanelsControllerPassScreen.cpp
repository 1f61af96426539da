/*
 * Draws the pass screen from the player's record and two reward tables: the level bars, the
 * purchase dialog and a card per level in the free and the bought lane. RefreshPass writes each
 * card's reward through ShowReward and its state through ShowLaneCard, then starts zarkPassFill,
 * which shows the cards a frame later. Levels count from 0 in the record and the card names, and
 * from 1 on the screen.
 */
#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/WidgetAccess.h"
#include "game/catalogue/Addressing.h"
#include "game/localisation/LanguagesManager1.h"
#include "game/localisation/TextKeys.h"
#include "game/localisation/UpperCase.h"
#include "game/screens/PanelParts.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "game/startup/RewardLanes.h"
#include "game/state/PlayerDataList.h"

namespace zark {

namespace {

// One lane card: claimable, claimed (with its mark), or (ahead) left as it is.
void ShowLaneCard(engine::SceneObject* card, const engine::Part& claimedMark, int level, int reached, bool received,
                  const Picture& claimable, const Picture& claimed, const engine::Color& claimedColor) {
  // Written before the early return, so the mark follows the record on cards ahead as well.
  SetShown(engine::ChildAt(card, claimedMark), received);
  // The level equal to reached is included: with reached at 4, cards 0 to 4 are painted and card 5
  // is left.
  if (level > reached) return;
  SetSprite(card, received ? claimed : claimable);
  SetImageColor(card, received ? claimedColor : engine::Color::White());
}

// How far into the level being earned, in whole percent.
std::string LevelPercent(float progress, int level) {
  // Progress is the level plus a fraction, so 3.25 at level 3 gives 25%. The clamp holds the
  // result within 0 and 100 if the two disagree, and rounding down keeps 100% for a full level.
  const double part = std::clamp(static_cast<double>(progress) - level, 0.0, 1.0);
  return std::to_string(static_cast<int>(std::floor(part * 100.0))) + "%";
}

}  // namespace

void PanelsController::RefreshPass() {
  const PlayerData& p = controller->record();
  int level = p.nowZarkPassLVL;
  // The level shown is one past the level reached, counted wide enough not to wrap.
  const int64_t shown = int64_t{level} + 1;
  SetSliderValue(zarkPassSlider, static_cast<float>(shown));
  // This bar gets only the fraction within the level, while the one above gets the level number.
  SetSliderValue(inZarkPassSlider, p.nowZarkPassProgress - static_cast<float>(level));
  SetText(engine::ChildAt(inZarkPassSlider, parts::PassBar::levelNumber), std::to_string(shown));
  // Only hidden here; nothing in this method shows the button again.
  if (p.buyedZarkPass) SetShown(zarkPassBuyBTN, false);
  const bool advancedOffered = controller->ZarkPassAdvancedOffered();
  SetShown(engine::ChildAt(zarkPassBuyPan, parts::PassPurchaseDialog::advanced), advancedOffered);
  SetShown(engine::ChildAt(zarkPassBuyPan, parts::PassPurchaseDialog::advancedGone), !advancedOffered);

  // The bought lane's table sets the number of levels for both lanes.
  size_t levels = controller->ZarkPassItemsReward.size();
  const int64_t lastLevel = static_cast<int64_t>(levels);
  // The label stops at the last level: with 30 levels all reached, shown is 31 but the text reads
  // 30 / 30.
  SetText(engine::ChildAt(zarkPassSlider, parts::PassLevelsBar::levelLabel),
          controller->Text(KeyOf(ScreenText::Level)) + " " + std::to_string(std::min(shown, lastLevel)) + " / " +
              std::to_string(lastLevel));
  SetText(engine::ChildAt(inZarkPassSlider, parts::PassBar::progressLabel), LevelPercent(p.nowZarkPassProgress, level));
  // A lane card shows its level's reward, as the catalogue has it: a reward
  // that is not counted has no amount.
  const auto showLaneReward = [this](engine::SceneObject* card, const engine::Part& icon, const engine::Part& amount,
                                     const TrophyRoadItems* reward) {
    if (reward && !ShowReward(card, icon, amount, *reward)) SetText(engine::ChildAt(card, amount), "");
  };
  for (size_t l = 0; l < levels; ++l) {
    engine::SceneObject* bought = ChildOf(zarkPassCommercialContent, l);
    engine::SceneObject* free = ChildOf(zarkPassFreeContent, l);
    // A missing card ends the loop but not the method, so the cards are still shown and the final
    // reward is still named.
    if (!bought || !free) {
      engine().log.Write("Pass: no card for level " + std::to_string(l));
      break;
    }
    bought->name = std::to_string(l);
    free->name = std::to_string(l);
    const auto at = static_cast<int32_t>(l);
    // Mind the table names: ZarkPassItems feeds the free lane and ZarkPassItemsReward the bought
    // one.
    showLaneReward(free, parts::FreePassCard::icon, parts::FreePassCard::amount,
                   RewardAt(controller->ZarkPassItems, at));
    showLaneReward(bought, parts::BoughtPassCard::icon, parts::BoughtPassCard::amount,
                   RewardAt(controller->ZarkPassItemsReward, at));
    SetText(engine::ChildAt(free, parts::FreePassCard::levelNumber), std::to_string(l + 1));
    // A list of flags shorter than the pass counts as not claimed for the levels it lacks.
    bool freeTaken = l < p.receivedZarkPassStageFree.size() && p.receivedZarkPassStageFree[l];
    ShowLaneCard(free, parts::FreePassCard::claimedMark, static_cast<int>(l), level, freeTaken, canCollectReward,
                 Reward, alreadyCollectedColor);
    // Until the pass is bought, this lane gets its rewards written but keeps its lock and its
    // picture.
    if (p.buyedZarkPass) {
      bool boughtTaken = l < p.receivedZarkPassStageCommercial.size() && p.receivedZarkPassStageCommercial[l];
      ShowLaneCard(bought, parts::BoughtPassCard::claimedMark, static_cast<int>(l), level, boughtTaken,
                   canCollectRewardZarkPass, Reward, alreadyCollectedColor);
      SetShown(engine::ChildAt(bought, parts::BoughtPassCard::lockMark), false);
    }
  }
  StartCoroutine(zarkPassFill());

  // The bought lane's final reward is a character of the pass group: its name.
  size_t last = p.receivedZarkPassStageCommercial.size();
  // Keeps last - 1 within the table: zero would wrap round, and a record longer than the pass
  // would read past the end.
  if (last == 0 || last > levels || !zarkPassCommercialContent || zarkPassCommercialContent->childCount() == 0) return;
  const TrophyRoadItems& finalReward = controller->ZarkPassItemsReward[last - 1];
  const ZarkerInfo* entry = FindEntry(*controller, kPassGroup, finalReward.idCharacter);
  if (!entry) return;
  std::string language = controller->languagesManager ? controller->languagesManager->loadedLanguage : "en";
  SetText(engine::ChildAt(zarkPassCommercialContent, parts::BoughtPassLane::finalRewardName),
          ToUpperCase(entry->name, language));
}

engine::Sequence PanelsController::zarkPassFill() {
  co_await engine::Wait{0.0f};
  // Looked at after the wait, as the screen may have changed in the frame between.
  if (!zarkPassCommercialContent) co_return;
  for (size_t i = 0; i < zarkPassCommercialContent->childCount(); ++i) {
    SetShown(zarkPassCommercialContent->GetChild(i), true);
    SetShown(ChildOf(zarkPassFreeContent, i), true);
  }
}

}  // namespace zark
