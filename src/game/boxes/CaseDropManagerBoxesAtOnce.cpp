// CaseDropManager: many boxes of a kind opened at once, each exactly as a
// box tapped through to its close.

#include <utility>

#include "engine/Engine.h"
#include "engine/scene/WidgetAccess.h"
#include "game/boxes/CaseDropManager.h"
#include "game/startup/Controller.h"

namespace zark {

std::vector<std::vector<DroppedItemDB>> CaseDropManager::OpenAtOnce(BoxType kind, int count) {
  std::vector<std::vector<DroppedItemDB>> boxes;
  if (DropCasePanel && DropCasePanel->activeInHierarchy()) {
    engine().log.Write("OpenAtOnce: a reveal is under way");
    return boxes;
  }
  const bool wasSkipping = std::exchange(skipping_, true);
  for (int i = 0; i < count; ++i) {
    if (!OpenBoxOfKind(kind)) break;
    boxes.push_back(droppedItems);
    RevealRestAtOnce();
    SettleClose();
  }
  skipping_ = wasSkipping;
  if (boxes.empty()) return boxes;
  for (engine::SceneObject* background : Backgrounds) SetShown(background, false);
  SetShown(lastZarkerAnim, false);
  SetShown(CountItem ? CountItem->parent() : nullptr, false);
  SetShown(controller->videoBG, true);
  settledAtOnce_ = true;
  skipCards = true;  // the boxes' summary is their own: the next tap closes
  PlaySource(EndOfDrop);
  return boxes;
}

}  // namespace zark
