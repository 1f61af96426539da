#include "app/WindowKeys.h"

#include "game/boxes/CaseDropManager.h"

namespace zark::app {

namespace {

bool Calls(const engine::SceneObject& button, bool (*accept)(const engine::ButtonCall&)) {
  if (!button.button) return false;
  for (const auto& call : button.button->calls) {
    if (accept(call)) return true;
  }
  return false;
}

bool LeavesAPanel(const engine::ButtonCall& call) {
  if (call.component == "BoxOddsPanel") return call.method == "CloseOdds";
  if (call.component == "TenBoxOpening") return call.method == "BackToAll";
  if (call.component == "StatisticsPanel") return call.method == "CloseStatistics";
  if (call.component == "LeaderboardScreen") return call.method == "CloseLeaderboards";
  return call.component == "PanelsController" && call.method == "ChangePanel" &&
         (call.arg.find("Close") != std::string::npos || call.arg.find("Back") != std::string::npos);
}

// The next item, or the summary after it; over ten boxes' summary, one
// box's own goes back to all ten, as a tap on it does.
bool MovesTheRevealOn(const engine::ButtonCall& call) {
  if (call.component == "TenBoxOpening") return call.method == "BackToAll";
  return call.component == "CaseDropManager" && call.method == "NextDrop";
}

}  // namespace

engine::sdl::KeyBindings GameKeyBindings() {
  return {[](const engine::SceneObject& o) { return Calls(o, LeavesAPanel); },
          [](const engine::SceneObject& o) { return Calls(o, MovesTheRevealOn); },
          [](engine::Scene& scene) {
            auto* boxes = scene.Get<CaseDropManager>();
            return boxes && boxes->SkipToSummary();
          }};
}

}  // namespace zark::app
