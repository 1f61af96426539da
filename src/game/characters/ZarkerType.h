#pragma once

#include <cstdint>

#include "engine/component/Component.h"
#include "game/catalogue/Enumerations.h"

namespace zark {

class DescriptionCharacterManager;

// Carried by every card of the characters list: which catalogue entry the
// card stands for. Its press opens that character's sheet.
class ZarkerType : public engine::Component {
 public:
  // Set by the list when it makes the card.
  rarity zarkerRarity = rarity::Common;  // the card's catalogue group
  int32_t idInStructure = 0;             // the card's position in that group
  DescriptionCharacterManager* descriptionCharacterManager = nullptr;

  void Bind(engine::Binder& binder) override;

  // The card's button: the sheet shows this card's character.
  void ShowDescription();
};

}  // namespace zark
