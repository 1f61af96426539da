/*
 * Fills and shows the leaderboard panel from the reports kept by the games services.
 * ShowLeaderboards fetches the scores of both boards and passes them to FillColumn, which writes
 * into labels and rows that already exist in the scene. Those are reached by child position, so
 * Bind declares the fixed parts and SceneProblems checks the score rows, whose number is up to the
 * scene.
 */
#include "game/links/LeaderboardScreen.h"

#include <ctime>

#include "engine/component/Binder.h"
#include "engine/scene/WidgetAccess.h"
#include "game/links/LeaderboardParts.h"
#include "game/links/LeaderboardTexts.h"

namespace zark {

using parts::LeaderboardColumn;
using parts::LeaderboardPanel;
using parts::LeaderboardRow;

void LeaderboardScreen::Bind(engine::Binder& binder) {
  using engine::Part;
  using engine::Widget;
  // Turns a column's parts, whose positions are relative to the column, into parts relative to the
  // panel.
  const auto column = [](const Part& at) {
    std::vector<Part> need;
    for (const Part& p : {LeaderboardColumn::heading, LeaderboardColumn::best, LeaderboardColumn::bestDate,
                          LeaderboardColumn::scores}) {
      // The column's own path comes first: the column at {2} and its best score at {1} give {2,
      // 1}.
      std::vector<size_t> path = at.at;
      path.insert(path.end(), p.at.begin(), p.at.end());
      need.emplace_back(path, p.widgets, at.role + ": " + p.role);
    }
    return need;
  };
  std::vector<Part> need = column(LeaderboardPanel::trophies);
  for (auto& p : column(LeaderboardPanel::megaBoxes)) need.push_back(std::move(p));
  need.push_back(LeaderboardPanel::close);
  binder.Field(ZARK_NAMED(panel), {Widget::None, need});
  binder.Handler(ZARK_NAMED_METHOD(CloseLeaderboards));
}

// Every row of a score list holds a score and a date.
std::vector<std::string> LeaderboardScreen::SceneProblems() const {
  std::vector<std::string> problems;
  const engine::SceneObject* screen = panel.get();
  for (const engine::Part& at : {LeaderboardPanel::trophies, LeaderboardPanel::megaBoxes}) {
    // A list that can't be reached is passed over here, since Bind already names it as a needed
    // part.
    const engine::SceneObject* list = engine::ChildAt(engine::ChildAt(screen, at), LeaderboardColumn::scores);
    if (!list) continue;
    if (list->childCount() == 0) problems.push_back(list->Path() + ": the score list has no row");
    for (const auto& row : list->children()) {
      for (const engine::Part& p : {LeaderboardRow::score, LeaderboardRow::date}) {
        const engine::SceneObject* label = engine::ChildAt(row.get(), p);
        if (!label || !label->text) problems.push_back(row->Path() + ": has no " + p.role + " label");
      }
    }
  }
  return problems;
}

std::string LeaderboardScreen::DateOf(int64_t unixSeconds) {
  const auto time = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  // localtime_r gives null for a time whose year it can't represent; the date is then left empty.
  if (!localtime_r(&time, &local)) return {};
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

void LeaderboardScreen::ShowLeaderboards(const platform::GamesServices& services) {
  engine::SceneObject* screen = panel;
  FillColumn(engine::ChildAt(screen, LeaderboardPanel::trophies), leaderboardtexts::kTrophies,
             services.Reports(trophyBoard));
  FillColumn(engine::ChildAt(screen, LeaderboardPanel::megaBoxes), leaderboardtexts::kMegaBoxes,
             services.Reports(megaBoxBoard));
  // The panel is shown only after both columns are filled, so it doesn't open on the previous
  // scores.
  SetShown(screen, true);
}

// `scores` best first.
void LeaderboardScreen::FillColumn(engine::SceneObject* column, const char* headingKey,
                                   const std::vector<platform::ScoreReport>& scores) {
  SetText(engine::ChildAt(column, LeaderboardColumn::heading), Text(headingKey));
  // front() is the best score because the list comes best first, and it may only be read when the
  // list isn't empty.
  const bool any = !scores.empty();
  SetText(
      engine::ChildAt(column, LeaderboardColumn::best),
      any ? Text(leaderboardtexts::kBest) + " " + std::to_string(scores.front().score) : Text(leaderboardtexts::kNone));
  SetText(engine::ChildAt(column, LeaderboardColumn::bestDate), any ? DateOf(scores.front().unixSeconds) : "");
  engine::SceneObject* list = engine::ChildAt(column, LeaderboardColumn::scores);
  if (!list) return;
  // The scene's rows set the limit: with five rows, three scores fill the first three and hide the
  // other two, while of eight scores the last three are not shown. Hiding matters on a second
  // opening, when a row may still hold an older score.
  for (size_t i = 0; i < list->childCount(); ++i) {
    engine::SceneObject* row = list->GetChild(i);
    const bool used = i < scores.size();
    SetShown(row, used);
    if (!used) continue;
    SetText(engine::ChildAt(row, LeaderboardRow::score), std::to_string(scores[i].score));
    SetText(engine::ChildAt(row, LeaderboardRow::date), DateOf(scores[i].unixSeconds));
  }
}

void LeaderboardScreen::CloseLeaderboards() { SetShown(panel, false); }

}  // namespace zark
