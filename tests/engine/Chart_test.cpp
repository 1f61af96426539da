/*
 * Checks the chart in two layers: the pure geometry that places bars and line points in a plot
 * box, and the component that turns those placements into scene objects. The geometry tests
 * compare against numbers worked out by hand. The drawing tests load a small scene with one Chart,
 * call ShowBars or ShowLine, and look up the resulting objects by name under Chart/Drawn. Bar
 * positions there are compared with PlaceBars itself, so the two layers must agree.
 */
#include "engine/chart/Chart.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/chart/ChartGeometry.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/scene/SceneLoader.h"
#include "support/CaseName.h"

namespace zark {
namespace {

using engine::ChartBar;
using engine::ChartBox;
using engine::ChartPoint;

// The origin is off zero and the sides differ, so a forgotten offset or swapped axes would show.
// The floor is at y 20, the top at y 220, and x runs from 10 to 310.
const ChartBox kPlot{10, 20, 300, 200};

TEST(ChartBars, TheHighestValueOrExpectationReachesTheTopAndTheRestScale) {
  // The scale comes from the largest number among values and expectations, here the 100 expected
  // of "a". A value of 50 is then 50 / 100 * 200 = 100 high, and 25 is 50 high.
  const auto placed =
      engine::PlaceBars({{"a", 50, 100.0, "", ""}, {"b", 25, std::nullopt, "", ""}, {"c", -4, 0.0, "", ""}}, kPlot);
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_FLOAT_EQ(placed[0].bar.h, 100) << "half of the expectation that tops the chart";
  ASSERT_TRUE(placed[0].markY);
  EXPECT_FLOAT_EQ(*placed[0].markY, kPlot.y + kPlot.h) << "the mark of the highest expectation at the top";
  EXPECT_FLOAT_EQ(placed[1].bar.h, 50);
  EXPECT_FALSE(placed[1].markY) << "no expectation, no mark";
  EXPECT_FLOAT_EQ(placed[2].bar.h, 0) << "a negative value draws as none";
  EXPECT_FLOAT_EQ(*placed[2].markY, kPlot.y) << "an expectation of nothing sits on the floor";
  // Equal slots across the plot, each bar centred in its own.
  for (size_t i = 0; i < placed.size(); ++i) {
    EXPECT_FLOAT_EQ(placed[i].bar.y, kPlot.y);
    // Three bars over a width of 300 give slots of 100, so the centres are at x 60, 160 and 260.
    EXPECT_FLOAT_EQ(placed[i].bar.x + placed[i].bar.w / 2, kPlot.x + 100.0f * static_cast<float>(i) + 50.0f) << i;
  }
}

TEST(ChartBars, NothingToScaleDrawsFlatBarsAndNoBarsDrawNothing) {
  EXPECT_TRUE(engine::PlaceBars({}, kPlot).empty());
  // With value and expectation both zero the highest number is zero, and dividing by it must not
  // leak into the heights or marks.
  const auto placed = engine::PlaceBars({{"a", 0, 0.0, "", ""}}, kPlot);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_FLOAT_EQ(placed[0].bar.h, 0);
  EXPECT_FLOAT_EQ(*placed[0].markY, kPlot.y);
}

// The points go in as time and value; `placed` holds their positions in kPlot, and `low` and
// `high` the ends of the value axis.
struct LineCase {
  std::string name;
  std::vector<ChartPoint> points;
  std::vector<engine::Vec2> placed;
  double low;
  double high;
};

class ChartLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(ChartLine, RunsFromTheFirstTimeToTheLastAndFromTheLowValueToTheHigh) {
  const auto line = engine::PlaceLine(GetParam().points, kPlot);
  EXPECT_EQ(line.low, GetParam().low);
  EXPECT_EQ(line.high, GetParam().high);
  // A fatal check, because the loop below indexes both lists by the same i.
  ASSERT_EQ(line.points.size(), GetParam().placed.size());
  for (size_t i = 0; i < line.points.size(); ++i) {
    EXPECT_FLOAT_EQ(line.points[i].x, GetParam().placed[i].x) << i;
    EXPECT_FLOAT_EQ(line.points[i].y, GetParam().placed[i].y) << i;
  }
}

// The low end is 0 unless a value falls below it, so a lone 4 runs on an axis from 0 to 4 and
// lands at the top, y 220. In the rise, time 10 of 40 gives x = 10 + 300 / 4 = 85, and value 5 of
// 20 gives y = 20 + 200 / 4 = 70. If the values are all zero, the high end becomes 1, which keeps
// the range from being empty.
INSTANTIATE_TEST_SUITE_P(
    Chart, ChartLine,
    ::testing::Values(LineCase{"no point", {}, {}, 0, 1},
                      LineCase{"one point stands in the middle over the floor", {{500, 4}}, {{160, 220}}, 0, 4},
                      LineCase{
                          "a rise from nothing", {{0, 0}, {10, 5}, {40, 20}}, {{10, 20}, {85, 70}, {310, 220}}, 0, 20},
                      LineCase{"a fall below nothing", {{0, 6}, {1, -2}}, {{10, 220}, {310, 20}}, -2, 6},
                      LineCase{"one value all along", {{0, 0}, {5, 0}}, {{10, 20}, {310, 20}}, 0, 1}),
    testing::CaseName());

// Every text of the chart reads on its plate.
TEST(ChartColours, TextsStandOutFromThePlate) {
  namespace c = engine::chartcolors;
  EXPECT_GE(engine::ContrastRatio(c::kText, c::kPlate), 4.5);
  EXPECT_GE(engine::ContrastRatio(c::kQuietText, c::kPlate), 4.5);
  // The mark is measured against its own edge, not the plate, since it can lie over a bar of
  // another colour.
  EXPECT_GE(engine::ContrastRatio(c::kMark, c::kMarkEdge), 4.5) << "the mark shows on light and dark bars alike";
}

// Loads a scene with one Chart, 600 by 300 with font size 20; tests that call BarPlot or LinePlot
// must pass the same numbers to get the same plot.
class ChartDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.log.SetEchoToStderr(false);
    // The key must equal the component's "type" in kScene, as the loader finds the class by that
    // name.
    const engine::ComponentFactory charts = {{"Chart", [] { return std::make_unique<engine::Chart>(); }}};
    auto problems = engine::LoadScene(nlohmann::json::parse(R"({"objects": )" + std::string(kScene) + "}"),
                                      "chart.json", engine_.scene, charts);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so chart() is not reached on a
    // scene that failed to load.
    ASSERT_TRUE(problems.empty()) << problems[0];
    engine_.scene.AwakeAll();
    engine_.scene.StartAll();
  }
  engine::Chart& chart() { return *engine_.scene.Get<engine::Chart>(); }
  // Looks the object up afresh on each call, so it reflects the latest Show call; null means
  // nothing of that name is drawn.
  engine::SceneObject* Drawn(const std::string& name) { return engine_.scene.Find("Chart/Drawn/" + name); }

  // The Title is a child written in the scene, there to prove that drawing leaves alone what it
  // did not draw.
  static constexpr const char* kScene = R"([
    {"name": "Chart", "rect": {"size": [600, 300]}, "components": [{"type": "Chart", "fields": {"fontSize": 20}}],
     "children": [{"name": "Title", "text": {"text": "kept"}}]}
  ])";
  // Declared before engine_, which is constructed with it: members are built in declaration order
  // and destroyed in reverse.
  engine::HeadlessBackend backend_;
  engine::Engine engine_{engine::DataFolder{}, backend_};
};

TEST_F(ChartDrawing, BarsAndMarksStandWhereTheGeometrySaysWithTheirTexts) {
  chart().ShowBars({{"Rare", 3, 1.5, "3 / 1.5", "luck 90 %"},
                    {"A name far too long for its slot of the chart", 1, 2.0, "1 / 2.0", ""}},
                   "none");
  // The last argument tells whether a row for notes is set aside. It is true here because one of
  // the two bars has a note, which is enough.
  const ChartBox plot = engine::Chart::BarPlot({600, 300}, 20, true);
  // The same values and expectations without texts, as texts play no part in the placement. The
  // top is 3, so the second bar stands at a third of the height and its mark at two thirds.
  const auto placed = engine::PlaceBars({{"", 3, 1.5, "", ""}, {"", 1, 2.0, "", ""}}, plot);
  for (size_t i = 0; i < 2; ++i) {
    const std::string n = std::to_string(i);
    engine::SceneObject* bar = Drawn("Bar" + n);
    ASSERT_NE(bar, nullptr) << n;
    EXPECT_FLOAT_EQ(bar->rect.anchoredPosition.x, placed[i].bar.x);
    EXPECT_FLOAT_EQ(bar->rect.size.y, placed[i].bar.h);
    engine::SceneObject* mark = Drawn("Mark" + n);
    ASSERT_NE(mark, nullptr);
    // The middle of the mark lies on markY, not its lower edge.
    EXPECT_FLOAT_EQ(mark->rect.anchoredPosition.y + mark->rect.size.y / 2, *placed[i].markY);
    EXPECT_EQ(Drawn("Label" + n)->text->maxLines, 1) << "a long label ends in an ellipsis";
  }
  EXPECT_EQ(Drawn("Value0")->text->text, "3 / 1.5");
  EXPECT_EQ(Drawn("Note0")->text->text, "luck 90 %");
  EXPECT_NE(Drawn("Bar0")->image->color, Drawn("Bar1")->image->color) << "each bar its own colour";
  chart().ShowBars({{"a", 1, std::nullopt, "1", ""}}, "none");
  EXPECT_EQ(Drawn("Note0"), nullptr) << "no notes, no row for them";
  EXPECT_FLOAT_EQ(Drawn("Bar0")->rect.anchoredPosition.y, engine::Chart::BarPlot({600, 300}, 20, false).y);
  // Without the notes row the floor of the plot moves down, so its y is smaller.
  EXPECT_LT(engine::Chart::BarPlot({600, 300}, 20, false).y, plot.y);
}

TEST_F(ChartDrawing, DrawingAgainReplacesWhatWasDrawnAndKeepsTheTitle) {
  chart().ShowBars({{"a", 1, std::nullopt, "", ""}, {"b", 2, std::nullopt, "", ""}}, "none");
  chart().ShowLine({{0, 1}, {10, 3}, {20, 2}}, "first day", "last day", "none");
  EXPECT_EQ(Drawn("Bar0"), nullptr);
  EXPECT_EQ(Drawn("Mark0"), nullptr) << "bars without an expectation have no mark";
  ASSERT_NE(Drawn("Along1"), nullptr);
  // Three points give two steps, Along0 and Along1.
  EXPECT_EQ(Drawn("Along2"), nullptr) << "a step between each two points";
  EXPECT_EQ(Drawn("High")->text->text, "3");
  // The lowest point is 1, yet the axis starts at 0.
  EXPECT_EQ(Drawn("Low")->text->text, "0");
  EXPECT_EQ(Drawn("First")->text->text, "first day");
  EXPECT_EQ(Drawn("Last")->text->text, "last day");
  // The two children are Title and Drawn: a second drawing must not leave another Drawn beside the
  // first.
  EXPECT_EQ(engine_.scene.Find("Chart")->childCount(), 2u);
  EXPECT_EQ(engine_.scene.Find("Chart/Title")->text->text, "kept");
}

TEST_F(ChartDrawing, NothingToShowSaysSo) {
  chart().ShowLine({}, "", "", "Nothing yet");
  ASSERT_NE(Drawn("Empty"), nullptr);
  EXPECT_EQ(Drawn("Empty")->text->text, "Nothing yet");
  EXPECT_EQ(Drawn("Dot"), nullptr);
  // Bars follow the line on the same chart, so the empty message must also survive a redraw,
  // without the chart's floor.
  chart().ShowBars({}, "Nothing yet");
  EXPECT_EQ(Drawn("Empty")->text->text, "Nothing yet");
  EXPECT_EQ(Drawn("Floor"), nullptr);
}

TEST_F(ChartDrawing, OnePointIsADotInTheMiddle) {
  chart().ShowLine({{7, 5}}, "a day", "a day", "none");
  const ChartBox plot = engine::Chart::LinePlot({600, 300}, 20);
  engine::SceneObject* dot = Drawn("Dot");
  ASSERT_NE(dot, nullptr);
  EXPECT_FLOAT_EQ(dot->rect.anchoredPosition.x + dot->rect.size.x / 2, plot.x + plot.w / 2);
  // A single time has no span to spread over, so the dot is centred across the plot. Its value 5
  // is the high end of an axis from 0, which puts it at the top.
  EXPECT_FLOAT_EQ(dot->rect.anchoredPosition.y + dot->rect.size.y / 2, plot.y + plot.h);
  EXPECT_EQ(Drawn("Along0"), nullptr);
}

}  // namespace
}  // namespace zark
