/*
 * Applies a chosen icon, nickname or nickname colour to the first player record and checks the
 * colour palette against the scene. Each handler takes its value from the scene object it is given
 * and returns early when that object can't supply one. Otherwise it writes the record, calls the
 * matching show connection and tells PanelsController to close the edit panel. The show call must
 * come after the write, because the display reads the record.
 */
#include "game/profile/ChangeProfile.h"

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/scene/WidgetAccess.h"
#include "game/screens/PanelParts.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"

namespace zark {

void ChangeProfile::Bind(engine::Binder& binder) {
  using engine::Widget;
  binder.Field(ZARK_NAMED(nickColor), engine::Bound);
  binder.Field(ZARK_NAMED(playerIcoProfile), Widget::Image);
  binder.Field(ZARK_NAMED(playerIco), Widget::Image);
  binder.Field(ZARK_NAMED(playerNickProfile), Widget::Text);
  binder.Field(ZARK_NAMED(playerNickProfile2), Widget::Text);
  binder.Field(ZARK_NAMED(playerNick), Widget::Text);
  binder.Field(ZARK_NAMED(panelsController), engine::Bound);
  binder.Field(ZARK_NAMED(playerDataList), engine::Bound);
  binder.Field(ZARK_NAMED(controller), engine::Bound);
  binder.Handler(ZARK_NAMED_METHOD(ChangeProfileIco));
  binder.Handler(ZARK_NAMED_METHOD(ChangePlayerNick));
  binder.Handler(ZARK_NAMED_METHOD(ChangeNickColor));
}

void ChangeProfile::ChangeProfileIco(engine::SceneObject* icon) {
  auto index = IndexFromName(icon);
  // The missing index is ruled out first, so it is never dereferenced. The valid range is 0 to
  // size minus 1: with 12 icons, a name giving 11 is accepted and one giving 12 is logged and
  // refused.
  if (!index || *index < 0 || static_cast<size_t>(*index) >= controller->profileIco.size()) {
    engine().log.Write("ChangeProfileIco: \"" + (icon ? icon->name : std::string()) + "\" is not a profile icon");
    return;
  }
  playerDataList->playerData.at(0).characterIcoID = *index;
  showIcon();
  panelsController->ChangePanel("CloseChangePlayerIco");
}

void ChangeProfile::ChangePlayerNick(engine::SceneObject* field) {
  if (!field || !field->inputField) {
    engine().log.Write("ChangePlayerNick: the object is not an input field");
    return;
  }
  // Returning here also leaves the nickname panel open, so the player can type again.
  if (field->inputField->text.empty()) return;
  playerDataList->playerData.at(0).account_nick = field->inputField->text;
  showNick();
  panelsController->ChangePanel("CloseChangeNickName");
}

void ChangeProfile::ChangeNickColor(engine::SceneObject* sample) {
  engine::SceneObject* label = engine::ChildAt(sample, parts::ColourSample::label);
  if (!label || !label->text) {
    engine().log.Write("ChangeNickColor: the colour sample has no text label");
    return;
  }
  // The colour comes from the label itself, not from nickColor; SceneProblems reports where the
  // two differ.
  playerDataList->playerData.at(0).account_color_nick = label->text->color;
  showNickColor();
  panelsController->ChangePanel("CloseChangeColorName");
}

// A sample's label colour is the colour it gives (the samples and their
// labels are the Need of PanelsController.inChangeColorNick).
std::vector<std::string> ChangeProfile::SceneProblems() const {
  const engine::SceneObject& samples = *panelsController->inChangeColorNick;
  const auto At = [](const engine::SceneObject& o, const std::string& what) { return o.Path() + ": " + what; };
  std::vector<std::string> problems;
  if (nickColor.size() != parts::ColourSample::kCount) {
    problems.push_back(At(samples, "ChangeProfile.nickColor needs the " + std::to_string(parts::ColourSample::kCount) +
                                       " nickname colours"));
  }
  // Bounded by both counts, so a palette of the wrong size, already reported above, is still
  // compared as far as it goes: 10 colours check samples 0 to 9.
  for (size_t i = 0; i < parts::ColourSample::kCount && i < nickColor.size(); ++i) {
    const engine::SceneObject* label = engine::ChildAt(samples.GetChild(i), parts::ColourSample::label);
    if (!(label->text->color == nickColor[i])) {
      problems.push_back(At(*label, "shows another colour than ChangeProfile.nickColor[" + std::to_string(i) + "]"));
    }
  }
  return problems;
}

}  // namespace zark
