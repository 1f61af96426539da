#pragma once

#include "engine/scene/SceneObject.h"
#include "game/catalogue/Catalogue.h"
#include "game/state/DroppedItemDB.h"

namespace zark {

// Shows `card` (a summary card, parts::SummaryCard) and its view for the
// kind of `item`, filled with the item. A gem item has no view: the card is
// left as it is.
void FillSummaryCard(engine::SceneObject* card, const DroppedItemDB& item, const Catalogue& catalogue);

}  // namespace zark
