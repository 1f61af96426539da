/*
 * Fills two parts of the profile panel from the controller: the statistics out of the player's
 * record, and the grid of pictures to choose from. Both can run again, since they overwrite what
 * is shown.
 */
#include "engine/Engine.h"
#include "engine/scene/WidgetAccess.h"
#include "game/screens/PanelParts.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"

namespace zark {

// The statistics the record keeps: best trophies and the boxes opened.
void PanelsController::WriteProfileStatistics() {
  const PlayerData& p = controller->record();
  using Rows = parts::ProfileStatistics;
  const std::pair<const engine::Part&, int32_t> values[] = {{Rows::bestTrophies, p.maxTrophy},
                                                            {Rows::smallBoxes, p.openedSmallCases},
                                                            {Rows::bigBoxes, p.openedBigCases},
                                                            {Rows::megaBoxes, p.openedMegaCases}};
  for (const auto& [row, value] : values) SetText(engine::ChildAt(ProfilePanel, row), std::to_string(value));
}

// One icon per catalogue picture, copied from the first and found by name.
void PanelsController::BuildIconGrid() {
  // The first child is the template for the copies, so an empty grid can't be filled.
  if (!PlayerIcoContent || !controller || PlayerIcoContent->childCount() == 0) return;
  const auto& icons = controller->profileIco;
  for (size_t i = 0; i < icons.size(); ++i) {
    std::string name = std::to_string(i);
    engine::SceneObject* icon = PlayerIcoContent->FindChild(name);
    if (!icon) {
      icon = &engine().scene.Instantiate(*PlayerIcoContent->GetChild(0), *PlayerIcoContent);
      // The name is the picture's index, so the next call finds this copy instead of adding
      // another.
      icon->name = name;
    }
    // Set on found icons too, which brings an existing grid up to date.
    SetSprite(icon, icons[i]);
  }
}

}  // namespace zark
