#pragma once

#include <string>
#include <vector>

#include "engine/component/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/boxes/CollectionForecast.h"

namespace zark {

class Controller;
class PlayerDataList;

// Shows, before a box is bought, the exact odds of what it holds for the
// player's collection: each outcome of a slot and the box as a whole, and
// beside them every box kind's slots and chance of a new character, and
// the forecast of the boxes until the collection is complete.
class BoxOddsPanel : public engine::Component {
 public:
  Controller* controller = nullptr;
  PlayerDataList* playerDataList = nullptr;
  engine::ObjectRef OddsPanel;
  engine::ObjectRef Title;     // a text label
  engine::ObjectRef Rows;      // rows of two labels: child 0 the outcome, child 1 its odds
  engine::ObjectRef SideRows;  // the same, beside them

  void Bind(engine::Binder& binder) override;

  // "small", "big" or "mega".
  void ShowOdds(const std::string& box);
  void CloseOdds();

 private:
  struct Line {
    std::string label;
    std::string value;
  };
  void Fill(engine::SceneObject* rows, const std::vector<Line>& lines);

  ForecastCache forecasts_;
};

}  // namespace zark
