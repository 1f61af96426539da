/*
 * Checks the battle-type chooser's buttons and handles presses on them. An entry's object name is
 * its data: the survival name unfolds two further entries, while any other name is read as an
 * index into battlesTypes_. A valid index goes into the record, and battleTypeChosen then takes
 * over.
 */
#include "engine/Engine.h"
#include "engine/scene/SceneContract.h"
#include "engine/scene/WidgetAccess.h"
#include "game/minigames/SurvivalEntryParts.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerData.h"

// The battle-type chooser's handler of Controller.

namespace zark {

using engine::ChildAt;
using engine::SetShown;
using parts::SurvivalEntry;

// Needs battleTypesContent and its survival child in place, as both are dereferenced here.
std::vector<std::string> Controller::BattleTypeChoiceProblems() const {
  const engine::SceneObject* survival = ChildAt(battleTypesContent.get(), SurvivalEntry::inContent);
  std::vector<std::string> problems;
  if (survival->name != SurvivalEntry::kName) {
    problems.push_back(survival->Path() + ": the survival entry must be named " + SurvivalEntry::kName);
  }
  // The survival entry opens the others and names no type of its own.
  const std::string itself = "Controller.ChangeBattleType: button \"" + survival->name + "\" names no battle type";
  for (auto& problem : engine::ButtonsNamedByIndex(*battleTypesContent, "Controller", "ChangeBattleType",
                                                   battlesTypes_.size(), "battle type")) {
    // The survival entry's expected complaint is dropped by comparing whole messages, so the text
    // above must match the wording of ButtonsNamedByIndex exactly.
    if (problem != itself) problems.push_back(battleTypesContent->Path() + ": " + problem);
  }
  return problems;
}

void Controller::ChangeBattleType(engine::SceneObject* entry) {
  if (!entry) return;
  if (entry->name == SurvivalEntry::kName) {
    // Only opens the solo and duo entries, drawn above the dimming layer.
    SetShown(ChildAt(entry, SurvivalEntry::solo), true);
    SetShown(ChildAt(entry, SurvivalEntry::duo), true);
    SetShown(blackBackground, true);
    if (engine::SceneObject* parent = entry->parent(); parent && parent->canvas) parent->canvas->enabled = true;
    return;
  }
  const std::optional<int> type = engine::IndexFromName(entry);
  // With five battle types, names 0 to 4 pass; 5, a negative or a non-number is logged and leaves
  // the selection unchanged.
  if (!type || *type < 0 || static_cast<size_t>(*type) >= battlesTypes_.size()) {
    engine().log.Write("ChangeBattleType: " + entry->Path() + " names no battle type");
    return;
  }
  // Stored before battleTypeChosen runs, since that shows the chosen type.
  record().selectedBattleType = *type;
  engine::SceneObject* survival = ChildAt(battleTypesContent.get(), SurvivalEntry::inContent);
  SetShown(ChildAt(survival, SurvivalEntry::solo), false);
  SetShown(ChildAt(survival, SurvivalEntry::duo), false);
  battleTypeChosen();
  SetShown(blackBackground, false);
}

}  // namespace zark
