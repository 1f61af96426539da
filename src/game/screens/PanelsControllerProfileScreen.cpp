#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/WidgetAccess.h"
#include "game/screens/PanelParts.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"

namespace zark {

// The statistics the record keeps: trophies now and at best, the characters
// found of all there are, and the boxes opened: all of them (the free ones,
// the bought ones and those the tracks gave), then the big and the mega.
void PanelsController::WriteProfileStatistics() {
  const PlayerData& p = controller->record();
  using Rows = parts::ProfileStatistics;
  const auto found =
      std::count_if(p.characterDB_.begin(), p.characterDB_.end(), [](const auto& c) { return c.earned; });
  const std::pair<const engine::Part&, std::string> values[] = {
      {Rows::trophies, std::to_string(p.trophy)},
      {Rows::charactersFound, std::to_string(found) + " / " + std::to_string(p.characterDB_.size())},
      {Rows::bestTrophies, std::to_string(p.maxTrophy)},
      {Rows::boxes, std::to_string(int64_t{p.openedSmallCases} + p.openedBigCases + p.openedMegaCases)},
      {Rows::bigBoxes, std::to_string(p.openedBigCases)},
      {Rows::megaBoxes, std::to_string(p.openedMegaCases)}};
  for (const auto& [row, value] : values) SetText(engine::ChildAt(ProfilePanel, row), value);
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
