#pragma once

#include <vector>

#include "engine/component/Need.h"
#include "game/characters/SheetParts.h"  // the skin card, shared with the sheet

// The children the panels' code reaches by position, declared once: the code
// reaches them with engine::ChildAt, and the Need of the bound field names the
// same parts, so the scene check tests exactly what the code relies on.
namespace zark::parts {

using engine::Part;
using engine::Widget;

// A card of the trophy road (a child of WayContent): its colour, its two colour layers,
// the reward's caption and the mark of a claimed stage.
struct TrophyRoadCard {
  static inline const Part mainColour{{}, Widget::Image, "card"};
  static inline const Part secondColour{{0, 0}, Widget::Image, "second colour"};
  static inline const Part upperColour{{0, 1}, Widget::Image, "upper colour"};
  static inline const Part icon{{1}, Widget::Image, "reward icon"};
  static inline const Part caption{{2}, Widget::Text, "reward caption"};
  static inline const Part stageNumber{{3, 0}, Widget::Text, "stage number"};
  static inline const Part claimedMark{{4}, Widget::Image, "claimed mark"};
  static inline const Part trophiesNeeded{{5, 1}, Widget::Text, "trophies needed"};
};

// The pass: the level badge and the progress label on the in-panel bar, the
// level label on the bar of all levels; on each card its reward's icon and
// amount and its claimed mark, on each card of the free lane its level, on
// each card of the bought lane its lock mark, on its last card the final
// reward's name.
struct PassBar {
  static inline const Part levelNumber{{3, 0}, Widget::Text, "level number"};
  static inline const Part progressLabel{{4}, Widget::Text, "progress label"};
};
struct PassLevelsBar {
  static inline const Part levelLabel{{2}, Widget::Text, "level label"};
};
struct BoughtPassCard {
  static inline const Part lockMark{{0}, Widget::None, "lock mark"};
  static inline const Part icon{{1}, Widget::Image, "reward icon"};
  static inline const Part amount{{2}, Widget::Text, "reward amount"};
  static inline const Part rewardName{{3}, Widget::Text, "reward name"};  // on the last card only
  static inline const Part claimedMark{{4}, Widget::Image, "claimed mark"};
};
struct FreePassCard {
  static inline const Part icon{{0}, Widget::Image, "reward icon"};
  static inline const Part amount{{1}, Widget::Text, "reward amount"};
  static inline const Part levelNumber{{2}, Widget::Text, "level number"};
  static inline const Part claimedMark{{3}, Widget::Image, "claimed mark"};
};
struct BoughtPassLane {
  static inline const Part finalRewardName{{Part::kLast, 3}, Widget::Text, "final reward's name"};
};
// The purchase dialog's advanced offer, and the word in its place once it is no longer sold.
struct PassPurchaseDialog {
  static inline const Part advanced{{1, 2}, Widget::Button, "advanced offer"};
  static inline const Part advancedGone{{1, 4}, Widget::Text, "word that the advanced offer is gone"};
};

// The profile panel's statistics, one row each, the value beside its caption.
struct ProfileStatistics {
  static inline const Part trophies{{0, 1, 1}, Widget::Text, "trophies"};
  static inline const Part charactersFound{{0, 2, 1}, Widget::Text, "characters found"};
  static inline const Part bestTrophies{{0, 3, 1}, Widget::Text, "best trophies"};
  static inline const Part boxes{{0, 4, 1}, Widget::Text, "boxes opened"};
  static inline const Part bigBoxes{{0, 5, 1}, Widget::Text, "big boxes opened"};
  static inline const Part megaBoxes{{0, 6, 1}, Widget::Text, "mega boxes opened"};
};

// The nickname panel's input, and the label on each colour sample, which
// shows the nickname in the sample's colour.
struct NicknamePanel {
  static inline const Part input{{1}, Widget::Input, "nickname input"};
};
struct ColourSample {
  static constexpr size_t kCount = 12;
  static inline const Part label{{0}, Widget::Text, "sample label"};
};

// A minigame button's no-connection mark.
struct MinigameButton {
  static inline const Part offlineMark{{0, 2}, Widget::None, "no-connection mark"};
};

// The sliding part of the settings menu, with its two clips.
struct SettingsMenu {
  static inline const Part slide{
      {0}, Widget::Animation, "sliding part", {"SettingsMenuSwipe", "SettingsMenuSwipeBack"}};
};

// A card of the characters list (copied from the card template): its level
// box, the progress area with the item icons, the first power-point slider
// and the where-it-comes-from line, the second power-point slider (used
// beside the item icons) and the trophy slider.
struct CharacterCard {
  static inline const Part background{{}, Widget::Image | Widget::Button, "card"};
  static inline const Part icon{{1}, Widget::Image, "character icon"};
  static inline const Part name{{2}, Widget::Text, "character name"};
  static inline const Part levelBox{{3}, Widget::None, "level box"};
  static inline const Part readyMark{{3, 0}, Widget::None, "ready-to-upgrade mark"};
  static inline const Part levelCaption{{3, 1}, Widget::Text, "level caption"};
  static inline const Part level{{3, 2}, Widget::Text, "level"};
  static inline const Part lockMark{{4}, Widget::None, "lock mark"};
  static inline const Part progress{{5}, Widget::Image, "progress area"};
  static inline const Part items{{5, 0}, Widget::None, "item icons"};
  static inline const Part gadgetIcon{{5, 0, 0}, Widget::Image, "gadget icon"};
  static inline const Part starPowerIcon{{5, 0, 1}, Widget::Image, "star-power icon"};
  static inline const Part powerPoints{{5, 1}, Widget::Slider, "power-point slider"};
  static inline const Part powerPointsFill{{5, 1, 1, 0}, Widget::Image, "power-point fill"};
  static inline const Part powerPointsLabel{{5, 1, 2}, Widget::Text, "power-point label"};
  static inline const Part source{{5, 2}, Widget::None, "where-it-comes-from box"};
  static inline const Part sourceLabel{{5, 2, 0}, Widget::Text, "where-it-comes-from line"};
  static inline const Part shortPowerPoints{{6}, Widget::Slider, "power-point slider beside the items"};
  static inline const Part shortPowerPointsFill{{6, 1, 0}, Widget::Image, "power-point fill beside the items"};
  static inline const Part shortPowerPointsLabel{{6, 2}, Widget::Text, "power-point label beside the items"};
  static inline const Part trophies{{7}, Widget::Slider, "trophy slider"};
  static inline const Part rankIcon{{7, 2}, Widget::Image, "rank icon"};
  static inline const Part trophyCount{{7, 3}, Widget::Text, "trophy count"};
};

// Every part of a character card that the list fills: what a card template must hold.
inline std::vector<Part> FilledCharacterCardParts() {
  using Card = CharacterCard;
  return {Card::icon,
          Card::name,
          Card::readyMark,
          Card::levelCaption,
          Card::level,
          Card::lockMark,
          Card::progress,
          Card::gadgetIcon,
          Card::starPowerIcon,
          Card::powerPoints,
          Card::powerPointsFill,
          Card::powerPointsLabel,
          Card::sourceLabel,
          Card::shortPowerPoints,
          Card::shortPowerPointsFill,
          Card::shortPowerPointsLabel,
          Card::rankIcon,
          Card::trophyCount};
}

// The power-point allocation panel: the amount in its header, and the word
// shown when no character can take them; its content holds the card template
// (a character card) and the list of cards.
struct AllocationPanel {
  static inline const Part amount{{0, 2}, Widget::Text, "power-point amount"};
  static inline const Part noneCanTake{{3}, Widget::None, "word that no character can take them"};
  static inline const Part noneCanTakeText{{3, 0}, Widget::Text, "text of that word"};
};
struct AllocationContent {
  static inline const Part cardTemplate{{0}, Widget::Image | Widget::Button, "card template"};
  static inline const Part list{{1}, Widget::None, "list of cards"};
  // The template's own parts, as reached from the content.
  static std::vector<Part> Parts() {
    std::vector<Part> parts{cardTemplate, list};
    for (Part part : FilledCharacterCardParts()) {
      part.at.insert(part.at.begin(), cardTemplate.at.front());
      parts.push_back(std::move(part));
    }
    return parts;
  }
};

}  // namespace zark::parts
