/*
 * Lists the component types a scene file can name, each with a function that builds one. Game.cpp
 * passes the table to the scene loader, which creates components from it; connecting and starting
 * them happens later, elsewhere. A new component type needs its header and one row here before a
 * scene can use it.
 */
#include "engine/chart/Chart.h"
#include "game/Game.h"
#include "game/ads/AdScreen.h"
#include "game/battles/BattleManager.h"
#include "game/battles/MapInfo.h"
#include "game/battles/ZarkersNicksDB.h"
#include "game/boxes/BoxOddsPanel.h"
#include "game/boxes/CaseDropManager.h"
#include "game/boxes/TenBoxOpening.h"
#include "game/characters/DescriptionCharacterManager.h"
#include "game/characters/ZarkerType.h"
#include "game/hud/ValuesManager.h"
#include "game/links/LeaderboardScreen.h"
#include "game/localisation/LanguagesController.h"
#include "game/localisation/LanguagesManager1.h"
#include "game/localisation/TextTranslator.h"
#include "game/minigames/HeistSafeOnClickAnim.h"
#include "game/minigames/MinigameButton.h"
#include "game/minigames/MinigamesContoller.h"
#include "game/profile/ChangeProfile.h"
#include "game/profile/StatisticsPanel.h"
#include "game/screens/ConfirmationDialog.h"
#include "game/screens/PanelsController.h"
#include "game/screens/SettingsPanel.h"
#include "game/screens/destroyCallback.h"
#include "game/shop/ShopExchange.h"
#include "game/startup/Controller.h"
#include "game/startup/TrackCardAssign.h"
#include "game/state/PlayerDataList.h"

namespace zark {

namespace {
// Each Make<T> is an ordinary function with the same signature whatever T is, which lets different
// types share one table. T must derive from engine::Component and be constructible without
// arguments, or its row does not compile. The caller owns the result, which starts with default
// values.
template <class T>
std::unique_ptr<engine::Component> Make() {
  return std::make_unique<T>();
}
}  // namespace

// The keys are plain text, not tied to the class names by the compiler. Renaming a class such as
// MinigamesContoller leaves its key as it was, while changing the key would also mean changing the
// scene files that use it. Chart shows the two can differ: its key carries no engine namespace.
const engine::ComponentFactory& GameComponents() {
  // Built on the first call and kept until the program exits, so the returned reference stays
  // valid and later calls cost nothing more.
  static const engine::ComponentFactory factory = {
      {"Controller", Make<Controller>},
      {"CaseDropManager", Make<CaseDropManager>},
      {"BoxOddsPanel", Make<BoxOddsPanel>},
      {"ConfirmationDialog", Make<ConfirmationDialog>},
      {"SettingsPanel", Make<SettingsPanel>},
      {"TenBoxOpening", Make<TenBoxOpening>},
      {"PlayerDataList", Make<PlayerDataList>},
      {"PanelsController", Make<PanelsController>},
      {"LanguagesManager1", Make<LanguagesManager1>},
      {"LanguagesController", Make<LanguagesController>},
      {"TextTranslator", Make<TextTranslator>},
      {"ValuesManager", Make<ValuesManager>},
      {"ChangeProfile", Make<ChangeProfile>},
      {"ShopExchange", Make<ShopExchange>},
      {"destroyCallback", Make<destroyCallback>},
      {"DescriptionCharacterManager", Make<DescriptionCharacterManager>},
      {"ZarkerType", Make<ZarkerType>},
      {"MinigameButton", Make<MinigameButton>},
      {"MinigamesContoller", Make<MinigamesContoller>},
      {"HeistSafeOnClickAnim", Make<HeistSafeOnClickAnim>},
      {"BattleManager", Make<BattleManager>},
      {"ZarkersNicksDB", Make<ZarkersNicksDB>},
      {"MapInfo", Make<MapInfo>},
      {"TrophyRoadAssign", Make<TrophyRoadAssign>},
      {"ZarkPassAssign", Make<ZarkPassAssign>},
      {"AdScreen", Make<AdScreen>},
      {"LeaderboardScreen", Make<LeaderboardScreen>},
      {"StatisticsPanel", Make<StatisticsPanel>},
      {"Chart", Make<engine::Chart>},
  };
  return factory;
}

}  // namespace zark
