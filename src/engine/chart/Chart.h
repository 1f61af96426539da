#pragma once

#include <string>
#include <vector>

#include "engine/chart/ChartGeometry.h"
#include "engine/component/Component.h"

namespace zark::engine {

// Draws a small chart inside its object's rect out of plain screen objects
// (flat pictures and labels), so both backends show it as they show
// anything else: bars with an expectation mark each, or a line over time.
// What it draws sits under one child, "Drawn", made again on each Show.
class Chart : public Component {
 public:
  // Label sizes, in reference pixels.
  float fontSize = 26.0f;

  void Bind(Binder& binder) override;

  // Bars left to right; with none, `empty` in the middle.
  void ShowBars(const std::vector<ChartBar>& bars, const std::string& empty);
  // A line through the points (as steps: a running sum holds between
  // events), the lowest and highest value at the left and `firstLabel` and
  // `lastLabel` under its ends; with no point, `empty` in the middle.
  void ShowLine(const std::vector<ChartPoint>& points, const std::string& firstLabel, const std::string& lastLabel,
                const std::string& empty);

  // Where the bars and the line are drawn in the chart's rect, given its
  // size; bars with notes keep a row for them.
  static ChartBox BarPlot(const Vec2& size, float fontSize, bool notes);
  static ChartBox LinePlot(const Vec2& size, float fontSize);

 private:
  SceneObject& Begin();
  SceneObject& Box(SceneObject& drawn, const std::string& name, const ChartBox& box, const Color& color);
  SceneObject& Label(SceneObject& drawn, const std::string& name, const ChartBox& box, const std::string& text,
                     float size, const Color& color, const std::string& alignment);
};

}  // namespace zark::engine
