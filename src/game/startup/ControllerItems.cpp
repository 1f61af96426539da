#include <algorithm>
#include <optional>

#include "engine/Engine.h"
#include "engine/scene/WidgetAccess.h"
#include "game/catalogue/Addressing.h"
#include "game/characters/DescriptionCharacterManager.h"
#include "game/startup/Controller.h"
#include "game/startup/ItemChooserParts.h"
#include "game/state/PlayerDataList.h"

namespace zark {

namespace {

using parts::ItemCell;
using parts::ItemChooser;
using parts::SheetSlot;

// Cell sizes: the pressed or carried one, the others as filled, and every
// other cell once one is pressed.
constexpr float kChosenScale = 1.0f;
constexpr float kGadgetAsideScale = 0.8f;
constexpr float kStarPowerAsideScale = 0.85f;
constexpr float kPressedAsideScale = 0.85f;

struct Item {
  const Picture* icon;
  const std::string* name;
  const std::string* description;
};

// The gadgets or the star powers of the character on the sheet, with the
// record fields and screen parts that go with them.
struct Kind {
  std::vector<Item> items;
  const std::vector<bool>* earned;
  int32_t* carried;
  const Picture* locked;
  const engine::Part* heading;
  const engine::Part* slot;
  int slotLevel;     // below it no box gives such an item, and the slot shows its lock
  float asideScale;  // a filled cell whose item is not carried

  size_t cells() const { return std::min(items.size(), ItemChooser::kCells); }
  bool Earned(size_t i) const { return i < earned->size() && (*earned)[i]; }
  const Item* Carried() const {
    return *carried >= 0 && static_cast<size_t>(*carried) < items.size() ? &items[static_cast<size_t>(*carried)]
                                                                         : nullptr;
  }
};

// The equipment kinds have no items: they have no Kind.
std::optional<Kind> KindOf(const std::string& kind, CharacterDB& record, const ZarkerInfo& entry,
                           const DescriptionCharacterManager& sheet) {
  if (kind == "Gadget") {
    Kind k{{},
           &record.earnedGadget,
           &record.nowGadget,
           &sheet.lockedGadget,
           &ItemChooser::gadgetsHeading,
           &ItemChooser::gadgetSlot,
           kGadgetDropLevel,
           kGadgetAsideScale};
    for (const Gadgets& g : entry.gadgets) k.items.push_back({&g.icoGadget, &g.nameGadget, &g.descriptionGadget});
    return k;
  }
  if (kind == "SP") {
    Kind k{{},
           &record.earnedSP,
           &record.nowSP,
           &sheet.lockedSP,
           &ItemChooser::starPowersHeading,
           &ItemChooser::starPowerSlot,
           kStarPowerDropLevel,
           kStarPowerAsideScale};
    for (const StarPower& s : entry.starPower)
      k.items.push_back({&s.icoStarPower, &s.nameStarPower, &s.descriptionStarPower});
    return k;
  }
  return std::nullopt;
}

// The slot of a kind on show holds its carried item, without the lock mark.
void ShowCarriedInSlot(engine::SceneObject* slot, const Kind& k) {
  const Item* carried = k.Carried();
  if (!carried) return;
  SetShown(ChildAt(slot, SheetSlot::lock), false);
  SetSprite(slot, *carried->icon);
}

void SetHighlight(engine::SceneObject* cell, bool on) {
  if (cell && cell->image) cell->image->enabled = on;
}
void SetScale(engine::SceneObject* cell, float scale) {
  if (cell) cell->rect.scale = {scale, scale};
}

}  // namespace

std::optional<Controller::OnSheet> Controller::CharacterOnSheet(const char* caller) {
  const DescriptionCharacterManager* sheet = descriptionCharacterManager;
  const ZarkerInfo* entry = sheet ? FindEntry(*this, sheet->rarity, sheet->idInStructure) : nullptr;
  auto& records = record().characterDB_;
  if (!entry || sheet->id < 0 || static_cast<size_t>(sheet->id) >= records.size()) {
    engine().log.Write(std::string(caller) + ": the sheet shows no character");
    return std::nullopt;
  }
  return OnSheet{&records[static_cast<size_t>(sheet->id)], entry, sheet};
}

void Controller::ChangeItem(const std::string& kind) {
  auto shown = CharacterOnSheet("ChangeItem");
  if (!shown) return;
  const CharacterDB& r = *shown->record;
  nowChangeType = kind;
  SetShown(ChildAt(ItemsContent, ItemChooser::gadgetsHeading), false);
  SetShown(ChildAt(ItemsContent, ItemChooser::starPowersHeading), false);
  SetShown(ItemsPanel, true);
  if (r.nowSkin >= 0 && static_cast<size_t>(r.nowSkin) < shown->entry->skins.size()) {
    SetSprite(ChildAt(ItemsContent, ItemChooser::picture), shown->entry->skins[static_cast<size_t>(r.nowSkin)].skinIco);
  }
  // Both slots start locked; the tab on show puts its carried item in its own.
  for (const char* each : {"Gadget", "SP"}) {
    Kind k = *KindOf(each, *shown->record, *shown->entry, *shown->sheet);
    engine::SceneObject* slot = ChildAt(ItemsContent, *k.slot);
    SetShown(ChildAt(slot, SheetSlot::lock), r.nowStrength < k.slotLevel);
    SetSprite(slot, *k.locked);
    auto earned = std::count(k.earned->begin(), k.earned->end(), true);
    SetText(ChildAt(slot, SheetSlot::count), std::to_string(earned) + "/" + std::to_string(k.items.size()));
  }
  ChangeTypeOfItem(kind);
  ShowDescriptionOFItem(nowChangeType);
  engine().PlaySound(click);
}

void Controller::ChangeTypeOfItem(const std::string& kind) {
  auto shown = CharacterOnSheet("ChangeTypeOfItem");
  if (!shown) return;
  nowChangeType = kind;
  std::optional<Kind> k = KindOf(kind, *shown->record, *shown->entry, *shown->sheet);
  for (size_t i = 0; i < ItemChooser::kCells; ++i) {
    SetShown(ChildAt(ItemsContent, ItemChooser::Cell(i)), k && i < k->cells());
  }
  ShowAllInfoAboutItem(kind);
  // A tab opens on the carried item, or on the first when none is carried;
  // looking carries nothing, only a press on a cell does.
  if (k && k->cells() > 0) {
    const bool carriedOnShow = k->Carried() && static_cast<size_t>(*k->carried) < k->cells();
    nowIDGadgetOrSp = carriedOnShow ? *k->carried : 0;
    engine::SceneObject* cell = ChildAt(ItemsContent, ItemChooser::Cell(static_cast<size_t>(nowIDGadgetOrSp)));
    SetScale(cell, kChosenScale);
    SetHighlight(cell, true);
  }
  ShowDescriptionOFItem(nowChangeType);
  engine().PlaySound(click);
}

void Controller::ShowAllInfoAboutItem(const std::string& kind) {
  auto shown = CharacterOnSheet("ShowAllInfoAboutItem");
  if (!shown) return;
  std::optional<Kind> k = KindOf(kind, *shown->record, *shown->entry, *shown->sheet);
  if (!k) return;
  SetShown(ChildAt(ItemsContent, ItemChooser::gadgetsHeading), false);
  SetShown(ChildAt(ItemsContent, ItemChooser::starPowersHeading), false);
  SetShown(ChildAt(ItemsContent, *k->heading), true);
  for (size_t i = 0; i < k->cells(); ++i) {
    engine::SceneObject* cell = ChildAt(ItemsContent, ItemChooser::Cell(i));
    SetSprite(cell, *k->locked);
    engine::SceneObject* picture = ChildAt(cell, ItemCell::picture);
    const Item& item = k->items[i];
    if (k->Earned(i)) {
      SetSprite(picture, *item.icon);
      SetShown(ChildAt(cell, ItemCell::lockOverlay), false);
    } else {
      SetSprite(picture, *k->locked);
      SetShown(ChildAt(cell, ItemCell::lockOverlay), true);
      SetSprite(ChildAt(cell, ItemCell::lockedPicture), *item.icon);
    }
    bool carried = static_cast<int32_t>(i) == *k->carried;
    // The mark is on the carried item only, whichever character was shown before.
    SetShown(ChildAt(cell, ItemCell::carried), carried);
    SetHighlight(cell, carried);
    SetScale(cell, carried ? kChosenScale : k->asideScale);
  }
  ShowCarriedInSlot(ChildAt(ItemsContent, *k->slot), *k);
}

void Controller::ChangeGadgetOrSpOrEquipment(engine::SceneObject* cell) {
  std::optional<int> index = engine::IndexFromName(cell);
  bool isCell = index && *index >= 0 && static_cast<size_t>(*index) < ItemChooser::kCells &&
                cell == ChildAt(ItemsContent, ItemChooser::Cell(static_cast<size_t>(*index)));
  if (!isCell) {
    engine().log.Write("ChangeGadgetOrSpOrEquipment: \"" + (cell ? cell->name : std::string("(none)")) +
                       "\" is not an item cell");
    return;
  }
  auto shown = CharacterOnSheet("ChangeGadgetOrSpOrEquipment");
  if (!shown) return;
  std::optional<Kind> k = KindOf(nowChangeType, *shown->record, *shown->entry, *shown->sheet);
  const auto i = static_cast<size_t>(*index);
  if (k && i >= k->items.size()) {
    engine().log.Write("ChangeGadgetOrSpOrEquipment: the character has no item " + std::to_string(i));
    return;
  }
  nowIDGadgetOrSp = *index;
  if (k) {
    for (size_t j = 0; j < k->cells(); ++j) {
      engine::SceneObject* other = ChildAt(ItemsContent, ItemChooser::Cell(j));
      SetScale(other, kPressedAsideScale);
      SetHighlight(other, false);
    }
    // An item not earned is shown, not carried. The one carried now takes
    // the mark and the slot at once, not at the next opening.
    if (k->Earned(i)) {
      *k->carried = *index;
      for (size_t j = 0; j < k->cells(); ++j) {
        SetShown(ChildAt(ChildAt(ItemsContent, ItemChooser::Cell(j)), ItemCell::carried), j == i);
      }
      ShowCarriedInSlot(ChildAt(ItemsContent, *k->slot), *k);
    }
  }
  SetScale(cell, kChosenScale);
  SetHighlight(cell, true);
  ShowDescriptionOFItem(nowChangeType);
  engine().PlaySound(click);
  // The head-up display shows the selected character's gadget and star power.
  shown->sheet->showPlayer();
}

void Controller::ShowDescriptionOFItem(const std::string& kind) {
  auto shown = CharacterOnSheet("ShowDescriptionOFItem");
  if (!shown) return;
  std::optional<Kind> k = KindOf(kind, *shown->record, *shown->entry, *shown->sheet);
  if (!k) return;
  if (nowIDGadgetOrSp < 0 || static_cast<size_t>(nowIDGadgetOrSp) >= k->items.size()) {
    engine().log.Write("ShowDescriptionOFItem: the character has no item " + std::to_string(nowIDGadgetOrSp));
    return;
  }
  const Item& item = k->items[static_cast<size_t>(nowIDGadgetOrSp)];
  SetText(ChildAt(ItemsContent, ItemChooser::name), *item.name);
  SetText(ChildAt(ItemsContent, ItemChooser::description), *item.description);
}

}  // namespace zark
