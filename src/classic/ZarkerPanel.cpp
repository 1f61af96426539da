/*
 * Fills the character panel from a collection card. OpenPanel reads the card's Identificator,
 * looks the character up through Zarkers and copies its texts, picture, group colour and role into
 * the bound widgets. BindingProblems only reports wiring faults as text and changes nothing.
 */
#include "classic/ZarkerPanel.h"

#include "classic/Identificator.h"
#include "classic/Zarkers.h"
#include "engine/Engine.h"
#include "engine/scene/WidgetAccess.h"

namespace zark::classic {

// Ordered by group number, 0 to 6, to match Zarkers::Group. OpenPanel indexes this array without a
// check of its own, so a group added there needs a label here.
const char* const ZarkerPanel::kGroupLabels[] = {
    "НАГРАДА ПУТИ К СЛАВЕ", "РЕДКИЙ", "СВЕРХРЕДКИЙ", "ЭПИЧЕСКИЙ", "МИФИЧЕСКИЙ", "ЛЕГЕНДАРНЫЙ", "ХРОМАТИЧЕСКИЙ",
};

void ZarkerPanel::Bind(engine::Binder& binder) {
  binder.Field(ZARK_NAMED(RarePanelColor));
  binder.Field(ZARK_NAMED(ChromaticPanelBG));
  binder.Field(ZARK_NAMED(OtherPanelBG));
  binder.Field(ZARK_NAMED(NameCharacter));
  binder.Field(ZARK_NAMED(TypeCharacter));
  binder.Field(ZARK_NAMED(RareCharacter));
  binder.Field(ZARK_NAMED(DescriptionCharacter));
  binder.Field(ZARK_NAMED(Rank));
  binder.Field(ZARK_NAMED(SpriteCharacter));
  binder.Field(ZARK_NAMED(RarePanel));
  binder.Field(ZARK_NAMED(DescriptionPanel));
  binder.Field(ZARK_NAMED(CharacterChoosePanel));
  binder.Field(ZARK_NAMED(CharactersCountText));
  binder.Field(ZARK_NAMED(zarkers));
  binder.Handler(ZARK_NAMED_METHOD(OpenPanel));
}

// An empty result means that every check passed; all faults are gathered rather than stopping at
// the first.
std::vector<std::string> ZarkerPanel::BindingProblems() const {
  std::vector<std::string> problems;
  if (RarePanelColor.size() != kGroupCount) problems.push_back("ZarkerPanel.RarePanelColor: needs 7 colours");
  const std::pair<const char*, engine::SceneObject*> labels[] = {{"NameCharacter", NameCharacter},
                                                                 {"TypeCharacter", TypeCharacter},
                                                                 {"RareCharacter", RareCharacter},
                                                                 {"DescriptionCharacter", DescriptionCharacter},
                                                                 {"Rank", Rank}};
  for (auto [name, object] : labels) {
    if (!object || !object->text) problems.push_back(std::string("ZarkerPanel.") + name + " needs a text label");
  }
  for (auto [name, object] : {std::pair{"SpriteCharacter", SpriteCharacter}, std::pair{"RarePanel", RarePanel}}) {
    if (!object || !object->image) problems.push_back(std::string("ZarkerPanel.") + name + " needs an image");
  }
  if (!DescriptionPanel || !CharacterChoosePanel || !CharactersCountText || !zarkers) {
    problems.push_back(
        "ZarkerPanel: DescriptionPanel, CharacterChoosePanel, CharactersCountText and zarkers must be bound");
  }
  return problems;
}

// The lookup is finished before any widget is touched, so a card that leads to no character leaves
// the panel as it was.
void ZarkerPanel::OpenPanel(engine::SceneObject* card) {
  // A null card, a card without a tag and an unbound zarkers all end as a null character, which
  // the single test below handles.
  auto* tag = card ? card->GetComponent<Identificator>() : nullptr;
  Character* c = tag && zarkers ? zarkers->Find(tag->rare, tag->Index) : nullptr;
  if (!c) {
    engine().log.Write("ZarkerPanel: " + (card ? card->Path() : std::string("nothing")) + " names no character");
    return;
  }
  SetShown(DescriptionPanel, true);
  SetShown(CharacterChoosePanel, false);
  SetShown(CharactersCountText, false);
  SetText(NameCharacter, c->NameZarker);
  SetText(DescriptionCharacter, c->DescriptionZarker);
  SetText(Rank, std::to_string(c->InfoTable.Rank));
  if (SpriteCharacter && SpriteCharacter->image) SpriteCharacter->image->sprite = c->ZarkerImage;

  // Find succeeded, so the tag's group lies in 0..6: the cast cannot wrap and the label index
  // stays in range. The colour list is bound data of any length, hence its own size test.
  const size_t group = static_cast<size_t>(tag->rare);
  const engine::Color tint = group < RarePanelColor.size() ? RarePanelColor[group] : engine::Color::White();
  const bool chromatic = tag->rare == static_cast<int32_t>(Rare::Chromatic);
  if (RarePanel && RarePanel->image) {
    RarePanel->image->sprite = chromatic ? ChromaticPanelBG : OtherPanelBG;
    // The chromatic panel has its own picture and stays white, while the group label below takes
    // the tint for chromatic too.
    RarePanel->image->color = chromatic ? engine::Color::White() : tint;
  }
  SetText(RareCharacter, kGroupLabels[group]);
  if (RareCharacter && RareCharacter->text) RareCharacter->text->color = tint;
  const std::string role = zarkers->RoleName(c->Role);
  // A role without a name leaves the label's earlier text in place.
  if (!role.empty()) SetText(TypeCharacter, role);
}

}  // namespace zark::classic
