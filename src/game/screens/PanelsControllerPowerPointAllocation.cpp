#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/WidgetAccess.h"
#include "game/characters/DescriptionCharacterManager.h"
#include "game/screens/PanelParts.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"

namespace zark {

namespace {
// A character at the top level has no use for power points.
bool CanTakePowerPoints(const CharacterDB& r) {
  return r.earned && r.nowStrength < DescriptionCharacterManager::kTopLevel;
}
}  // namespace

void PanelsController::SelectCharacterToPowerPoints(int countPowerPoints) {
  using parts::AllocationContent;
  SetShown(panelSelectCharacterPowerPoints, true);
  SetText(engine::ChildAt(panelSelectCharacterPowerPoints, parts::AllocationPanel::amount),
          std::to_string(countPowerPoints));
  engine::SceneObject* cardTemplate =
      engine::ChildAt(selectCharacterPowerPointContent, AllocationContent::cardTemplate);
  engine::SceneObject* list = engine::ChildAt(selectCharacterPowerPointContent, AllocationContent::list);
  if (!controller || !cardTemplate || !list) return;
  const PlayerData& p = controller->record();
  // With no character able to take them the player is told why; the reward
  // stays claimable for a character still to come.
  SetShown(engine::ChildAt(panelSelectCharacterPowerPoints, parts::AllocationPanel::noneCanTake),
           std::none_of(p.characterDB_.begin(), p.characterDB_.end(), CanTakePowerPoints));
  size_t i = 0;
  for (size_t g = 0; g < controller->zarkersDatabase.size(); ++g) {
    const size_t entries = controller->zarkersDatabase[g].zarkerInfo_.size();
    for (size_t e = 0; e < entries; ++e, ++i) {
      if (i >= p.characterDB_.size()) {
        engine().log.Write("Power-point allocation: the record has no character " + std::to_string(i));
        return;
      }
      const CharacterDB& r = p.characterDB_[i];
      const std::string name = std::to_string(i);
      const int id = static_cast<int>(i);
      engine::SceneObject* card = list->FindChild(name);
      if (!CanTakePowerPoints(r)) {
        // Reached the top level since the last opening: out of the list.
        SetShown(card, false);
        continue;
      }
      if (!card) {
        card = MakeCharacterCard(*cardTemplate, *list, id, static_cast<int>(g), static_cast<int>(e));
        if (!card) return;
        SetShown(lockedCharacterContent ? lockedCharacterContent->FindChild(name) : nullptr, false);
      }
      card->SetActive(true);
      setEarnedCharactersValues(card, id, static_cast<int>(e));
    }
  }
  StartCoroutine(updateContent(list));
}

void PanelsController::LeaveSelectingPowerPoints() {
  if (controller) controller->LeavePowerPointsClaim();
}

}  // namespace zark
