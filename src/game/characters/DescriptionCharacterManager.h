#pragma once

#include <cstdint>

#include "engine/component/Component.h"

namespace zark {

// The character sheet. It remembers which character it shows, addressed
// three ways at once; the skin chooser and the item chooser read that.
// All three start at -1 (no character shown yet).
class DescriptionCharacterManager : public engine::Component {
 public:
  int32_t rarity = -1;         // catalogue group
  int32_t idInStructure = -1;  // position in the group
  int32_t id = -1;             // position of the record in characterDB_

  void Bind(engine::Binder& binder) override;

  // A card of the characters list was pressed: the sheet shows its character.
  void ShowDescriptionCharacter(engine::SceneObject* card);
};

}  // namespace zark
