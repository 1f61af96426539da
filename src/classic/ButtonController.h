#pragma once

#include <string>
#include <vector>

#include "engine/component/Binder.h"
#include "engine/scene/ObjectRef.h"

namespace zark::classic {

class SaveController;
class ZarkerPanel;

// The classic screen's panel switcher: every button names its command.
class ButtonController : public engine::Component {
 public:
  // Positions in Panels and ProfileSettingsMenu.
  static constexpr size_t kMainPanel = 0, kWayPanel = 1, kShopPanel = 2, kCollectionPanel = 3, kProfilePanel = 4,
                          kPassPanel = 5, kMinigamePanel = 6, kPanelCount = 7;
  static constexpr size_t kIconsView = 0, kNickView = 1, kNickColourView = 2, kOverview = 3, kProfileViewCount = 4;
  // Seconds the collection list's height fitting stays off so that it lays the cards out again.
  static constexpr float kRelayoutSeconds = 0.005f;

  void Bind(engine::Binder& binder) override;
  void ButtonClick(std::string type);
  std::vector<std::string> BindingProblems() const;

  std::vector<engine::ObjectRef> Panels;
  std::vector<engine::ObjectRef> ProfileSettingsMenu;
  engine::ObjectRef Background;  // the animated background; its image's alpha is the camera alpha
  SaveController* saveController = nullptr;
  ZarkerPanel* zarkerPanel = nullptr;

 private:
  struct Command {
    const char* name;
    void (ButtonController::*run)();
  };
  static const std::vector<Command>& Commands();

  void Exit();
  void Open(size_t panel);
  void Way() { Open(kWayPanel); }
  void WayBack();
  void Shop() { Open(kShopPanel); }
  void OpenCollection();
  void CollectionBack();
  void ProfileSettings();
  void ProfileSettingsBack();
  void OpenProfileView(size_t view);
  void OpenIcons() { OpenProfileView(kIconsView); }
  void OpenChangeNick() { OpenProfileView(kNickView); }
  void OpenChangeColorNick() { OpenProfileView(kNickColourView); }
  void ZarkPass();
  void ChooseMinigame() { Open(kMinigamePanel); }
  void SetBackgroundAlpha(float alpha);
  engine::Sequence ZarkerUpdate();
};

}  // namespace zark::classic
