#include "game/characters/DescriptionCharacterManager.h"

#include "engine/component/Binder.h"
#include "engine/scene/WidgetAccess.h"

namespace zark {

void DescriptionCharacterManager::Bind(engine::Binder& binder) {
  binder.Handler("ShowDescriptionCharacter", &DescriptionCharacterManager::ShowDescriptionCharacter);
}

// For now the sheet only remembers whose card was pressed.
void DescriptionCharacterManager::ShowDescriptionCharacter(engine::SceneObject* card) { id = engine::IndexFromName(card).value_or(-1); }

}  // namespace zark
