#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/component/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/boxes/DropRollState.h"
#include "game/catalogue/CatalogueRecords.h"

namespace zark {

class CaseDropManager;
class Controller;
class PanelsController;
class PlayerDataList;

// "Open 10": ten boxes of a kind bought at once from the main screen or the
// shop, each opened exactly as a single box tapped through would be, and
// shown together on the box panel, best first, with each box's own summary
// a tap away. The buttons are pressable only while the player can pay for
// all ten, and otherwise say what ten cost.
class TenBoxOpening : public engine::Component {
 public:
  static constexpr int kBoxes = 10;

  Controller* controller = nullptr;
  PlayerDataList* playerDataList = nullptr;
  PanelsController* panelsController = nullptr;
  CaseDropManager* caseDropManager = nullptr;

  // The "Open 10" buttons of each box kind (parts::OpenTenButton).
  std::vector<engine::ObjectRef> smallOpenTen;
  std::vector<engine::ObjectRef> bigOpenTen;
  std::vector<engine::ObjectRef> megaOpenTen;
  // The price of one box on each card, written from the box rules.
  std::vector<engine::ObjectRef> bigPrice;
  std::vector<engine::ObjectRef> megaPrice;

  // Over the box panel; a tap on it leaves it and closes the panel.
  engine::ObjectRef TenSummary;
  engine::ObjectRef Title;
  engine::ObjectRef Hint;
  // Where the cards of everything the boxes gave are made, best first, as
  // copies of the box panel's first summary card.
  engine::ObjectRef Items;
  engine::ObjectRef Boxes;  // one entry per box (parts::TenBoxEntry)
  // One box's own summary, over the ten; a tap on it goes back.
  engine::ObjectRef BoxView;
  engine::ObjectRef BoxTitle;
  engine::ObjectRef BoxHint;
  engine::ObjectRef BoxCards;        // cards made as for Items, in the box's order
  std::vector<Picture> boxPictures;  // by box kind

  void Bind(engine::Binder& binder) override;
  // Writes the big and mega boxes' prices.
  void Awake() override;
  std::vector<std::string> SceneProblems() const override;

  // "small", "big" or "mega".
  void OpenTen(const std::string& kind);
  // `box` is an entry of Boxes, named by its index.
  void ShowBox(engine::SceneObject* box);
  void BackToAll();
  // Off the ten and out of the box panel: the boxes that follow are
  // revealed on a panel without them.
  void Leave();
  // Whether the player can pay for ten boxes of `kind`.
  bool CanPayForTen(BoxType kind) const;
  // The buttons as the gems now allow.
  void ShowButtons();

 private:
  std::array<std::vector<engine::ObjectRef>*, 3> ButtonsByKind();
  void ShowTen();
  // Cards for `items` under `row`, made as needed and named by index; the
  // row's other cards are hidden.
  void FillCards(engine::SceneObject* row, const std::vector<DroppedItemDB>& items);

  BoxType kind_ = BoxType::SmallBox;
  std::vector<std::vector<DroppedItemDB>> opened_;
};

}  // namespace zark
