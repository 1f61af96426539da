#include "game/screens/PanelsController.h"

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "game/startup/Controller.h"

namespace zark {

void PanelsController::Bind(engine::Binder& binder) {
  binder.Field("MainPanel", MainPanel);
  binder.Field("settingsPanel", settingsPanel);
  binder.Field("inSettingsPanel", inSettingsPanel);
  binder.Field("inSettingsLanguagePanel", inSettingsLanguagePanel);
  binder.Field("NotificationText", NotificationText);
  binder.Field("controller", controller);
  binder.Handler("ShowNotification", &PanelsController::ShowNotification);
}

void PanelsController::ShowNotification(int id) {
  if (!controller || id < 0 || id >= static_cast<int>(controller->notifications.size())) {
    engine().log.Write("ShowNotification: no notification " + std::to_string(id));
    return;
  }
  if (!NotificationText || !NotificationText->text) return;
  NotificationText->text->text = controller->notifications[id];
  NotificationText->SetActive(true);
}

}  // namespace zark
