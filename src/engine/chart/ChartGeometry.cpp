/*
 * Scales chart data into a given plot box without drawing anything. Both functions first find the
 * range of the data, then place each item in input order, so results match the input by index.
 * Empty input returns before anything is divided by a count or a range.
 */
#include "engine/chart/ChartGeometry.h"

#include <algorithm>

namespace zark::engine {

namespace {
// The share of its slot a bar takes; the rest parts it from its neighbours.
constexpr float kBarShare = 0.62f;
}  // namespace

std::vector<PlacedBar> PlaceBars(const std::vector<ChartBar>& bars, const ChartBox& plot) {
  std::vector<PlacedBar> placed;
  if (bars.empty()) return placed;
  // Starting from zero means that negative values alone leave no height to scale by, and the bars
  // come out flat.
  double top = 0;
  for (const ChartBar& b : bars) top = std::max({top, b.value, b.expected.value_or(0.0)});
  const float slot = plot.w / static_cast<float>(bars.size());
  const float width = slot * kBarShare;
  // With values 5 and 10, an expectation of 20 and a plot 200 high, the bars are 50 and 100 high
  // and the mark sits at 200.
  const auto height = [&](double value) {
    return top > 0 ? static_cast<float>(std::max(0.0, value) / top) * plot.h : 0.0f;
  };
  for (size_t i = 0; i < bars.size(); ++i) {
    PlacedBar& p = placed.emplace_back();
    // Four bars in a width of 400 get slots of 100 and bars 62 wide, each starting 19 into its
    // slot.
    p.bar = {plot.x + slot * static_cast<float>(i) + (slot - width) / 2, plot.y, width, height(bars[i].value)};
    if (bars[i].expected) p.markY = plot.y + height(*bars[i].expected);
  }
  return placed;
}

PlacedLine PlaceLine(const std::vector<ChartPoint>& points, const ChartBox& plot) {
  PlacedLine line;
  if (points.empty()) return line;
  double first = points.front().x;
  double last = first;
  double high = points.front().y;
  // Values 3 and 8 give a range of 0 to 8, while -5 and -2 give -5 to -2.
  double low = std::min(0.0, high);
  for (const ChartPoint& p : points) {
    first = std::min(first, p.x);
    last = std::max(last, p.x);
    low = std::min(low, p.y);
    high = std::max(high, p.y);
  }
  // A line resting at zero gets the range 0 to 1, which avoids a division by zero below.
  if (high <= low) high = low + 1;
  line.low = low;
  line.high = high;
  for (const ChartPoint& p : points) {
    const double across = last > first ? (p.x - first) / (last - first) : 0.5;
    line.points.push_back({plot.x + static_cast<float>(across) * plot.w,
                           plot.y + static_cast<float>((p.y - low) / (high - low)) * plot.h});
  }
  return line;
}

}  // namespace zark::engine
