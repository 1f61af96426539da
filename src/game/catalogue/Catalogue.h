#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/catalogue/CatalogueRecords.h"

namespace zark {

// The authored road and pass: the content check holds the catalogue to them
// and the loader takes no shorter road. Everything else goes by the sizes of
// the tables.
inline constexpr size_t kTrophyRoadStages = 85;
inline constexpr size_t kPassLevels = 74;

// The game's fixed content, loaded from content/catalogue/ before start-up.
// Its structure never changes during a run; loading a language overwrites
// only its translated strings.
struct Catalogue {
  std::vector<ZarkersDB> zarkersDatabase;                 // 7 groups, index = rarity
  std::vector<zarkerRanksSettings> zarkerRanksSettings_;  // 35 ranks
  std::vector<ZarkerPowerPointsDB> zarkerPowerPointsDBs;  // levels 2-11 (0 and 1 unread)
  std::vector<RarityZarkersDB> rarityZarkersDBs;          // 7
  std::vector<std::string> charactersTypes;               // 5, translated
  std::vector<std::string> charactersRarity;              // 7, translated
  std::vector<Picture> coinsTypes;                        // 3 currency icons
  std::vector<TrophyRoadItems> trophyRoadItems;           // one per stage, kTrophyRoadStages
  std::vector<TrophyRoadItems> ZarkPassItems;             // free lane, one per pass level, kPassLevels
  std::vector<TrophyRoadItems> ZarkPassItemsReward;       // bought lane, same length
  std::vector<std::string> phrases;                       // at least 14, translated
  std::vector<std::string> notifications;                 // at least 9, translated
  std::vector<MapsDatabase> mapsDatabase;                 // exactly 15
  std::vector<std::string> languagesIndexes;              // offered language codes
  std::vector<battlesTypes> battlesTypes_;                // indexed by selectedBattleType
  std::vector<Picture> profileIco;                        // selectable profile icons
  std::vector<std::string> nicks;                         // made-up players' nicknames on the battle board

  int CharacterCount() const;
};

}  // namespace zark
