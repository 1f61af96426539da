/*
 * Maps the component names a classic scene may use to functions that create them; ClassicScreen
 * passes this table to the scene loader.
 */
#include "classic/ButtonController.h"
#include "classic/ClassicScreen.h"
#include "classic/DropController.h"
#include "classic/Identificator.h"
#include "classic/MusicController.h"
#include "classic/MyMoney.h"
#include "classic/SaveController.h"
#include "classic/ZarkerPanel.h"
#include "classic/Zarkers.h"

namespace zark::classic {

namespace {
// Gives each type a plain function of the same signature, which lets different components share
// one table.
template <class T>
std::unique_ptr<engine::Component> Make() {
  return std::make_unique<T>();
}
}  // namespace

const engine::ComponentFactory& ClassicComponents() {
  // Built on the first call and shared by later ones.
  static const engine::ComponentFactory factory = {
      {"Zarkers", Make<Zarkers>},
      {"MyMoney", Make<MyMoney>},
      {"MusicController", Make<MusicController>},
      {"Identificator", Make<Identificator>},
      {"DropController", Make<DropController>},
      {"ButtonController", Make<ButtonController>},
      {"SaveController", Make<SaveController>},
      {"ZarkerPanel", Make<ZarkerPanel>},
  };
  return factory;
}

}  // namespace zark::classic
