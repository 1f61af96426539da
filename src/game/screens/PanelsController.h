#pragma once

#include "engine/component/Component.h"

namespace zark {

class Controller;

// Moves the player between the main screen and the full-screen panels and
// raises the one-line notification.
class PanelsController : public engine::Component {
 public:
  engine::SceneObject* MainPanel = nullptr;
  engine::SceneObject* settingsPanel = nullptr;
  engine::SceneObject* inSettingsPanel = nullptr;
  engine::SceneObject* inSettingsLanguagePanel = nullptr;
  engine::SceneObject* NotificationText = nullptr;
  Controller* controller = nullptr;

  void Bind(engine::Binder& binder) override;

  // Shows notification `id` (the current language's text) on the
  // notification line; an unknown id is logged and ignored.
  void ShowNotification(int id);
};

}  // namespace zark
