#pragma once

#include <string>
#include <vector>

#include "engine/chart/ChartGeometry.h"
#include "engine/component/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/ledger/LedgerStatistics.h"

namespace zark {

class Controller;
class PlayerDataList;

// The player's ledger in charts, opened from the profile: boxes opened by
// kind, characters received by rarity against the exact expectation of the
// odds at each opening (with how lucky that was), gems and coins spent and
// earned, and trophies and characters over time.
class StatisticsPanel : public engine::Component {
 public:
  Controller* controller = nullptr;
  PlayerDataList* playerDataList = nullptr;
  engine::ObjectRef statisticsPanel;
  engine::ObjectRef titleText;
  // Each carries a Chart, and its title as its first child.
  engine::ObjectRef boxesChart;
  engine::ObjectRef raritiesChart;
  engine::ObjectRef trophiesChart;
  engine::ObjectRef charactersChart;
  engine::ObjectRef gemsText;  // "Gems: spent 80 · earned 10"
  engine::ObjectRef coinsText;
  engine::ObjectRef noteText;  // what is exact and what approximate

  void Bind(engine::Binder& binder) override;
  std::vector<std::string> SceneProblems() const override;

  // Reads the ledger and draws every chart, then shows the panel.
  void OpenStatistics();
  void CloseStatistics();

 private:
  std::string Text(const char* key);
  // The bars of the rarity chart: received, expected, and the luck.
  std::vector<engine::ChartBar> RarityBars(const LedgerStatistics& statistics);
};

}  // namespace zark
