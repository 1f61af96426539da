/*
 * Copies the catalogue's nicknames from the controller in Awake, for BattleManager to draw from.
 */
#include "game/battles/ZarkersNicksDB.h"

#include "engine/component/Binder.h"
#include "engine/scene/SceneObject.h"
#include "game/startup/Controller.h"

namespace zark {

void ZarkersNicksDB::Bind(engine::Binder& binder) { binder.Field(ZARK_NAMED(controller), engine::Bound); }

// Reads through controller without a null test, so the binding must be filled first.
std::vector<std::string> ZarkersNicksDB::SceneProblems() const {
  if (!controller->nicks.empty()) return {};
  return {gameObject->Path() + ": ZarkersNicksDB: the catalogue holds no nickname for the battle board"};
}

void ZarkersNicksDB::Awake() { nicks = controller->nicks; }

}  // namespace zark
