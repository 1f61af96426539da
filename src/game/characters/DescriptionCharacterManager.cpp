#include "game/characters/DescriptionCharacterManager.h"

#include "engine/component/Binder.h"

namespace zark {

void DescriptionCharacterManager::Bind(engine::Binder&) {}

}  // namespace zark
