/*
 * Finds out where a character can be had and words the answer for display. SourceOf tries the
 * trophy road, then the pass, and otherwise returns a default CharacterSource, whose kind is
 * Boxes; SourceText turns that result into a language text and fills in the stage number for the
 * road.
 */
#include "game/characters/CharacterSource.h"

#include <algorithm>

#include "game/catalogue/Addressing.h"
#include "game/localisation/FillIn.h"
#include "game/localisation/TextKeys.h"

namespace zark {

namespace {

constexpr int kTrophyRoadGroup = 0;
constexpr const char* kFoundInBoxes = "PHRASES10";

// A road reward's idCharacter has to be converted to an index within the group before it is
// compared; a pass lane's already is one.
bool GivesCharacter(const TrophyRoadItems& reward, int indexInGroup, bool onTheRoad) {
  if (reward.type_ != TypeValues::Zarker) return false;
  return (onTheRoad ? TrophyRoadCharacterIndex(reward.idCharacter) : reward.idCharacter) == indexInGroup;
}

}  // namespace

CharacterSource SourceOf(const Catalogue& catalogue, int group, int indexInGroup) {
  if (group == kTrophyRoadGroup) {
    const auto& road = catalogue.trophyRoadItems;
    auto stage = std::find_if(road.begin(), road.end(),
                              [&](const TrophyRoadItems& r) { return GivesCharacter(r, indexInGroup, true); });
    // Stages count from 1, so the reward at position 0 is stage 1. The first match wins.
    if (stage != road.end()) return {CharacterSource::Kind::TrophyRoad, static_cast<int>(stage - road.begin()) + 1};
  }
  if (group == kPassGroup) {
    const ZarkerInfo* entry = FindEntry(catalogue, group, indexInGroup);
    auto onALane = [&](const std::vector<TrophyRoadItems>& lane) {
      return std::any_of(lane.begin(), lane.end(),
                         [&](const TrophyRoadItems& r) { return GivesCharacter(r, indexInGroup, false); });
    };
    // Without a catalogue entry only the flag is skipped; both lanes are still searched.
    if ((entry && entry->zarkPassReward) || onALane(catalogue.ZarkPassItems) ||
        onALane(catalogue.ZarkPassItemsReward)) {
      return {CharacterSource::Kind::Pass, 0};
    }
  }
  return {};
}

std::string SourceText(const CharacterSource& source, const std::function<std::string(const std::string&)>& text) {
  switch (source.kind) {
    case CharacterSource::Kind::TrophyRoad:
      return FillIn(text(KeyOf(ScreenText::SourceTrophyRoad)), {{"{stage}", std::to_string(source.stage)}});
    case CharacterSource::Kind::Pass:
      return text(KeyOf(ScreenText::SourcePass));
    case CharacterSource::Kind::Boxes:
      break;
  }
  return text(kFoundInBoxes);
}

}  // namespace zark
