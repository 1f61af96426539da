#pragma once

#include <vector>

#include "engine/component/Component.h"
#include "engine/component/Connection.h"
#include "engine/core/Color.h"
#include "engine/scene/ObjectRef.h"
#include "game/catalogue/CatalogueRecords.h"

namespace zark {

class Controller;
class PanelsController;
class PlayerDataList;

// The three edits of the profile panel: icon, nickname, nickname colour.
class ChangeProfile : public engine::Component {
 public:
  std::vector<engine::Color> nickColor;  // the palette the colour samples show
  engine::ObjectRef playerIcoProfile;
  engine::ObjectRef playerIco;
  engine::ObjectRef playerNickProfile;
  engine::ObjectRef playerNickProfile2;
  engine::ObjectRef playerNick;
  PanelsController* panelsController = nullptr;
  PlayerDataList* playerDataList = nullptr;
  Controller* controller = nullptr;  // holds the catalogue's profile icons

  // To the head-up display: shows the record's new icon, nickname or
  // nickname colour.
  engine::Required<void()> showIcon{*this, "showIcon"};
  engine::Required<void()> showNick{*this, "showNick"};
  engine::Required<void()> showNickColor{*this, "showNickColor"};

  void Bind(engine::Binder& binder) override;
  std::vector<std::string> SceneProblems() const override;

  // The pressed icon; its name is the icon index.
  void ChangeProfileIco(engine::SceneObject* icon);
  // The nickname input field; an empty text changes nothing.
  void ChangePlayerNick(engine::SceneObject* field);
  // The pressed colour sample; its text label carries the colour.
  void ChangeNickColor(engine::SceneObject* sample);
};

}  // namespace zark
