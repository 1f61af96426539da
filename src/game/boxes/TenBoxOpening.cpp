/*
 * Sells ten boxes of one kind in a single purchase and drives the screens that show what they
 * gave. OpenTen checks the gems, asks for the spend and has the CaseDropManager open the boxes;
 * the result is kept in opened_ and kind_, from which ShowTen draws the combined summary and
 * ShowBox a single box. BackToAll returns from one box to the ten, and Leave closes both views and
 * hands control back through NextDrop.
 */
#include "game/boxes/TenBoxOpening.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/scene/WidgetAccess.h"
#include "game/boxes/BoxLedger.h"
#include "game/boxes/BoxRules.h"
#include "game/boxes/CaseDropManager.h"
#include "game/boxes/CombinedSummary.h"
#include "game/boxes/SummaryCardFill.h"
#include "game/boxes/TenBoxParts.h"
#include "game/localisation/TextKeys.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"

namespace zark {

namespace {

constexpr int kNotEnoughGems = 2;
// Position in the controller's phrases of the word ShowBox puts between a box's number and the
// total.
constexpr size_t kOfPhrase = 0;
// Indexed by the value of BoxType, so the order has to stay small, big, mega.
constexpr ScreenText kTitles[] = {ScreenText::TenTitleSmall, ScreenText::TenTitleBig, ScreenText::TenTitleMega};

// The price is widened before the multiplication, so the product is worked out in 64 bits.
int64_t PriceOfTen(BoxType kind) { return int64_t{RulesOf(kind).gemPrice} * TenBoxOpening::kBoxes; }

}  // namespace

void TenBoxOpening::Bind(engine::Binder& b) {
  using engine::Widget;
  using parts::OpenTenButton;
  using parts::TenBoxEntry;
  const engine::Need button{Widget::Button, {OpenTenButton::label, OpenTenButton::gem}};
  b.Field(ZARK_NAMED(controller), engine::Bound);
  b.Field(ZARK_NAMED(playerDataList), engine::Bound);
  b.Field(ZARK_NAMED(panelsController), engine::Bound);
  b.Field(ZARK_NAMED(caseDropManager), engine::Bound);
  b.Field(ZARK_NAMED(smallOpenTen), button);
  b.Field(ZARK_NAMED(bigOpenTen), button);
  b.Field(ZARK_NAMED(megaOpenTen), button);
  b.Field(ZARK_NAMED(bigPrice), Widget::Text);
  b.Field(ZARK_NAMED(megaPrice), Widget::Text);
  b.Field(ZARK_NAMED(TenSummary), Widget::Button);
  b.Field(ZARK_NAMED(Title), Widget::Text);
  b.Field(ZARK_NAMED(Hint), Widget::Text);
  b.Field(ZARK_NAMED(Items), engine::Bound);
  // TenBoxEntry::button has an empty path: it stands for the entry itself, while picture and
  // number are its children 0 and 1.
  b.Field(ZARK_NAMED(Boxes), {Widget::None, {}, {TenBoxEntry::button, TenBoxEntry::picture, TenBoxEntry::number}});
  b.Field(ZARK_NAMED(BoxView), Widget::Button);
  b.Field(ZARK_NAMED(BoxTitle), Widget::Text);
  b.Field(ZARK_NAMED(BoxHint), Widget::Text);
  b.Field(ZARK_NAMED(BoxCards), engine::Bound);
  b.Field(ZARK_NAMED(boxPictures));
  b.Handler(ZARK_NAMED_METHOD(OpenTen));
  b.Handler(ZARK_NAMED_METHOD(ShowBox));
  b.Handler(ZARK_NAMED_METHOD(BackToAll));
  b.Handler(ZARK_NAMED_METHOD(Leave));
}

void TenBoxOpening::Awake() {
  // The pairs hold pointers to the label lists, so the lists are not copied. The labels get the
  // price of one box, not of ten.
  for (const auto& [labels, kind] : {std::pair{&bigPrice, BoxType::BigBox}, std::pair{&megaPrice, BoxType::MegaBox}}) {
    for (engine::SceneObject* label : *labels) SetText(label, std::to_string(RulesOf(kind).gemPrice));
  }
}

std::vector<std::string> TenBoxOpening::SceneProblems() const {
  std::vector<std::string> problems;
  const std::string where = gameObject->Path() + ": TenBoxOpening.";
  // An unset Boxes is passed over here, as ShowTen also does without it.
  if (Boxes && Boxes->childCount() != static_cast<size_t>(kBoxes)) {
    problems.push_back(where + "Boxes has " + std::to_string(Boxes->childCount()) + " entries, needs one per box (" +
                       std::to_string(kBoxes) + ")");
  }
  if (boxPictures.size() != kBoxRules.size()) {
    problems.push_back(where + "boxPictures has " + std::to_string(boxPictures.size()) +
                       " pictures, needs one per box kind (" + std::to_string(kBoxRules.size()) + ")");
  }
  return problems;
}

// ShowButtons turns a position in this array into a BoxType, so the order must match that enum's
// values.
std::array<std::vector<engine::ObjectRef>*, 3> TenBoxOpening::ButtonsByKind() {
  return {&smallOpenTen, &bigOpenTen, &megaOpenTen};
}

bool TenBoxOpening::CanPayForTen(BoxType kind) const {
  // Gems equal to the price are enough.
  return playerDataList->playerData.at(0).gems >= PriceOfTen(kind);
}

void TenBoxOpening::ShowButtons() {
  const auto buttons = ButtonsByKind();
  for (size_t k = 0; k < buttons.size(); ++k) {
    const auto kind = static_cast<BoxType>(k);
    const bool canPay = CanPayForTen(kind);
    // The label is built once per kind and shared by its buttons. When the gems fall short it is
    // the OpenTenNeed text, a space and the price of all ten.
    const std::string label =
        canPay ? controller->Text(KeyOf(ScreenText::OpenTen))
               : controller->Text(KeyOf(ScreenText::OpenTenNeed)) + " " + std::to_string(PriceOfTen(kind));
    for (engine::SceneObject* button : *buttons[k]) {
      if (!button) continue;
      if (button->button) button->button->interactable = canPay;
      SetText(engine::ChildAt(button, parts::OpenTenButton::label), label);
      SetShown(engine::ChildAt(button, parts::OpenTenButton::gem), !canPay);
    }
  }
}

// Works as its own retry: the callback given to MaySpendGems calls OpenTen again with the same
// name, so the kind and the gems are checked afresh when it runs. The name is captured by value
// because the reference may be gone by then.
void TenBoxOpening::OpenTen(const std::string& name) {
  const std::optional<BoxType> kind = BoxKindFromName(name);
  if (!kind) {
    engine().log.Write("OpenTen: no box kind \"" + name + "\"");
    return;
  }
  // A button pressed as the gems ran short: nothing is bought.
  if (!CanPayForTen(*kind)) {
    if (panelsController) panelsController->ShowNotification(kNotEnoughGems);
    return;
  }
  // Asked once for all ten: the boxes opened inside the agreed retry go unasked.
  if (!MaySpendGems(controller->confirmGemSpend, static_cast<int32_t>(PriceOfTen(*kind)), BoxPurchase(*kind, kBoxes),
                    [this, name] { OpenTen(name); })) {
    return;
  }
  std::vector<std::vector<DroppedItemDB>> opened = caseDropManager->OpenAtOnce(*kind, kBoxes);
  // No boxes came back: kind_, opened_ and the screen keep what they had.
  if (opened.empty()) return;
  kind_ = *kind;
  opened_ = std::move(opened);
  ShowTen();
}

void TenBoxOpening::ShowTen() {
  // One box's view lies over the ten, so a view left from before must go first or it would cover
  // the new summary.
  SetShown(BoxView, false);
  SetShown(TenSummary, true);
  SetText(Title, controller->Text(KeyOf(kTitles[static_cast<size_t>(kind_)])));
  SetText(Hint, controller->Text(KeyOf(ScreenText::TenHint)));
  FillCards(Items, CombinedBestFirst(opened_));
  // The combined cards are filled before this test, so they appear even where the scene has no
  // Boxes.
  if (!Boxes) return;
  const auto kind = static_cast<size_t>(kind_);
  for (size_t i = 0; i < Boxes->childCount(); ++i) {
    engine::SceneObject* entry = Boxes->GetChild(i);
    // Entries beyond the boxes opened are hidden. The number shown counts from 1, while the
    // entry's name, which ShowBox reads, counts from 0.
    SetShown(entry, i < opened_.size());
    if (kind < boxPictures.size()) SetSprite(engine::ChildAt(entry, parts::TenBoxEntry::picture), boxPictures[kind]);
    SetText(engine::ChildAt(entry, parts::TenBoxEntry::number), std::to_string(i + 1));
  }
}

void TenBoxOpening::ShowBox(engine::SceneObject* box) {
  const std::optional<int> index = engine::IndexFromName(box);
  // Before the first purchase opened_ is empty, so the size test refuses whatever index the name
  // gives.
  if (!index || *index < 0 || static_cast<size_t>(*index) >= opened_.size()) {
    engine().log.Write("ShowBox: no box " + (box ? box->name : std::string("(none)")) + " among those opened");
    return;
  }
  // Without the phrase the title is still written, with nothing between the numbers. For index 2
  // of ten boxes it reads as the TenBox text, then 3, the phrase and 10.
  const std::string of = kOfPhrase < controller->phrases.size() ? controller->phrases[kOfPhrase] : "";
  SetText(BoxTitle, controller->Text(KeyOf(ScreenText::TenBox)) + " " + std::to_string(*index + 1) + " " + of + " " +
                        std::to_string(opened_.size()));
  SetText(BoxHint, controller->Text(KeyOf(ScreenText::TenBoxHint)));
  FillCards(BoxCards, opened_[static_cast<size_t>(*index)]);
  SetShown(BoxView, true);
  // Its own hint says where a tap goes from here.
  SetShown(caseDropManager->TapPrompt, false);
}

// Undoes the two switches ShowBox made. TenSummary stayed shown underneath, so nothing has to be
// filled again.
void TenBoxOpening::BackToAll() {
  SetShown(BoxView, false);
  SetShown(caseDropManager->TapPrompt, true);
}

void TenBoxOpening::Leave() {
  SetShown(BoxView, false);
  SetShown(TenSummary, false);
  caseDropManager->NextDrop();
}

void TenBoxOpening::FillCards(engine::SceneObject* row, const std::vector<DroppedItemDB>& items) {
  // The box panel's first card is the model for new cards; without it, or without a row, nothing
  // is drawn.
  const engine::SceneObject* original = caseDropManager->cards.empty() ? nullptr : caseDropManager->cards[0].get();
  if (!row || !original) return;
  for (size_t i = 0; i < items.size(); ++i) {
    const std::string name = std::to_string(i);
    // Cards are looked up by index name and reused, so a row grows only when a list is longer than
    // those before it.
    engine::SceneObject* card = row->FindChild(name);
    if (!card) {
      card = &engine().scene.Instantiate(*original, *row);
      card->name = name;
    }
    // A reused card may still show another kind of item, so the card and its children are hidden
    // before filling. FillSummaryCard then shows the card and one view; for a gem item it shows
    // nothing and the card stays hidden.
    SetShown(card, false);
    ShowEveryChild(card, false);
    FillSummaryCard(card, items[i], *controller);
  }
  // Hides by child position, so it counts on the cards standing in the row in the order of their
  // names. With 12 cards and 8 items, positions 8 to 11 are hidden.
  for (size_t i = items.size(); i < row->childCount(); ++i) SetShown(row->GetChild(i), false);
}

}  // namespace zark
