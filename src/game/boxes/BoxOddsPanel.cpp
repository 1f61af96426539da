/*
 * Fills a panel with the odds of one box kind and a forecast of how many such boxes complete the
 * collection. ShowOdds turns the box's name into a kind, computes both results from the first
 * player record, and gathers label and value pairs in a list. Only then does it write the list
 * into the rows the scene provides, and it shows the panel last. The forecasts go through a cache
 * that the panel keeps between calls.
 */
#include "game/boxes/BoxOddsPanel.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/scene/WidgetAccess.h"
#include "game/boxes/BoxOdds.h"
#include "game/boxes/BoxRules.h"
#include "game/localisation/TextKeys.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"

namespace zark {

namespace {

// One row's text, held until the whole list is known. Section headers leave the value empty.
struct Line {
  std::string label;
  std::string value;
};

// A row of the panel: the outcome and its odds.
struct OddsRow {
  static inline const engine::Part label{{0}, engine::Widget::Text, "outcome"};
  static inline const engine::Part value{{1}, engine::Widget::Text, "odds"};
};

// Takes a fraction, not a percentage: 0.0123 becomes "1.2300 %".
std::string Percent(double p) { return fmt::format("{:.4f} %", 100.0 * p); }

}  // namespace

void BoxOddsPanel::Bind(engine::Binder& b) {
  using engine::Widget;
  b.Field("controller", controller, engine::Bound);
  b.Field("playerDataList", playerDataList, engine::Bound);
  b.Field("OddsPanel", OddsPanel, engine::Bound);
  b.Field("Title", Title, Widget::Text);
  b.Field("Rows", Rows, {Widget::None, {}, {OddsRow::label, OddsRow::value}});
  b.Handler("ShowOdds", &BoxOddsPanel::ShowOdds);
  b.Handler("CloseOdds", &BoxOddsPanel::CloseOdds);
}

// An unknown name is logged and returns before a widget is touched, so the panel keeps whatever it
// showed.
void BoxOddsPanel::ShowOdds(const std::string& box) {
  BoxType kind;
  std::string titleKey;
  if (box == "small") {
    kind = BoxType::SmallBox;
    titleKey = KeyOf(ScreenText::OddsTitleSmall);
  } else if (box == "big") {
    kind = BoxType::BigBox;
    titleKey = KeyOf(ScreenText::OddsTitleBig);
  } else if (box == "mega") {
    kind = BoxType::MegaBox;
    titleKey = KeyOf(ScreenText::OddsTitleMega);
  } else {
    engine().log.Write("ShowOdds: no box kind \"" + box + "\"");
    return;
  }
  Controller& c = *controller;
  const BoxOdds odds = ComputeBoxOdds(kind, playerDataList->playerData.at(0), c);

  // The list can reach 20 lines: 11 for the roll (header, six rarities, three fixed outcomes,
  // nothing), 3 for the box and 6 for the forecast. A new line here needs a row in the scene too.
  std::vector<Line> lines;
  lines.push_back({c.Text(KeyOf(ScreenText::OddsSlotHeader)), ""});
  // Starts at 1 because no roll gives rarity value 0. A rarity with no chance is left out, while
  // star powers and gadgets below are listed even at zero.
  for (int r = 1; r < 7; ++r) {
    if (odds.roll.character[r] > 0) lines.push_back({c.charactersRarity[r], Percent(odds.roll.character[r])});
  }
  lines.push_back({c.phrases[7], Percent(odds.roll.starPower)});
  lines.push_back({c.phrases[6], Percent(odds.roll.gadget)});
  lines.push_back({c.Text(KeyOf(ScreenText::PowerPoints)), Percent(odds.roll.powerPoints)});
  if (odds.roll.nothing > 0) lines.push_back({c.Text(KeyOf(ScreenText::OddsNothing)), Percent(odds.roll.nothing)});
  lines.push_back({c.Text(KeyOf(ScreenText::OddsBoxHeader)), ""});
  lines.push_back({c.Text(KeyOf(ScreenText::OddsAnyCharacter)), Percent(odds.atLeastOneCharacter)});
  lines.push_back({c.Text(KeyOf(ScreenText::OddsExpectedItems)), fmt::format("{:.2f}", odds.expectedItems)});

  const CollectionForecast& forecast = forecasts_.Of(kind, ForecastStartOf(playerDataList->playerData.at(0), c));
  lines.push_back({c.Text(KeyOf(ScreenText::OddsForecastHeader)), ""});
  lines.push_back({c.Text(KeyOf(ScreenText::OddsForecastExpected)), fmt::format("{:.0f}", forecast.expectedBoxes)});
  lines.push_back({c.Text(KeyOf(ScreenText::OddsForecastHalf)), fmt::format("{}", forecast.medianBoxes)});
  lines.push_back({c.Text(KeyOf(ScreenText::OddsForecastNinety)), fmt::format("{}", forecast.ninetiethBoxes)});
  // The small box has a price of 0, so it gets no line for gems.
  if (RulesOf(kind).gemPrice > 0) {
    lines.push_back({c.Text(KeyOf(ScreenText::OddsForecastGems)), fmt::format("{:.0f}", forecast.expectedGems)});
  }
  // Shown only where it would not read as 100%.
  if (forecast.completeChance < 0.999995) {
    lines.push_back({c.Text(KeyOf(ScreenText::OddsForecastComplete)), Percent(forecast.completeChance)});
  }

  SetText(Title, c.Text(titleKey));
  if (Rows) {
    // The scene fixes the number of rows. Spare ones are hidden, so that text from a longer
    // earlier list does not stay visible; lines beyond the last row are dropped and logged.
    for (size_t i = 0; i < Rows->childCount(); ++i) {
      engine::SceneObject* row = Rows->GetChild(i);
      const bool used = i < lines.size();
      SetShown(row, used);
      if (!used) continue;
      SetText(engine::ChildAt(row, OddsRow::label), lines[i].label);
      SetText(engine::ChildAt(row, OddsRow::value), lines[i].value);
    }
    if (lines.size() > Rows->childCount()) engine().log.Write("ShowOdds: the panel has too few rows");
  }
  SetShown(OddsPanel, true);
}

void BoxOddsPanel::CloseOdds() { SetShown(OddsPanel, false); }

}  // namespace zark
