/*
 * Writes the player's record onto the top bar and, in the same pass, moves the record's derived
 * counters forward. UpdateTexts runs the whole set of refreshes; the others redraw one part after
 * a change. Trophy-road stage, pass level and character rank each move by at most one step per
 * refresh, so a large gain takes several calls to catch up. The refreshes read and write the one
 * record reached through controller, which must be set before they run. They also mark that record
 * for saving, and an index that fits no table skips its drawing, in several places with a log
 * line.
 */
#include "game/hud/ValuesManager.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/scene/WidgetAccess.h"
#include "game/catalogue/Addressing.h"
#include "game/characters/DescriptionCharacterManager.h"
#include "game/hud/HudParts.h"
#include "game/minigames/MinigamesContoller.h"
#include "game/profile/ChangeProfile.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"

namespace zark {

namespace {

// trophyRoadIcons: coins, power points, gems, box, big box, mega box.
constexpr size_t kTrophyRoadIcons = 6;
// One image can show different kinds of reward in turn, so ShowTrophyReward sets the size together
// with the picture; otherwise a box could keep the size of the reward drawn before it.
constexpr engine::Vec2 kCharacterRewardSize{55.0f, 55.0f};
constexpr engine::Vec2 kAmountRewardSize{55.0f, 50.0f};
constexpr engine::Vec2 kBoxRewardSize{65.0f, 58.0f};

// Guards the indices that come from the record before they are used on a table. The negative test
// runs first, so the cast to size_t only sees values from zero up; an empty table rejects every
// index.
template <class Table>
bool InRange(const Table& table, int index) {
  return index >= 0 && static_cast<size_t>(index) < table.size();
}

}  // namespace

void ValuesManager::Bind(engine::Binder& binder) {
  using engine::Widget;
  using namespace parts;
  binder.Field(ZARK_NAMED(panelsController), engine::Bound);
  binder.Field(ZARK_NAMED(changeProfile), engine::Bound);
  binder.Field(ZARK_NAMED(playerDataList), engine::Bound);
  binder.Field(ZARK_NAMED(controller), engine::Bound);
  binder.Field(ZARK_NAMED(trophy), Widget::Text);
  binder.Field(ZARK_NAMED(coins), Widget::Text);
  binder.Field(ZARK_NAMED(shopCoins), Widget::Text);
  binder.Field(ZARK_NAMED(descriptionCharacterCoins), Widget::Text);
  binder.Field(ZARK_NAMED(gems), Widget::Text);
  binder.Field(ZARK_NAMED(shopGems), Widget::Text);
  binder.Field(ZARK_NAMED(zarkpassGems), Widget::Text);
  binder.Field(ZARK_NAMED(starPoins), Widget::Text);
  binder.Field(ZARK_NAMED(valueTrophy), Widget::Text);
  binder.Field(ZARK_NAMED(strength), Widget::Text);
  binder.Field(ZARK_NAMED(characterSlider), Widget::Slider);
  binder.Field(ZARK_NAMED(trophyRoadSlider), Widget::Slider);
  binder.Field(ZARK_NAMED(zarkPassSlider), Widget::Slider);
  binder.Field(ZARK_NAMED(rankSprite), Widget::Image);
  binder.Field(ZARK_NAMED(gadget), Widget::Image);
  binder.Field(ZARK_NAMED(sp), Widget::Image);
  binder.Field(ZARK_NAMED(characterImage), Widget::Image);
  binder.Field(ZARK_NAMED(battleTypeText), Widget::Text);
  binder.Field(ZARK_NAMED(battleTypeIMG), Widget::Image);
  binder.Field(ZARK_NAMED(zarkPassLVL), Widget::Text);
  binder.Field(ZARK_NAMED(nextStageRewardTrophyRoad), Widget::Image);
  // The child parts listed here are the ones ShowPassButton reaches through ChildAt. A further
  // child used there should be named here as well, so that the declared needs and the code agree.
  binder.Field(ZARK_NAMED(zarkPass), {Widget::Image, {PassButton::tint, PassButton::badge, PassButton::waitingCount}});
  binder.Field(ZARK_NAMED(trophyRoadPreview), {Widget::None, {TrophyRoadPreview::reward}});
  binder.Field(ZARK_NAMED(zarkPassCanReceive));
  binder.Field(ZARK_NAMED(zarkPassCantReceive));
  binder.Field(ZARK_NAMED(zarkPassCanReceive_Color));
  binder.Field(ZARK_NAMED(zarkPassCantReceive_Color));
  binder.Field(ZARK_NAMED(trophyRoadIcons));
  binder.Handler(ZARK_NAMED_METHOD(UpdateValues));
  binder.Handler(ZARK_NAMED_METHOD(UpdateBattleType));
  binder.Handler(ZARK_NAMED_METHOD(UpdateIco));
  binder.Handler(ZARK_NAMED_METHOD(UpdatePlayer));
  binder.Handler(ZARK_NAMED_METHOD(UpdatePlayerValues));
  binder.Handler(ZARK_NAMED_METHOD(UpdateNickColor));
  binder.Handler(ZARK_NAMED_METHOD(UpdateNick));
}

void ValuesManager::UpdateTexts() {
  UpdateIco();
  UpdateNick();
  UpdateNickColor();
  UpdateValues();
  UpdatePlayer();
  UpdateBattleType();
}

void ValuesManager::UpdateValues() {
  SaveSoon();
  PlayerData& p = controller->record();
  // Runs before ShowWaitingTrophyReward, so a stage reached in this call is already in the waiting
  // list when the preview is drawn.
  StepTrophyRoad();
  SetText(trophy, std::to_string(p.trophy));
  for (engine::SceneObject* label : {coins, shopCoins, descriptionCharacterCoins})
    SetText(label, std::to_string(p.coins));
  for (engine::SceneObject* label : {gems, shopGems, zarkpassGems}) SetText(label, std::to_string(p.gems));
  SetText(starPoins, std::to_string(p.starPoints));
  StepPass();
  ShowPassButton();
  ShowWaitingTrophyReward();
  // Goes last, when the counters have been stepped and the widgets written.
  valuesShown();
}

// One stage per call. The counter stops at the end of the road's table, so
// every stage it lists has a reward and a card.
void ValuesManager::StepTrophyRoad() {
  PlayerData& p = controller->record();
  const auto& road = controller->trophyRoadItems;
  int& stage = p.trophyRoadNowStage;
  // Stage s is passed at (s + 1) * kTrophiesPerStage trophies, so stage 0 needs one step's worth
  // and stage 1 needs two. The product is computed in 64 bits so that it cannot overflow int.
  // Nothing here lowers the stage when trophies are lost.
  if (stage < static_cast<int>(road.size()) &&
      static_cast<int64_t>(p.trophy) >= int64_t{kTrophiesPerStage} * stage + kTrophiesPerStage) {
    ++stage;
    // Queues the stage just passed, not the one now being worked on: going from 2 to 3 queues 2.
    // ShowWaitingTrophyReward uses the queued number as an index into the road table.
    p.canReceiveTrophyRoadStage.push_back(stage - 1);
  }
  // Uses the stage after any step above. The bar shows only the progress inside that stage: at
  // stage 2, two and a half steps' worth of trophies fills it to 0.5. Past the end of the table
  // there is no next reward, so the bar is simply full.
  if (InRange(road, stage)) {
    SetSliderValue(trophyRoadSlider, static_cast<float>(p.trophy - kTrophiesPerStage * stage) / kTrophiesPerStage);
    ShowTrophyReward(nextStageRewardTrophyRoad, road[static_cast<size_t>(stage)]);
  } else {
    SetSliderValue(trophyRoadSlider, 1.0f);
  }
}

void ValuesManager::StepPass() {
  PlayerData& p = controller->record();
  int& level = p.nowZarkPassLVL;
  const int32_t last = LastPassLevel(*controller);
  // The whole part of the progress is the level reached and the rest fills the bar. With level 3
  // and progress 4.25, floor gives 4, the level becomes 4 and the bar shows 0.25. At the last
  // level the progress is no longer read.
  if (level < last) {
    if (std::floor(static_cast<double>(p.nowZarkPassProgress)) > level) ++level;
    SetSliderValue(zarkPassSlider, p.nowZarkPassProgress - static_cast<float>(level));
  } else {
    SetSliderValue(zarkPassSlider, 1.0f);
  }
  // Below the last level the label names the level being worked towards, one above the level
  // reached; at the last level it shows that level itself.
  SetText(zarkPassLVL, std::to_string(level < last ? level + 1 : level));
}

// The badge counts the rewards that can be claimed now, and the record keeps
// that same number.
void ValuesManager::ShowPassButton() {
  // The count is stored before the widget test, so the record stays current even when there is no
  // pass button to draw.
  const int32_t waiting = controller->record().zarkPassCanReceiveCount = controller->ZarkPassRewardsWaiting();
  if (!zarkPass) return;
  bool canReceive = waiting >= 1;
  SetSprite(zarkPass, canReceive ? zarkPassCanReceive : zarkPassCantReceive);
  SetImageColor(engine::ChildAt(zarkPass, parts::PassButton::tint),
                canReceive ? zarkPassCanReceive_Color : zarkPassCantReceive_Color);
  SetShown(engine::ChildAt(zarkPass, parts::PassButton::badge), canReceive);
  // The number is written only while the badge is shown; a hidden badge keeps its old text.
  if (canReceive) SetText(engine::ChildAt(zarkPass, parts::PassButton::waitingCount), std::to_string(waiting));
}

void ValuesManager::ShowWaitingTrophyReward() {
  const auto& waiting = controller->record().canReceiveTrophyRoadStage;
  if (waiting.empty()) {
    SetShown(trophyRoadPreview, false);
    return;
  }
  SetShown(trophyRoadPreview, true);
  const auto& road = controller->trophyRoadItems;
  // The preview shows the most recently queued stage. An index outside the road table is logged,
  // and the picture is left as it was.
  if (!InRange(road, waiting.back())) {
    engine().log.Write("Waiting trophy-road stage " + std::to_string(waiting.back()) + " has no reward");
    return;
  }
  ShowTrophyReward(engine::ChildAt(trophyRoadPreview, parts::TrophyRoadPreview::reward),
                   road[static_cast<size_t>(waiting.back())]);
}

void ValuesManager::ShowTrophyReward(engine::SceneObject* image, const TrophyRoadItems& reward) {
  if (!image) return;
  int type = static_cast<int>(reward.type_);
  // A character reward has no picture in trophyRoadIcons; its face comes from the catalogue,
  // looked up in group 0. When the lookup finds nothing, size and picture both stay unchanged.
  if (reward.type_ == TypeValues::Zarker) {
    const ZarkerInfo* entry = FindEntry(*controller, 0, TrophyRoadCharacterIndex(reward.idCharacter));
    if (!entry) return;
    image->rect.size = kCharacterRewardSize;
    SetSprite(image, entry->zarkerFaceIco);
    return;
  }
  bool box = type >= static_cast<int>(TypeValues::Box);
  // The icon list has no slot for the Zarker type, so the types from Box upwards move down by one:
  // a box type of value 4 picks icon 3, the plain box. Types below Box use their value directly.
  int icon = box ? type - 1 : type;
  if (!InRange(trophyRoadIcons, icon)) return;
  image->rect.size = box ? kBoxRewardSize : kAmountRewardSize;
  SetSprite(image, trophyRoadIcons[static_cast<size_t>(icon)]);
}

// Every change to the record ends in one of the refreshes here, so they mark it for the next save.
void ValuesManager::SaveSoon() {
  if (playerDataList) playerDataList->RecordChanged();
}

// Demands exactly the expected number of pictures, because ShowTrophyReward picks them by
// position. An empty result means there is nothing to report.
std::vector<std::string> ValuesManager::SceneProblems() const {
  if (trophyRoadIcons.size() == kTrophyRoadIcons) return {};
  return {gameObject->Path() + ": ValuesManager.trophyRoadIcons needs " + std::to_string(kTrophyRoadIcons) +
          " pictures"};
}

void ValuesManager::UpdateBattleType() {
  SaveSoon();
  int type = controller->record().selectedBattleType;
  if (!InRange(controller->battlesTypes_, type)) {
    engine().log.Write("UpdateBattleType: no battle type " + std::to_string(type));
    return;
  }
  const auto& battle = controller->battlesTypes_[static_cast<size_t>(type)];
  SetSprite(battleTypeIMG, battle.icoBattleType);
  SetText(battleTypeText, battle.nameBattleType);
}

void ValuesManager::UpdateIco() {
  // Marks the record before the early returns, so a changed icon is still saved when there is no
  // profile screen to draw it on.
  SaveSoon();
  if (!changeProfile) return;
  int icon = controller->record().characterIcoID;
  if (!InRange(controller->profileIco, icon)) {
    engine().log.Write("UpdateIco: no profile icon " + std::to_string(icon));
    return;
  }
  const Picture& picture = controller->profileIco[static_cast<size_t>(icon)];
  SetSprite(changeProfile->playerIco, picture);
  SetSprite(changeProfile->playerIcoProfile, picture);
}

void ValuesManager::UpdatePlayer() {
  PlayerData& p = controller->record();
  const ZarkerInfo* entry = FindEntry(*controller, p.selectedCharRarity, p.selectedCharIdInStructure);
  // Two separate addresses lead to the selected character: group and position for the catalogue
  // entry, and a position in characterDB_ for the player's own record of it. Both must be valid
  // before anything is drawn.
  if (!entry || !InRange(p.characterDB_, p.nowSelectedCharacterID_database)) {
    engine().log.Write("UpdatePlayer: the selected character does not exist");
    return;
  }
  const CharacterDB& c = p.characterDB_[static_cast<size_t>(p.nowSelectedCharacterID_database)];
  if (InRange(entry->skins, c.nowSkin)) SetSprite(characterImage, entry->skins[static_cast<size_t>(c.nowSkin)].skinIco);
  SetText(strength, std::to_string(c.nowStrength));
  // An index outside the entry's list, such as -1, means there is nothing to show, so the image is
  // hidden rather than left with the previous character's picture. The gadget below follows the
  // same rule.
  SetShown(sp, InRange(entry->starPower, c.nowSP));
  if (InRange(entry->starPower, c.nowSP)) SetSprite(sp, entry->starPower[static_cast<size_t>(c.nowSP)].icoStarPower);
  SetShown(gadget, InRange(entry->gadgets, c.nowGadget));
  if (InRange(entry->gadgets, c.nowGadget))
    SetSprite(gadget, entry->gadgets[static_cast<size_t>(c.nowGadget)].icoGadget);
  // Rank and trophies belong to the selected character too, so they are redrawn with it; this call
  // also marks the record for saving.
  UpdatePlayerValues();
}

void ValuesManager::UpdatePlayerValues() {
  SaveSoon();
  PlayerData& p = controller->record();
  // The highest trophy count only rises, and it is updated before the checks below, so it does not
  // depend on a valid character.
  if (p.maxTrophy < p.trophy) p.maxTrophy = p.trophy;
  const auto& ranks = controller->zarkerRanksSettings_;
  // The table must reach index kTopRank, since the code below reads the entry after the current
  // rank for any rank under the top.
  if (!InRange(p.characterDB_, p.nowSelectedCharacterID_database) || ranks.size() <= kTopRank) {
    engine().log.Write("UpdatePlayerValues: the selected character does not exist");
    return;
  }
  CharacterDB& c = p.characterDB_[static_cast<size_t>(p.nowSelectedCharacterID_database)];
  if (!InRange(ranks, c.rank)) {
    engine().log.Write("UpdatePlayerValues: rank " + std::to_string(c.rank) + " is not in the rank table");
    return;
  }
  // Moves the rank one step up or down per call. With 10 trophies required for rank 1 and 20 for
  // rank 2, a rank 1 character goes up at 20 and down at 9. Rank 0 cannot fall, and a character at
  // the top rank keeps it whatever its trophies.
  if (c.rank < kTopRank) {
    if (c.countTrophy >= ranks[static_cast<size_t>(c.rank) + 1].trophyRequired) {
      ++c.rank;
    } else if (c.rank > 0 && c.countTrophy < ranks[static_cast<size_t>(c.rank)].trophyRequired) {
      --c.rank;
    }
  }
  // Read after the step above, so picture and bar belong to the new rank.
  auto rank = static_cast<size_t>(c.rank);
  SetSprite(rankSprite, ranks[rank].icoRank);
  SetText(valueTrophy, std::to_string(c.countTrophy));
  float progress = 1.0f;
  // The bar measures from zero, not from the current rank's threshold: 15 trophies with 20
  // required next gives 0.75. The test for a positive requirement prevents a division by zero;
  // then, as at the top rank, the bar stays full.
  if (c.rank < kTopRank && ranks[rank + 1].trophyRequired > 0) {
    progress = static_cast<float>(c.countTrophy) / static_cast<float>(ranks[rank + 1].trophyRequired);
  }
  SetSliderValue(characterSlider, progress);
}

void ValuesManager::UpdateNickColor() {
  SaveSoon();
  if (!changeProfile) return;
  const engine::Color& color = controller->record().account_color_nick;
  for (engine::SceneObject* label :
       {changeProfile->playerNickProfile, changeProfile->playerNickProfile2, changeProfile->playerNick}) {
    // The colour is written straight into the text part, so both the label and its text must
    // exist; a label lacking either is skipped and the others still change.
    if (label && label->text) label->text->color = color;
  }
}

void ValuesManager::UpdateNick() {
  SaveSoon();
  if (!changeProfile) return;
  const std::string& nick = controller->record().account_nick;
  for (engine::SceneObject* label :
       {changeProfile->playerNickProfile, changeProfile->playerNickProfile2, changeProfile->playerNick}) {
    SetText(label, nick);
  }
}

}  // namespace zark
