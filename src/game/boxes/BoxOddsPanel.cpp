/*
 * Turns the computed odds of one box kind into two columns of text rows and shows them in the
 * panel. ShowOdds picks the kind from a name, computes its odds and forecast from the first player
 * record, and collects everything as label and value lines before it touches the scene. Fill then
 * writes those lines into the rows the scene already has, and only after that is the panel shown.
 * A line with an empty value acts as a heading all the way through, from the list to the width of
 * its label.
 */
#include "game/boxes/BoxOddsPanel.h"

#include <fmt/format.h>

#include <utility>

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

// A row of the panel: the outcome and its odds.
struct OddsRow {
  static inline const engine::Part label{{0}, engine::Widget::Text, "outcome"};
  static inline const engine::Part value{{1}, engine::Widget::Text, "odds"};
};

// Between a row's label and its value.
constexpr float kValueGap = 10;

// Takes a fraction, not a percentage: 0.125 becomes "12.5000 %". Four decimals keep small chances
// from reading as zero.
std::string Percent(double p) { return fmt::format("{:.4f} %", 100.0 * p); }

// `text` with its `mark` replaced by `value`.
std::string Marked(std::string text, const std::string& mark, const std::string& value) {
  // Only the first occurrence is replaced, and a text without the mark comes back unchanged, so a
  // translation may leave it out.
  if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
  return text;
}

// A small box gives "2–3". A mega box with no character to take power points has one slot at both
// ends, so it gives just "1".
std::string SlotsText(SlotRange slots) {
  return slots.fewest == slots.most ? fmt::format("{}", slots.fewest) : fmt::format("{}–{}", slots.fewest, slots.most);
}

}  // namespace

void BoxOddsPanel::Bind(engine::Binder& b) {
  using engine::Widget;
  b.Field(ZARK_NAMED(controller), engine::Bound);
  b.Field(ZARK_NAMED(playerDataList), engine::Bound);
  b.Field(ZARK_NAMED(OddsPanel), engine::Bound);
  b.Field(ZARK_NAMED(Title), Widget::Text);
  b.Field(ZARK_NAMED(Rows), {Widget::None, {}, {OddsRow::label, OddsRow::value}});
  b.Field(ZARK_NAMED(SideRows), {Widget::None, {}, {OddsRow::label, OddsRow::value}});
  b.Handler(ZARK_NAMED_METHOD(ShowOdds));
  b.Handler(ZARK_NAMED_METHOD(CloseOdds));
}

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
    // Returning here also keeps `kind` from being read unset; a panel that is already open keeps
    // its contents.
    engine().log.Write("ShowOdds: no box kind \"" + box + "\"");
    return;
  }
  Controller& c = *controller;
  const PlayerData& record = playerDataList->playerData.at(0);
  // The odds are worked out on a copy of the record, so looking at them changes nothing the player
  // owns.
  const BoxOdds odds = ComputeBoxOdds(kind, record, c);

  std::vector<Line> lines;
  lines.push_back({c.Text(KeyOf(ScreenText::OddsSlotHeader)), ""});
  // Starts at 1 because no roll gives rarity value 0. Rarities that cannot drop now get no row,
  // while star powers and gadgets below are listed even at zero.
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

  // Every kind side by side: a mega box has a slot for each character who
  // can take power points, so early on it holds fewer than a big one.
  const ForecastStart start = ForecastStartOf(record, c);
  std::vector<Line> side;
  side.push_back({c.Text(KeyOf(ScreenText::OddsCompareHeader)), ""});
  for (auto [other, key] : {std::pair{BoxType::SmallBox, ScreenText::OddsCompareSmall},
                            std::pair{BoxType::BigBox, ScreenText::OddsCompareBig},
                            std::pair{BoxType::MegaBox, ScreenText::OddsCompareMega}}) {
    // The chosen kind's odds are already known, so only the other two kinds are enumerated here.
    const double chance =
        other == kind ? odds.atLeastOneCharacter : ComputeBoxOdds(other, record, c).atLeastOneCharacter;
    // With four characters able to take power points, a mega box starts with min(4 + 1, 6) = 5
    // slots and can earn three more, so its label reads "5–8".
    side.push_back(
        {Marked(c.Text(KeyOf(key)), "{slots}", SlotsText(SlotsOf(other, start.powerPoints))), Percent(chance)});
  }

  const CollectionForecast& forecast = forecasts_.Of(kind, start);
  side.push_back({c.Text(KeyOf(ScreenText::OddsForecastHeader)), ""});
  // A stranded forecast has no box counts to show; the rows list instead the locked characters by
  // rarity and what can still come.
  if (forecast.stranded) {
    side.push_back({c.Text(KeyOf(ScreenText::OddsForecastStranded)), ""});
    for (int r = 1; r < 7; ++r) {
      if (start.locked[r] == 0) continue;
      side.push_back({Marked(c.Text(KeyOf(ScreenText::OddsForecastOutOfReach)), "{rarity}", c.charactersRarity[r]),
                      fmt::format("{}", start.locked[r])});
    }
    side.push_back({c.Text(KeyOf(ScreenText::OddsStillToCome)), ""});
    side.push_back({c.phrases[7], fmt::format("{}", start.starPowers)});
    side.push_back({c.phrases[6], fmt::format("{}", start.gadgets)});
    side.push_back({c.Text(KeyOf(ScreenText::OddsStillPowerPoints)), fmt::format("{}", start.powerPoints)});
  } else {
    // Too many star powers and gadgets to come to count down: at most these.
    const std::string atMost = forecast.upperBound ? "≤ " : "";
    auto figure = [&](ScreenText label, double value) {
      side.push_back({c.Text(KeyOf(label)), fmt::format("{}{:.0f}", atMost, value)});
    };
    figure(ScreenText::OddsForecastExpected, forecast.expectedBoxes);
    figure(ScreenText::OddsForecastHalf, static_cast<double>(forecast.medianBoxes));
    figure(ScreenText::OddsForecastNinety, static_cast<double>(forecast.ninetiethBoxes));
    // A small box has a gem price of 0, so it gets no gem row.
    if (RulesOf(kind).gemPrice > 0) figure(ScreenText::OddsForecastGems, forecast.expectedGems);
    // Shown only where it would not read as 100%.
    if (forecast.completeChance < 0.999995) {
      side.push_back({c.Text(KeyOf(ScreenText::OddsForecastComplete)), Percent(forecast.completeChance)});
    }
  }

  SetText(Title, c.Text(titleKey));
  Fill(Rows, lines);
  Fill(SideRows, side);
  SetShown(OddsPanel, true);
}

// The number of rows is fixed by the scene. Rows past the last line are hidden, and shown again
// when a later call needs them; a missing `rows` object is skipped.
void BoxOddsPanel::Fill(engine::SceneObject* rows, const std::vector<Line>& lines) {
  if (!rows) return;
  for (size_t i = 0; i < rows->childCount(); ++i) {
    engine::SceneObject* row = rows->GetChild(i);
    const bool used = i < lines.size();
    SetShown(row, used);
    if (!used) continue;
    engine::SceneObject* label = engine::ChildAt(row, OddsRow::label);
    engine::SceneObject* value = engine::ChildAt(row, OddsRow::value);
    SetText(label, lines[i].label);
    SetText(value, lines[i].value);
    // A heading has no value and spans the row.
    if (label && value) {
      // Set on every fill, since the same row may be a heading one time and not the next. With a
      // row 300 wide and a value 80 wide, the label gets 300 - (80 + 10) = 210.
      label->rect.size.x = row->rect.size.x - (lines[i].value.empty() ? 0 : value->rect.size.x + kValueGap);
    }
  }
  // Lines beyond the last row are dropped from the display; the log entry is the only sign of it.
  if (lines.size() > rows->childCount()) engine().log.Write("ShowOdds: the panel has too few rows");
}

void BoxOddsPanel::CloseOdds() { SetShown(OddsPanel, false); }

}  // namespace zark
