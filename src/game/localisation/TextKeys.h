#pragma once

#include <cstddef>
#include <iterator>
#include <string>

#include "game/catalogue/Addressing.h"

namespace zark {

// Walks every translated text of every character, group by group, with its
// language key: name, description, skin names, gadget name and description,
// star-power name and description, then the super's name (whose key puts
// the group index before the character index).
template <class CatalogueT, class Visit>
void VisitCharacterTexts(CatalogueT& c, Visit&& visit) {
  for (size_t g = 0; g < c.zarkersDatabase.size(); ++g) {
    const std::string prefix = GroupPrefix(static_cast<int>(g));
    auto& entries = c.zarkersDatabase[g].zarkerInfo_;
    for (size_t x = 0; x < entries.size(); ++x) {
      auto& e = entries[x];
      const std::string n = std::to_string(x);
      visit(prefix + "CHARACTERNAME" + n, e.name);
      visit(prefix + "CHARACTERDESCRIPTION" + n, e.description);
      for (size_t s = 0; s < e.skins.size(); ++s)
        visit(prefix + "CHARACTERSKINNAME" + n + std::to_string(s), e.skins[s].name);
      for (size_t k = 0; k < e.gadgets.size(); ++k) {
        visit(prefix + "GADGETNAME" + n + std::to_string(k), e.gadgets[k].nameGadget);
        visit(prefix + "GADGETDESCRIPTION" + n + std::to_string(k), e.gadgets[k].descriptionGadget);
      }
      for (size_t k = 0; k < e.starPower.size(); ++k) {
        visit(prefix + "SPNAME" + n + std::to_string(k), e.starPower[k].nameStarPower);
        visit(prefix + "SPDESCRIPTION" + n + std::to_string(k), e.starPower[k].descriptionStarPower);
      }
      visit(prefix + "CHARACTERSUPER" + std::to_string(g) + n, e.nameSuper);
    }
  }
}

// The language key of battle type `index`: also the type's stable name,
// which the ledger files.
inline std::string BattleTypeKey(size_t index) { return "BATTLETYPE" + std::to_string(index); }

// Walks every translated text of the catalogue with its language key, in
// the order a language load reads them: phrases, rarity names, character
// types and rarities, notifications, battle types, the characters' texts,
// then each map's player count and description.
template <class CatalogueT, class Visit>
void VisitCatalogueTexts(CatalogueT& c, Visit&& visit) {
  auto indexed = [&](const char* keyWord, auto& texts, auto field) {
    for (size_t i = 0; i < texts.size(); ++i) visit(keyWord + std::to_string(i), field(texts[i]));
  };
  auto self = [](auto& s) -> auto& { return s; };
  indexed("PHRASES", c.phrases, self);
  indexed(
      "RARITYZARKER", c.rarityZarkersDBs, [](auto& r) -> auto& { return r.name; });
  indexed("TYPEOFCHARACTER", c.charactersTypes, self);
  indexed("RARITYOFCHARACTER", c.charactersRarity, self);
  indexed("NOTIFICATIONS", c.notifications, self);
  indexed(
      "BATTLETYPE", c.battlesTypes_, [](auto& b) -> auto& { return b.nameBattleType; });
  VisitCharacterTexts(c, visit);
  for (size_t i = 0; i < c.mapsDatabase.size(); ++i) {
    visit("MAPSDATABASEDESCRIPTIONTYPE" + std::to_string(i), c.mapsDatabase[i].countPlayers);
    visit("MAPSDATABASEDESCRIPTION" + std::to_string(i), c.mapsDatabase[i].descriptionGameMode);
  }
}

// The texts the screens read from the language table by key, not through the
// catalogue or a translated label. The language check asks every language
// file for each key of this table.
enum class ScreenText : size_t {
  Coins,
  Gems,
  PowerPoints,
  OddsTitleSmall,
  OddsTitleBig,
  OddsTitleMega,
  OddsNothing,
  OddsAnyCharacter,
  OddsExpectedItems,
  OddsSlotHeader,
  OddsBoxHeader,
  SaveSetAside,
  SaveRestored,
  SaveFailed,
  SaveBoxFinished,
  SaveFolderRecreated,
  Strength,
  Level,
  SourceTrophyRoad,
  SourcePass,
  RewardSmallBox,
  RewardBigBox,
  OddsForecastHeader,
  OddsForecastExpected,
  OddsForecastHalf,
  OddsForecastNinety,
  OddsForecastGems,
  OddsForecastComplete,
  OddsCompareHeader,
  OddsCompareSmall,
  OddsCompareBig,
  OddsCompareMega,
  OddsForecastStranded,
  OddsForecastOutOfReach,
  OddsStillToCome,
  OddsStillPowerPoints,
  ConfirmGemSpend,
  ConfirmOnSmallBox,
  ConfirmOnSmallBoxes,
  ConfirmOnBigBox,
  ConfirmOnBigBoxes,
  ConfirmOnMegaBox,
  ConfirmOnMegaBoxes,
  ConfirmOnSkin,
  ConfirmOnPass,
  ConfirmOnPassWithLevels,
  ConfirmOnCoins,
  SaveExported,
  SaveExportFailed,
  SaveImported,
  SaveImportRefused,
  SaveImportNone,
  SaveNotWritten,
  SaveResetQuestion,
  SaveResetDone,
  SaveImportQuestion,
  OpenTen,
  OpenTenNeed,
  TenTitleSmall,
  TenTitleBig,
  TenTitleMega,
  TenHint,
  TenBox,
  TenBoxHint,
  NewCharacter,
  kCount
};
inline constexpr const char* kScreenTextKeys[] = {
    "COINS",
    "GEMS",
    "POWERPOINTS",
    "ODDS_TITLE_SMALL",
    "ODDS_TITLE_BIG",
    "ODDS_TITLE_MEGA",
    "ODDS_NOTHING",
    "ODDS_ANY_CHARACTER",
    "ODDS_EXPECTED_ITEMS",
    "ODDS_SLOT_HEADER",
    "ODDS_BOX_HEADER",
    "SAVE_SET_ASIDE",
    "SAVE_RESTORED",
    "SAVE_FAILED",
    "SAVE_BOX_FINISHED",
    "SAVE_FOLDER_RECREATED",
    "STRENGTH",
    "LEVEL",
    "CHARACTER_SOURCE_TROPHY_ROAD",
    "CHARACTER_SOURCE_PASS",
    "REWARD_SMALL_BOX",
    "REWARD_BIG_BOX",
    "ODDS_FORECAST_HEADER",
    "ODDS_FORECAST_EXPECTED",
    "ODDS_FORECAST_HALF",
    "ODDS_FORECAST_NINETY",
    "ODDS_FORECAST_GEMS",
    "ODDS_FORECAST_COMPLETE",
    "ODDS_COMPARE_HEADER",
    "ODDS_COMPARE_SMALL",
    "ODDS_COMPARE_BIG",
    "ODDS_COMPARE_MEGA",
    "ODDS_FORECAST_STRANDED",
    "ODDS_FORECAST_OUT_OF_REACH",
    "ODDS_STILL_TO_COME",
    "ODDS_STILL_POWER_POINTS",
    "CONFIRM_GEM_SPEND",
    "CONFIRM_ON_SMALL_BOX",
    "CONFIRM_ON_SMALL_BOXES",
    "CONFIRM_ON_BIG_BOX",
    "CONFIRM_ON_BIG_BOXES",
    "CONFIRM_ON_MEGA_BOX",
    "CONFIRM_ON_MEGA_BOXES",
    "CONFIRM_ON_SKIN",
    "CONFIRM_ON_PASS",
    "CONFIRM_ON_PASS_WITH_LEVELS",
    "CONFIRM_ON_COINS",
    "SAVE_EXPORTED",
    "SAVE_EXPORT_FAILED",
    "SAVE_IMPORTED",
    "SAVE_IMPORT_REFUSED",
    "SAVE_IMPORT_NONE",
    "SAVE_NOT_WRITTEN",
    "SAVE_RESET_QUESTION",
    "SAVE_RESET_DONE",
    "SAVE_IMPORT_QUESTION",
    "OPEN_TEN",
    "OPEN_TEN_NEED",
    "TEN_TITLE_SMALL",
    "TEN_TITLE_BIG",
    "TEN_TITLE_MEGA",
    "TEN_HINT",
    "TEN_BOX",
    "TEN_BOX_HINT",
    "UI_NEW_CHARACTER",
};
static_assert(std::size(kScreenTextKeys) == static_cast<size_t>(ScreenText::kCount), "one key per screen text");
constexpr const char* KeyOf(ScreenText text) { return kScreenTextKeys[static_cast<size_t>(text)]; }

}  // namespace zark
