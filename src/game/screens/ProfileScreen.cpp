#include "engine/Engine.h"
#include "engine/scene/WidgetAccess.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"

namespace zark {

// Rows 3 to 6 of the statistics: best trophies and the boxes opened.
void PanelsController::WriteProfileStatistics() {
  const PlayerData& p = controller->record();
  engine::SceneObject* rows = ChildOf(ProfilePanel, 0);
  const std::pair<size_t, int32_t> values[] = {
      {3, p.maxTrophy}, {4, p.openedSmallCases}, {5, p.openedBigCases}, {6, p.openedMegaCases}};
  for (const auto& [row, value] : values) SetText(ChildOf(ChildOf(rows, row), 1), std::to_string(value));
}

// One icon per catalogue picture, copied from the first and found by name.
void PanelsController::BuildIconGrid() {
  if (!PlayerIcoContent || !controller || PlayerIcoContent->childCount() == 0) return;
  const auto& icons = controller->profileIco;
  for (size_t i = 0; i < icons.size(); ++i) {
    std::string name = std::to_string(i);
    engine::SceneObject* icon = PlayerIcoContent->FindChild(name);
    if (!icon) {
      icon = &engine().scene.Instantiate(*PlayerIcoContent->GetChild(0), *PlayerIcoContent);
      icon->name = name;
    }
    SetSprite(icon, icons[i]);
  }
}

}  // namespace zark
