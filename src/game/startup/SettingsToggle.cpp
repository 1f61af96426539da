/*
 * Shows a two-image toggle by fading both images and then restoring the one in force, so the
 * result does not depend on what was shown before. A null toggle is ignored.
 */
#include "game/startup/SettingsToggle.h"

#include "engine/scene/WidgetAccess.h"
#include "game/startup/Controller.h"
#include "game/startup/ControllerParts.h"
#include "game/state/PlayerDataList.h"

namespace zark {

namespace {
constexpr engine::Color kToggleHidden{1.0f, 1.0f, 1.0f, 1.0f / 255.0f};
}

void ShowToggle(engine::SceneObject* toggle, bool on) {
  if (!toggle) return;
  using Parts = parts::SettingsToggle;
  SetImageColor(engine::ChildAt(toggle, Parts::off), kToggleHidden);
  SetImageColor(engine::ChildAt(toggle, Parts::on), kToggleHidden);
  SetImageColor(engine::ChildAt(toggle, on ? Parts::on : Parts::off), engine::Color::White());
}

}  // namespace zark
