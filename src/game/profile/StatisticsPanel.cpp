/*
 * Turns the ledger's statistics into chart data and labels, then shows the panel. OpenStatistics
 * reads the ledger once and fills everything from that one result, so the charts and totals agree
 * with each other. Box counts and rarities become bars, while trophies and characters become lines
 * over time. Texts are fetched through the controller on each opening, so nothing is kept between
 * openings. Closing only hides the panel.
 */
#include "game/profile/StatisticsPanel.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/Engine.h"
#include "engine/chart/Chart.h"
#include "engine/component/Binder.h"
#include "engine/scene/WidgetAccess.h"
#include "game/ledger/Ledger.h"
#include "game/localisation/FillIn.h"
#include "game/localisation/TextKeys.h"
#include "game/profile/StatisticsTexts.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"

namespace zark {

namespace {

// Seconds since 1970 of a time the ledger filed ("YYYY-MM-DDTHH:MM:SSZ"); 0 when unreadable.
double Seconds(const std::string& time) {
  // timegm reads the fields as UTC, matching the trailing Z; mktime would shift them by the local
  // time zone. A time exactly one day after the start of 1970 gives 86400.
  std::tm utc{};
  if (!strptime(time.c_str(), "%Y-%m-%dT%H:%M:%SZ", &utc)) return 0;
  return static_cast<double>(timegm(&utc));
}

std::vector<engine::ChartPoint> Points(const std::vector<LedgerPoint>& line) {
  std::vector<engine::ChartPoint> points;
  for (const LedgerPoint& p : line) points.push_back({Seconds(p.time), static_cast<double>(p.value)});
  return points;
}

// The first 10 characters of a stamp are its YYYY-MM-DD part. The first and last points serve as
// the ends of the time axis, so the line must be in time order. An empty line gives an empty
// label.
std::string Day(const std::vector<LedgerPoint>& line, bool last) {
  if (line.empty()) return "";
  return (last ? line.back() : line.front()).time.substr(0, 10);
}

// The title of a chart, above it.
const engine::Part kChartTitle{{0}, engine::Widget::Text, "chart title"};

// Gives nullptr both for an unset reference and for an object without a Chart, so callers test the
// result once before drawing.
engine::Chart* ChartOf(const engine::ObjectRef& object) {
  return object ? object->GetComponent<engine::Chart>() : nullptr;
}

}  // namespace

void StatisticsPanel::Bind(engine::Binder& b) {
  using engine::Widget;
  b.Field(ZARK_NAMED(controller), engine::Bound);
  b.Field(ZARK_NAMED(playerDataList), engine::Bound);
  b.Field(ZARK_NAMED(statisticsPanel), engine::Bound);
  b.Field(ZARK_NAMED(titleText), Widget::Text);
  // Names the same part that OpenStatistics uses to write the titles, so the declared need and the
  // access can't drift apart.
  const engine::Need chart{Widget::None, {kChartTitle}};
  b.Field(ZARK_NAMED(boxesChart), chart);
  b.Field(ZARK_NAMED(raritiesChart), chart);
  b.Field(ZARK_NAMED(trophiesChart), chart);
  b.Field(ZARK_NAMED(charactersChart), chart);
  b.Field(ZARK_NAMED(gemsText), Widget::Text);
  b.Field(ZARK_NAMED(coinsText), Widget::Text);
  b.Field(ZARK_NAMED(noteText), Widget::Text);
  b.Handler(ZARK_NAMED_METHOD(OpenStatistics));
  b.Handler(ZARK_NAMED_METHOD(CloseStatistics));
}

std::vector<std::string> StatisticsPanel::SceneProblems() const {
  std::vector<std::string> problems;
  for (const engine::ObjectRef* chart : {&boxesChart, &raritiesChart, &trophiesChart, &charactersChart}) {
    // An unset reference is passed over here; only an object that exists but lacks a Chart is
    // reported, by its scene path.
    if (*chart && !ChartOf(*chart)) problems.push_back((*chart)->Path() + ": has no Chart to draw in");
  }
  return problems;
}

std::string StatisticsPanel::Text(const char* key) { return controller->Text(key); }

std::vector<engine::ChartBar> StatisticsPanel::RarityBars(const LedgerStatistics& statistics) {
  std::vector<engine::ChartBar> bars;
  const auto& names = controller->charactersRarity;
  for (const RarityFigures& figures : statistics.rarities) {
    // The reference holds only until the next emplace_back, which may move the bars, so each bar
    // is completed within its own pass.
    engine::ChartBar& bar = bars.emplace_back();
    const auto r = static_cast<size_t>(figures.rarity);
    // A rarity without a name in the catalogue is labelled with its number, so its bar still
    // appears.
    bar.label = r < names.size() ? names[r] : std::to_string(r);
    bar.value = static_cast<double>(figures.received);
    bar.expected = figures.expected;
    // Received is a whole count and expected has one decimal: 3 received against 2.46 expected
    // reads "3 / 2.5".
    bar.valueText = fmt::format("{} / {:.1f}", figures.received, figures.expected);
    // Without this the note stays empty. Luck is a fraction shown as a whole percentage: 0.734
    // reads "73 %", or "~73 %" when it is not exact.
    if (figures.possible) {
      bar.note = fmt::format("{} {}{:.0f} %", Text(statisticstexts::kLuck), figures.luckExact ? "" : "~",
                             100.0 * figures.luck);
    }
  }
  return bars;
}

void StatisticsPanel::OpenStatistics() {
  const LedgerStatistics statistics = ReadStatistics(playerDataList->ledger());
  const LedgerTotals& totals = statistics.totals;
  const std::string none = Text(statisticstexts::kNone);
  SetText(titleText, Text(statisticstexts::kTitle));
  const std::pair<const engine::ObjectRef*, const char*> titles[] = {
      {&boxesChart, statisticstexts::kBoxesChart},
      {&raritiesChart, statisticstexts::kCharactersChart},
      {&trophiesChart, statisticstexts::kTrophiesChart},
      {&charactersChart, statisticstexts::kEarnedChart},
  };
  for (const auto& [chart, key] : titles) SetText(engine::ChildAt(chart->get(), kChartTitle), Text(key));

  std::vector<engine::ChartBar> boxes;
  const std::pair<const char*, std::string> kinds[] = {
      {"small", Text(KeyOf(ScreenText::RewardSmallBox))},
      {"big", Text(KeyOf(ScreenText::RewardBigBox))},
      {"mega", controller->phrases.size() > 9 ? controller->phrases[9] : "mega"},
  };
  int64_t opened = 0;
  for (const auto& [kind, name] : kinds) {
    const auto found = totals.boxesByKind.find(kind);
    // A kind the ledger has no entry for counts as 0 and still gets a bar, so 4 small boxes alone
    // give bars of 4, 0 and 0.
    const int64_t count = found == totals.boxesByKind.end() ? 0 : found->second;
    opened += count;
    boxes.push_back({name, static_cast<double>(count), std::nullopt, std::to_string(count), ""});
  }
  // Three zero bars are dropped in favour of an empty list, which goes to the chart together with
  // the text for nothing to show.
  if (opened == 0) boxes.clear();
  if (auto* chart = ChartOf(boxesChart)) chart->ShowBars(boxes, none);

  std::vector<engine::ChartBar> rarities = RarityBars(statistics);
  // Tied to the boxes opened, not to the characters received: once a box has been opened, the bars
  // stay even if every received count is 0.
  if (opened == 0) rarities.clear();
  if (auto* chart = ChartOf(raritiesChart)) chart->ShowBars(rarities, none);

  if (auto* chart = ChartOf(trophiesChart)) {
    chart->ShowLine(Points(statistics.trophies), Day(statistics.trophies, false), Day(statistics.trophies, true), none);
  }
  if (auto* chart = ChartOf(charactersChart)) {
    chart->ShowLine(Points(statistics.characters), Day(statistics.characters, false), Day(statistics.characters, true),
                    none);
  }

  // The placeholders are filled by name, so each language may put them in its own order.
  const auto money = [&](ScreenText name, int64_t spent, int64_t earned) {
    return FillIn(
        Text(statisticstexts::kMoney),
        {{"{name}", Text(KeyOf(name))}, {"{spent}", std::to_string(spent)}, {"{earned}", std::to_string(earned)}});
  };
  SetText(gemsText, money(ScreenText::Gems, totals.gemsSpent, totals.gemsEarned));
  SetText(coinsText, money(ScreenText::Coins, totals.coinsSpent, totals.coinsEarned));

  // One inexact rarity is enough to add the approximate sentence to the note.
  bool approximate = false;
  for (const RarityFigures& figures : statistics.rarities) approximate = approximate || !figures.luckExact;
  // A ledger older than the count odds adds what is not exact.
  const std::string exact = Text(statisticstexts::kNote);
  SetText(noteText, approximate ? exact + " " + Text(statisticstexts::kApproximate) : exact);
  // Shown last, when every label and chart already holds the new figures.
  SetShown(statisticsPanel, true);
}

void StatisticsPanel::CloseStatistics() { SetShown(statisticsPanel, false); }

}  // namespace zark
