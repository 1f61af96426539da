#include "game/startup/SettingsToggle.h"

#include "engine/scene/WidgetAccess.h"

namespace zark {

namespace {
constexpr engine::Color kToggleHidden{1.0f, 1.0f, 1.0f, 1.0f / 255.0f};
}

void ShowToggle(engine::SceneObject* toggle, bool on) {
  if (!toggle) return;
  SetImageColor(toggle->GetChild(0), kToggleHidden);
  SetImageColor(toggle->GetChild(1), kToggleHidden);
  SetImageColor(toggle->GetChild(on ? 1 : 0), engine::Color::White());
}

}  // namespace zark
