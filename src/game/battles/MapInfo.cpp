/*
 * Registers a map card's game-mode number with the binder.
 */
#include "game/battles/MapInfo.h"

#include "engine/component/Binder.h"

namespace zark {

void MapInfo::Bind(engine::Binder& binder) { binder.Field(ZARK_NAMED(idTypeMap)); }

}  // namespace zark
