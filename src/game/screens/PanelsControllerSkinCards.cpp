/*
 * Builds the skin list for the character on the sheet, with a picture, name and price per skin and
 * a mark on the one worn. All cards are hidden first and then shown again one per skin, so those
 * left from a character with more skins stay out of sight. The sheet's rarity, index and id must
 * be set beforehand, as they pick the catalogue entry and the record.
 */
#include "engine/Engine.h"
#include "engine/scene/WidgetAccess.h"
#include "game/catalogue/Addressing.h"
#include "game/characters/DescriptionCharacterManager.h"
#include "game/screens/PanelParts.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"

namespace zark {

// One card per skin of the character on the sheet; cards are copied from
// the first and found again by name.
void PanelsController::BuildSkinCards() {
  if (!skinsScroll || skinsScroll->childCount() == 0 || !descriptionCharacterManager) return;
  const DescriptionCharacterManager& sheet = *descriptionCharacterManager;
  PlayerData& p = controller->record();
  const ZarkerInfo* entry = FindEntry(*controller, sheet.rarity, sheet.idInStructure);
  if (!entry || sheet.id < 0 || static_cast<size_t>(sheet.id) >= p.characterDB_.size()) {
    engine().log.Write("OpenSkins: the sheet shows no character");
    return;
  }
  const CharacterDB& record = p.characterDB_[static_cast<size_t>(sheet.id)];
  using Card = parts::SkinCard;
  ShowEveryChild(skinsScroll, false);
  for (size_t j = 0; j < entry->skins.size(); ++j) {
    std::string name = std::to_string(j);
    engine::SceneObject* card = nullptr;
    // The count grows with each copy: with one card in the scene and three skins, skin 0 finds it
    // and skins 1 and 2 are copied.
    if (skinsScroll->childCount() <= j) {
      card = &engine().scene.Instantiate(*skinsScroll->GetChild(0), *skinsScroll);
      card->name = name;
    } else {
      card = skinsScroll->FindChild(name);
    }
    if (!card) {
      engine().log.Write("OpenSkins: no skin card named " + name);
      continue;
    }
    const Skins& skin = entry->skins[j];
    card->SetActive(true);
    // Back to the look of a skin not owned, since the card may last have shown an owned or worn
    // one.
    SetShown(engine::ChildAt(card, Card::price), true);
    SetShown(engine::ChildAt(card, Card::currency), true);
    SetShown(engine::ChildAt(card, Card::worn), false);
    if (card->image) card->image->enabled = false;
    SetSprite(engine::ChildAt(card, Card::picture), skin.skinIco);
    SetText(engine::ChildAt(card, Card::name), skin.name);
    auto currency = static_cast<size_t>(skin.typeMoney_);
    if (currency < controller->coinsTypes.size())
      SetSprite(engine::ChildAt(card, Card::currency), controller->coinsTypes[currency]);
    SetText(engine::ChildAt(card, Card::price), std::to_string(skin.cost));
    // A missing flag counts as not owned, so the price stays. The worn mark is considered only for
    // owned skins.
    if (j < record.earnedSkin.size() && record.earnedSkin[j]) {
      SetShown(engine::ChildAt(card, Card::price), false);
      SetShown(engine::ChildAt(card, Card::currency), false);
      if (record.nowSkin == static_cast<int32_t>(j)) {
        SetShown(engine::ChildAt(card, Card::worn), true);
        if (card->image) card->image->enabled = true;
      }
    }
  }
}

}  // namespace zark
