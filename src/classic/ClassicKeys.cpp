/*
 * Chooses which scene buttons the keyboard may press by the calls wired to them, not by object
 * name or position.
 */
#include "classic/ClassicKeys.h"

namespace zark::classic {

namespace {

// One matching call is enough, even if the button carries others; an object without a button never
// matches.
bool Calls(const engine::SceneObject& object, const char* component,
           bool (*accept)(const std::string& method, const std::string& arg)) {
  if (!object.button) return false;
  for (const auto& call : object.button->calls) {
    if (call.component == component && accept(call.method, call.arg)) return true;
  }
  return false;
}

}  // namespace

engine::sdl::KeyBindings ClassicKeyBindings() {
  return {[](const engine::SceneObject& o) {
            return Calls(o, "ButtonController", [](const std::string& method, const std::string& arg) {
              // "WayBack" and "ProfileSettingsBack" pass, "Shop" does not.
              return method == "ButtonClick" && (arg == "Exit" || arg.ends_with("Back"));
            });
          },
          [](const engine::SceneObject& o) {
            return Calls(o, "DropController",
                         [](const std::string& method, const std::string&) { return method == "NextDrop"; });
          },
          nullptr};
}

}  // namespace zark::classic
