/*
 * Tidies the panels after a reward or a purchase: closes what was open, repaints the trophy road
 * card being left and plays the sounds. LeaveTrophyRoadCard reads the claimed mark from the
 * record, so a claim must be recorded before the call for its mark to appear.
 */
#include "engine/Engine.h"
#include "engine/scene/WidgetAccess.h"
#include "game/screens/PanelParts.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"

namespace zark {

void PanelsController::LeaveTrophyRoadCard(int stage) {
  using Card = parts::TrophyRoadCard;
  SetShown(WayPanel, false);
  // A negative stage means no card; it is tested before the cast, which would turn it into a huge
  // index.
  engine::SceneObject* card = stage >= 0 ? ChildOf(WayContent, static_cast<size_t>(stage)) : nullptr;
  SetImageColor(card, defaultMainColor);
  SetImageColor(engine::ChildAt(card, Card::secondColour), defaultSecondColor);
  SetImageColor(engine::ChildAt(card, Card::upperColour), defaultUpperColor);
  SetShown(stage >= 0 ? ChildOf(effectsWayContent, static_cast<size_t>(stage)) : nullptr, false);
  const auto& claimed = controller->record().receivedTrophyStage;
  SetShown(engine::ChildAt(card, Card::claimedMark),
           stage >= 0 && static_cast<size_t>(stage) < claimed.size() && claimed[static_cast<size_t>(stage)]);
}

void PanelsController::LeavePass() { SetShown(ZarkPass, false); }

void PanelsController::PlayClick() { engine().PlaySound(click); }

void PanelsController::PassBought() {
  SetShown(zarkPassBuyPan, false);
  engine().PlaySound(zarkPassBuy);
}

}  // namespace zark
