#include "game/Game.h"
#include "game/localisation/LanguagesManager1.h"
#include "game/screens/PanelsController.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerDataList.h"

namespace zark {

namespace {
template <class T>
std::unique_ptr<engine::Component> Make() {
  return std::make_unique<T>();
}
}  // namespace

const engine::ComponentFactory& GameComponents() {
  static const engine::ComponentFactory factory = {
      {"Controller", Make<Controller>},
      {"PlayerDataList", Make<PlayerDataList>},
      {"PanelsController", Make<PanelsController>},
      {"LanguagesManager1", Make<LanguagesManager1>},
  };
  return factory;
}

}  // namespace zark
