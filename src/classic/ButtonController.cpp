/*
 * Turns button presses on the classic screen into panel changes: a button's text reaches
 * ButtonClick, is looked up in the command table and runs the matching member, which shows and
 * hides entries of Panels or ProfileSettingsMenu by fixed position. The open panel is not recorded
 * anywhere; where a way back has two steps, it reads the scene objects' active flags to choose
 * one. Exit is the full reset, returning the collection to its card list and the background to
 * full alpha.
 */
#include "classic/ButtonController.h"

#include "classic/SaveController.h"
#include "classic/ZarkerPanel.h"
#include "engine/Engine.h"
#include "engine/scene/WidgetAccess.h"

namespace zark::classic {

void ButtonController::Bind(engine::Binder& binder) {
  binder.Field(ZARK_NAMED(Panels));
  binder.Field(ZARK_NAMED(ProfileSettingsMenu));
  binder.Field(ZARK_NAMED(Background));
  binder.Field(ZARK_NAMED(saveController));
  binder.Field(ZARK_NAMED(zarkerPanel));
  binder.Handler(ZARK_NAMED_METHOD(ButtonClick));
}

const std::vector<ButtonController::Command>& ButtonController::Commands() {
  // ClassicKeys matches these names too: "Exit" or an ending in "Back" ties a button to Esc, so a
  // rename affects the keyboard as well as the scene data.
  static const std::vector<Command> commands = {
      {"Exit", &ButtonController::Exit},
      {"Way", &ButtonController::Way},
      {"WayBack", &ButtonController::WayBack},
      {"Shop", &ButtonController::Shop},
      {"Zarkers", &ButtonController::OpenCollection},
      {"ZarkersBack", &ButtonController::CollectionBack},
      {"ProfileSettings", &ButtonController::ProfileSettings},
      {"ProfileSettingsBack", &ButtonController::ProfileSettingsBack},
      {"ProfileOpenIcons", &ButtonController::OpenIcons},
      {"ProfileOpenChangeNick", &ButtonController::OpenChangeNick},
      {"ProfileOpenChangeColorNick", &ButtonController::OpenChangeColorNick},
      {"ZarkPass", &ButtonController::ZarkPass},
      {"ChooseMinigame", &ButtonController::ChooseMinigame},
  };
  return commands;
}

// The match is exact, including case, and text outside the table does nothing.
void ButtonController::ButtonClick(std::string type) {
  for (const Command& command : Commands()) {
    if (type == command.name) {
      (this->*command.run)();
      return;
    }
  }
}

// Gathers problems instead of stopping at the first. Background is not checked, as
// SetBackgroundAlpha does nothing without it.
std::vector<std::string> ButtonController::BindingProblems() const {
  std::vector<std::string> problems;
  auto objects = [&](const char* name, const std::vector<engine::ObjectRef>& list, size_t count) {
    if (list.size() != count) {
      problems.push_back(std::string("ButtonController.") + name + ": needs " + std::to_string(count) +
                         " objects, has " + std::to_string(list.size()));
    }
    for (size_t i = 0; i < list.size(); ++i) {
      if (!list[i]) problems.push_back(std::string("ButtonController.") + name + "[" + std::to_string(i) + "] is null");
    }
  };
  objects("Panels", Panels, kPanelCount);
  objects("ProfileSettingsMenu", ProfileSettingsMenu, kProfileViewCount);
  if (!saveController) problems.push_back("ButtonController.saveController is not bound");
  if (!zarkerPanel) problems.push_back("ButtonController.zarkerPanel is not bound");
  return problems;
}

void ButtonController::Exit() {
  if (zarkerPanel) {
    SetShown(zarkerPanel->CharacterChoosePanel, true);
    SetShown(zarkerPanel->CharactersCountText, true);
    SetShown(zarkerPanel->DescriptionPanel, false);
  }
  for (engine::SceneObject* panel : Panels) SetShown(panel, false);
  // The main panel is an entry of Panels too, so it must be shown after the loop has hidden them.
  SetShown(At(Panels, kMainPanel), true);
  SetBackgroundAlpha(1.0f);
}

// Hides the main panel only; a different panel that is already open stays shown.
void ButtonController::Open(size_t panel) {
  SetShown(At(Panels, kMainPanel), false);
  SetShown(At(Panels, panel), true);
}

void ButtonController::WayBack() {
  SetShown(At(Panels, kWayPanel), false);
  SetShown(At(Panels, kMainPanel), true);
}

void ButtonController::OpenCollection() {
  Open(kCollectionPanel);
  if (saveController) saveController->LoadCharacters();
  // Started after LoadCharacters so that the height fitting is switched over the loaded cards.
  StartCoroutine(ZarkerUpdate());
}

// An open description closes first and uncovers the card list; with none open, or no zarkerPanel,
// the press leaves the collection through Exit.
void ButtonController::CollectionBack() {
  engine::SceneObject* character = zarkerPanel ? zarkerPanel->DescriptionPanel : nullptr;
  if (character && character->activeSelf()) {
    character->SetActive(false);
    SetShown(zarkerPanel->CharacterChoosePanel, true);
    SetShown(zarkerPanel->CharactersCountText, true);
    return;
  }
  Exit();
}

void ButtonController::ProfileSettings() {
  Open(kProfilePanel);
  for (engine::SceneObject* view : ProfileSettingsMenu) SetShown(view, false);
  SetShown(At(ProfileSettingsMenu, kOverview), true);
}

void ButtonController::ProfileSettingsBack() {
  bool hidSome = false;
  for (size_t i = 0; i < ProfileSettingsMenu.size(); ++i) {
    engine::SceneObject* view = ProfileSettingsMenu[i];
    // The overview must not count as a hidden view, or hidSome would be true on each press and the
    // main panel out of reach. With view 1 open, the first press returns to the overview and the
    // second to the main panel.
    if (i == kOverview || !view || !view->activeSelf()) continue;
    view->SetActive(false);
    hidSome = true;
  }
  if (hidSome) {
    SetShown(At(ProfileSettingsMenu, kOverview), true);
  } else {
    SetShown(At(Panels, kMainPanel), true);
    SetShown(At(Panels, kProfilePanel), false);
  }
}

void ButtonController::OpenProfileView(size_t view) {
  SetShown(At(ProfileSettingsMenu, kOverview), false);
  SetShown(At(ProfileSettingsMenu, view), true);
}

void ButtonController::ZarkPass() {
  Open(kPassPanel);
  // Stays at zero until Exit sets it back to 1.
  SetBackgroundAlpha(0.0f);
  if (engine::SceneObject* pass = At(Panels, kPassPanel)) engine().animator.PlayDefault(*pass);
}

void ButtonController::SetBackgroundAlpha(float alpha) {
  if (Background && Background->image && Background->image->color.a != alpha) Background->image->color.a = alpha;
}

engine::Sequence ButtonController::ZarkerUpdate() {
  engine::SceneObject* list = saveController ? saveController->Parent : nullptr;
  if (!list || !list->sizeFitter) co_return;
  list->sizeFitter->vertical = false;
  co_await engine::Wait{kRelayoutSeconds};
  // Looked up afresh instead of reusing `list`, because the objects may have changed during the
  // wait.
  if (saveController && saveController->Parent && saveController->Parent->sizeFitter) {
    saveController->Parent->sizeFitter->vertical = true;
  }
}

}  // namespace zark::classic
