#pragma once

#include <string>
#include <vector>

#include "engine/component/Binder.h"
#include "engine/scene/ObjectRef.h"

namespace zark::classic {

class Zarkers;

// The character panel: one character of the collection, opened from its card.
class ZarkerPanel : public engine::Component {
 public:
  // The group labels; the classic screen has fixed Russian texts of its own.
  static const char* const kGroupLabels[];

  void Bind(engine::Binder& binder) override;
  // `card` carries an Identificator naming the character.
  void OpenPanel(engine::SceneObject* card);
  std::vector<std::string> BindingProblems() const;

  std::vector<engine::Color> RarePanelColor;  // one per group
  std::string ChromaticPanelBG, OtherPanelBG;
  // Settings: the labels and pictures of the panel.
  engine::ObjectRef NameCharacter;
  engine::ObjectRef TypeCharacter;
  engine::ObjectRef RareCharacter;
  engine::ObjectRef DescriptionCharacter;
  engine::ObjectRef Rank;
  engine::ObjectRef SpriteCharacter;
  engine::ObjectRef RarePanel;
  engine::ObjectRef DescriptionPanel;
  engine::ObjectRef CharacterChoosePanel;
  engine::ObjectRef CharactersCountText;
  classic::Zarkers* zarkers = nullptr;
};

}  // namespace zark::classic
