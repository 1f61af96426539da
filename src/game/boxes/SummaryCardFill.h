#pragma once

#include "engine/scene/SceneObject.h"
#include "game/state/DroppedItemDB.h"

namespace zark {

class Controller;

// Shows `card` (a summary card, parts::SummaryCard) and its view for the
// kind of `item`, filled with the item. A gem item has no view: the card is
// left as it is. A character's card says it is new.
void FillSummaryCard(engine::SceneObject* card, const DroppedItemDB& item, Controller& controller);

}  // namespace zark
