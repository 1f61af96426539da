/*
 * Rebuilds a chart from plain image and text objects each time bars or a line are shown. Both
 * paths start in Begin, which replaces the previous drawing and hands back the new parent. A plot
 * box is then reserved with room for the texts, ChartGeometry scales the data into that box, and
 * Box and Label add one child per drawn part. Positions are in the chart's own rect, from the
 * bottom left with y up. The size is read when showing, so a later resize or font change appears
 * at the next Show.
 */
#include "engine/chart/Chart.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Engine.h"
#include "engine/component/Binder.h"

namespace zark::engine {

namespace {

// The outer margin, and also the gap between the plot and its texts; unlike the text rows it does
// not grow with the font.
constexpr float kPad = 12.0f;
constexpr float kLine = 4.0f;  // the thickness of the line and the marks

// Halves round away from zero: 2.5 gives "3" and -2.5 gives "-3".
std::string WholeNumber(double value) { return std::to_string(std::llround(value)); }

// A drawn part of the chart, placed by its box within the chart.
std::unique_ptr<SceneObject> PlacedObject(const std::string& name, const ChartBox& box) {
  auto object = std::make_unique<SceneObject>(name);
  // With anchor and pivot both at the corner, the anchored position is the box's bottom-left
  // corner, so ChartBox values go in unconverted.
  object->rect.anchor = {0, 0};
  object->rect.pivot = {0, 0};
  object->rect.anchoredPosition = {box.x, box.y};
  object->rect.size = {box.w, box.h};
  return object;
}

}  // namespace

// Bound without a Need, so a scene may leave it out and keep the default.
void Chart::Bind(Binder& binder) { binder.Field(ZARK_NAMED(fontSize)); }

ChartBox Chart::BarPlot(const Vec2& size, float font, bool notes) {
  // A line of values above the bars, a label and maybe a note under them.
  const float above = font * 1.4f;
  // With a font of 26 and notes this is 72.8 + 12 = 84.8, so a chart 300 high keeps 300 - 36.4 -
  // 84.8 - 12 = 166.8 for the bars. A chart too small for its texts gets a plot of zero size, not
  // a negative one.
  const float below = font * 1.4f * (notes ? 2.0f : 1.0f) + kPad;
  return {kPad, below, std::max(0.0f, size.x - 2 * kPad), std::max(0.0f, size.y - above - below - kPad)};
}

ChartBox Chart::LinePlot(const Vec2& size, float font) {
  // The values at the left, the times under the line.
  const float left = font * 3.6f;
  // The top margin holds the upper half of the "High" label, which is centred on the plot's top
  // edge.
  const float below = font * 1.4f + kPad;
  const float top = font * 0.8f + kPad;
  return {left, below, std::max(0.0f, size.x - left - 2 * kPad), std::max(0.0f, size.y - below - top)};
}

SceneObject& Chart::Begin() {
  // The old drawing goes at once, not at the frame's end, so two children named "Drawn" never
  // stand side by side. References from an earlier Begin, Box or Label end here.
  if (SceneObject* old = gameObject->FindChild("Drawn")) engine().scene.DestroyNow(*old);
  auto drawn = std::make_unique<SceneObject>("Drawn");
  drawn->rect.size = gameObject->rect.size;
  SceneObject& added = gameObject->AddChild(std::move(drawn));
  // The plate goes in first: the drawing relies on later children covering earlier ones, as with a
  // mark and its dark edge.
  Box(added, "Plate", {0, 0, gameObject->rect.size.x, gameObject->rect.size.y}, chartcolors::kPlate);
  return added;
}

SceneObject& Chart::Box(SceneObject& drawn, const std::string& name, const ChartBox& box, const Color& color) {
  auto object = PlacedObject(name, box);
  Image image;
  image.color = color;
  object->image = image;
  return drawn.AddChild(std::move(object));
}

SceneObject& Chart::Label(SceneObject& drawn, const std::string& name, const ChartBox& box, const std::string& text,
                          float size, const Color& color, const std::string& alignment) {
  auto object = PlacedObject(name, box);
  Text label;
  label.text = text;
  label.color = color;
  label.fontSize = size;
  label.alignment = alignment;
  label.maxLines = 1;  // a long label shrinks, then ends in an ellipsis
  object->text = label;
  return drawn.AddChild(std::move(object));
}

void Chart::ShowBars(const std::vector<ChartBar>& bars, const std::string& empty) {
  SceneObject& drawn = Begin();
  const Vec2 size = gameObject->rect.size;
  // One bar with a note reserves the row for all of them, which keeps every bar on the same floor.
  const bool notes = std::any_of(bars.begin(), bars.end(), [](const ChartBar& b) { return !b.note.empty(); });
  const ChartBox plot = BarPlot(size, fontSize, notes);
  // Leaving here also keeps the slot width below from dividing by zero.
  if (bars.empty()) {
    Label(drawn, "Empty", {0, 0, size.x, size.y}, empty, fontSize, chartcolors::kQuietText, "center");
    return;
  }
  Box(drawn, "Floor", {plot.x, plot.y - 2, plot.w, 2}, chartcolors::kAxis);
  const std::vector<PlacedBar> placed = PlaceBars(bars, plot);
  // Must match the equal slots PlaceBars uses, or the texts drift away from their bars. Three bars
  // in a plot 300 wide get 100 each, with texts 96 wide starting 2 in.
  const float slot = plot.w / static_cast<float>(bars.size());
  const float row = fontSize * 1.4f;
  for (size_t i = 0; i < bars.size(); ++i) {
    const std::string n = std::to_string(i);
    const PlacedBar& p = placed[i];
    // The colours repeat once the series runs out.
    const Color color = chartcolors::kSeries[i % std::size(chartcolors::kSeries)];
    Box(drawn, "Bar" + n, p.bar, color);
    // The value text sits above whichever is higher, the bar or its mark. With the bar's top at
    // 100 and a mark at 120, the edge ends at 124 and the text starts at 126; a mark at 60 leaves
    // it at 102.
    float top = p.bar.y + p.bar.h;
    if (p.markY) {
      // Dark round light: the mark shows on every colour of bar and on the plate.
      const ChartBox edge{p.bar.x - kLine * 2, *p.markY - kLine, p.bar.w + kLine * 4, kLine * 2};
      Box(drawn, "MarkEdge" + n, edge, chartcolors::kMarkEdge);
      Box(drawn, "Mark" + n, {edge.x + 2, *p.markY - kLine / 2, edge.w - 4, kLine}, chartcolors::kMark);
      top = std::max(top, edge.y + edge.h);
    }
    const float x = plot.x + slot * static_cast<float>(i) + 2;
    Label(drawn, "Value" + n, {x, top + 2, slot - 4, row}, bars[i].valueText, fontSize * 0.9f, chartcolors::kText,
          "center");
    Label(drawn, "Label" + n, {x, plot.y - kPad / 2 - row, slot - 4, row}, bars[i].label, fontSize, chartcolors::kText,
          "center");
    if (notes) {
      Label(drawn, "Note" + n, {x, plot.y - kPad / 2 - 2 * row, slot - 4, row}, bars[i].note, fontSize * 0.85f,
            chartcolors::kQuietText, "center");
    }
  }
}

void Chart::ShowLine(const std::vector<ChartPoint>& points, const std::string& firstLabel, const std::string& lastLabel,
                     const std::string& empty) {
  SceneObject& drawn = Begin();
  const Vec2 size = gameObject->rect.size;
  const ChartBox plot = LinePlot(size, fontSize);
  if (points.empty()) {
    Label(drawn, "Empty", {0, 0, size.x, size.y}, empty, fontSize, chartcolors::kQuietText, "center");
    return;
  }
  const PlacedLine line = PlaceLine(points, plot);
  const float row = fontSize * 1.4f;
  Box(drawn, "Floor", {plot.x, plot.y - 2, plot.w, 2}, chartcolors::kAxis);
  Box(drawn, "Side", {plot.x - 2, plot.y, 2, plot.h}, chartcolors::kAxis);
  const float left = plot.x - kPad;
  Label(drawn, "High", {0, plot.y + plot.h - row / 2, left, row}, WholeNumber(line.high), fontSize * 0.9f,
        chartcolors::kText, "right");
  Label(drawn, "Low", {0, plot.y - row / 2, left, row}, WholeNumber(line.low), fontSize * 0.9f, chartcolors::kText,
        "right");
  // The two end labels share the plot's width, so neither can run into the other.
  const float half = plot.w / 2;
  Label(drawn, "First", {plot.x, plot.y - kPad / 2 - row, half, row}, firstLabel, fontSize * 0.9f,
        chartcolors::kQuietText, "left");
  Label(drawn, "Last", {plot.x + half, plot.y - kPad / 2 - row, half, row}, lastLabel, fontSize * 0.9f,
        chartcolors::kQuietText, "right");
  const Color color = chartcolors::kSeries[0];
  // Steps: along at the old value to the next point, then up or down to its value.
  for (size_t i = 0; i + 1 < line.points.size(); ++i) {
    const Vec2 a = line.points[i];
    const Vec2 b = line.points[i + 1];
    const std::string n = std::to_string(i);
    // Points at the same x still get a piece as wide as the line is thick. From (100, 50) to (160,
    // 80), the flat piece is 60 wide at y 48 to 52 and the upright one spans y 48 to 82, so the
    // corners close without a notch.
    Box(drawn, "Along" + n, {a.x, a.y - kLine / 2, std::max(kLine, b.x - a.x), kLine}, color);
    Box(drawn, "Step" + n, {b.x - kLine / 2, std::min(a.y, b.y) - kLine / 2, kLine, std::fabs(b.y - a.y) + kLine},
        color);
  }
  // Needs PlaceLine to return at least one point for a list that is not empty.
  const Vec2 end = line.points.back();
  Box(drawn, "Dot", {end.x - kLine * 2, end.y - kLine * 2, kLine * 4, kLine * 4}, color);
}

}  // namespace zark::engine
