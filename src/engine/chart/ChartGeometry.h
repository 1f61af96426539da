#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Widgets.h"

namespace zark::engine {

// One bar of a bar chart: its value, the value expected of it (drawn as a
// mark across the bar), and the texts shown with it.
struct ChartBar {
  std::string label;  // under the bar, cut with an ellipsis to the bar's room
  double value = 0;
  std::optional<double> expected;
  std::string valueText;  // above the bar
  std::string note;       // under the label
};

// One point of a line over time: x in any unit that grows with time.
struct ChartPoint {
  double x = 0;
  double y = 0;
};

// A rectangle in the chart's own rect, from its bottom-left corner, y up.
struct ChartBox {
  float x = 0;
  float y = 0;
  float w = 0;
  float h = 0;
};

// Where a bar stands in the plot: its rect (from the plot's floor), and the
// height of its expectation mark when it has one.
struct PlacedBar {
  ChartBox bar;
  std::optional<float> markY;
};

// The bars side by side across `plot`, each in an equal slot, all scaled so
// the highest value or expectation reaches the plot's top. Negative values
// count as none.
std::vector<PlacedBar> PlaceBars(const std::vector<ChartBar>& bars, const ChartBox& plot);

// The points of a line in `plot`: x from the first to the last time across
// the plot (all in the middle when they are one time), y from `low` to
// `high` up the plot.
struct PlacedLine {
  std::vector<Vec2> points;
  double low = 0;   // the value at the plot's floor: 0, or the lowest below it
  double high = 1;  // the value at the plot's top: the highest, above `low`
};
PlacedLine PlaceLine(const std::vector<ChartPoint>& points, const ChartBox& plot);

// The chart's colours: the Okabe-Ito set, told apart with any kind of colour
// vision, and texts that read on the chart's plate at 4.5:1 or better.
namespace chartcolors {
inline constexpr Color kSeries[] = {
    {0.337f, 0.706f, 0.914f, 1.0f},  // sky blue
    {0.902f, 0.624f, 0.0f, 1.0f},    // orange
    {0.0f, 0.620f, 0.451f, 1.0f},    // bluish green
    {0.941f, 0.894f, 0.259f, 1.0f},  // yellow
    {0.800f, 0.475f, 0.655f, 1.0f},  // reddish purple
    {0.835f, 0.369f, 0.0f, 1.0f},    // vermilion
    {0.0f, 0.447f, 0.698f, 1.0f},    // blue
};
inline constexpr Color kPlate{0.075f, 0.067f, 0.165f, 0.92f};
inline constexpr Color kText{0.96f, 0.96f, 0.98f, 1.0f};
inline constexpr Color kQuietText{0.78f, 0.80f, 0.90f, 1.0f};
inline constexpr Color kAxis{0.45f, 0.46f, 0.60f, 1.0f};
inline constexpr Color kMark{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kMarkEdge{0.02f, 0.02f, 0.05f, 1.0f};
}  // namespace chartcolors

}  // namespace zark::engine
