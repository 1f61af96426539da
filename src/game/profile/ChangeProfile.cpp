#include "game/profile/ChangeProfile.h"

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/scene/WidgetAccess.h"
#include "game/hud/ValuesManager.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"

namespace zark {

void ChangeProfile::Bind(engine::Binder& binder) {
  binder.Field("nickColor", nickColor);
  binder.Field("playerIcoProfile", playerIcoProfile);
  binder.Field("playerIco", playerIco);
  binder.Field("playerNickProfile", playerNickProfile);
  binder.Field("playerNickProfile2", playerNickProfile2);
  binder.Field("playerNick", playerNick);
  binder.Field("panelsController", panelsController);
  binder.Field("valuesManager", valuesManager);
  binder.Field("playerDataList", playerDataList);
  binder.Field("controller", controller);
  binder.Handler("ChangeProfileIco", &ChangeProfile::ChangeProfileIco);
  binder.Handler("ChangePlayerNick", &ChangeProfile::ChangePlayerNick);
  binder.Handler("ChangeNickColor", &ChangeProfile::ChangeNickColor);
}

void ChangeProfile::ChangeProfileIco(engine::SceneObject* icon) {
  auto index = IndexFromName(icon);
  if (!index || *index < 0 || static_cast<size_t>(*index) >= controller->profileIco.size()) {
    engine().log.Write("ChangeProfileIco: \"" + (icon ? icon->name : std::string()) + "\" is not a profile icon");
    return;
  }
  playerDataList->playerData.at(0).characterIcoID = *index;
  if (showIcon) showIcon();
  panelsController->ChangePanel("CloseChangePlayerIco");
}

void ChangeProfile::ChangePlayerNick(engine::SceneObject* field) {
  if (!field || !field->inputField) {
    engine().log.Write("ChangePlayerNick: the object is not an input field");
    return;
  }
  if (field->inputField->text.empty()) return;
  playerDataList->playerData.at(0).account_nick = field->inputField->text;
  if (showNick) showNick();
  panelsController->ChangePanel("CloseChangeNickName");
}

void ChangeProfile::ChangeNickColor(engine::SceneObject* sample) {
  engine::SceneObject* label = ChildOf(sample, 0);
  if (!label || !label->text) {
    engine().log.Write("ChangeNickColor: the colour sample has no text label");
    return;
  }
  playerDataList->playerData.at(0).account_color_nick = label->text->color;
  if (showNickColor) showNickColor();
  panelsController->ChangePanel("CloseChangeColorName");
}

}  // namespace zark
