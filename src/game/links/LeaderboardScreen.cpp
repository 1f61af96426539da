/*
 * Fills and shows the leaderboard panel from the reports the games services hold. Bind declares
 * the children the code reaches by position, and SceneProblems checks the rows, whose number is up
 * to the scene. ShowLeaderboards then passes each board's column through FillColumn before the
 * panel appears, and CloseLeaderboards hides it again. The heading and best-score labels go
 * through the text callback, which falls back to the key itself when unset.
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
  // Turns the column-relative parts into panel-relative ones by joining the two paths: the best
  // score at {1} in the mega box column at {3} becomes {3, 1}. The role is prefixed likewise, so a
  // message tells which column it means.
  const auto column = [](const Part& at) {
    std::vector<Part> need;
    for (const Part& p : {LeaderboardColumn::heading, LeaderboardColumn::best, LeaderboardColumn::bestDate,
                          LeaderboardColumn::recent}) {
      std::vector<size_t> path = at.at;
      path.insert(path.end(), p.at.begin(), p.at.end());
      need.emplace_back(path, p.widgets, at.role + ": " + p.role);
    }
    return need;
  };
  std::vector<Part> need = column(LeaderboardPanel::trophies);
  for (auto& p : column(LeaderboardPanel::megaBoxes)) need.push_back(std::move(p));
  need.push_back(LeaderboardPanel::close);
  binder.Field("panel", panel, {Widget::None, need});
  binder.Handler("CloseLeaderboards", &LeaderboardScreen::CloseLeaderboards);
}

// Every row of a recent list holds a score and a date.
std::vector<std::string> LeaderboardScreen::SceneProblems() const {
  std::vector<std::string> problems;
  const engine::SceneObject* screen = panel.get();
  for (const engine::Part& at : {LeaderboardPanel::trophies, LeaderboardPanel::megaBoxes}) {
    const engine::SceneObject* recent = engine::ChildAt(engine::ChildAt(screen, at), LeaderboardColumn::recent);
    // Bind already lists the recent list among the needed parts, so its absence is not reported a
    // second time here.
    if (!recent) continue;
    if (recent->childCount() == 0) problems.push_back(recent->Path() + ": the recent list has no row");
    for (const auto& row : recent->children()) {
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
  // A time that cannot be converted gives an empty string, which leaves the date label blank.
  if (!localtime_r(&time, &local)) return {};
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

void LeaderboardScreen::ShowLeaderboards(const platform::GamesServices& services) {
  engine::SceneObject* screen = panel;
  FillColumn(engine::ChildAt(screen, LeaderboardPanel::trophies), leaderboardtexts::kTrophies,
             services.Reports(trophyBoard), services, trophyBoard);
  FillColumn(engine::ChildAt(screen, LeaderboardPanel::megaBoxes), leaderboardtexts::kMegaBoxes,
             services.Reports(megaBoxBoard), services, megaBoxBoard);
  // Shown last, once both columns hold the current reports.
  SetShown(screen, true);
}

void LeaderboardScreen::FillColumn(engine::SceneObject* column, const char* headingKey,
                                   const std::vector<platform::ScoreReport>& reports,
                                   const platform::GamesServices& services, const std::string& board) {
  SetText(engine::ChildAt(column, LeaderboardColumn::heading), Text(headingKey));
  // Empty when the board has no best score; the label then shows the "none" text and the date is
  // cleared.
  const auto best = services.Best(board);
  SetText(engine::ChildAt(column, LeaderboardColumn::best),
          best ? Text(leaderboardtexts::kBest) + " " + std::to_string(best->score) : Text(leaderboardtexts::kNone));
  SetText(engine::ChildAt(column, LeaderboardColumn::bestDate), best ? DateOf(best->unixSeconds) : "");
  engine::SceneObject* recent = engine::ChildAt(column, LeaderboardColumn::recent);
  if (!recent) return;
  // The rows in the scene set the limit: with 5 rows and 8 reports the oldest 3 are not shown, and
  // with 2 reports the last 3 rows are hidden.
  for (size_t i = 0; i < recent->childCount(); ++i) {
    engine::SceneObject* row = recent->GetChild(i);
    const bool used = i < reports.size();
    SetShown(row, used);
    if (!used) continue;
    // Reports are read from the back: of 8, row 0 takes reports[7] and row 1 takes reports[6]. The
    // check on `used` keeps the subtraction from wrapping below zero.
    const platform::ScoreReport& report = reports[reports.size() - 1 - i];  // newest first
    SetText(engine::ChildAt(row, LeaderboardRow::score), std::to_string(report.score));
    SetText(engine::ChildAt(row, LeaderboardRow::date), DateOf(report.unixSeconds));
  }
}

void LeaderboardScreen::CloseLeaderboards() { SetShown(panel, false); }

}  // namespace zark
