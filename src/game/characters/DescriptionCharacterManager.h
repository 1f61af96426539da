#pragma once

#include <cstdint>
#include <string>

#include "engine/component/Component.h"
#include "engine/component/Connection.h"
#include "engine/core/Color.h"
#include "engine/scene/ObjectRef.h"
#include "engine/sequence/Sequence.h"
#include "game/catalogue/CatalogueRecords.h"
#include "game/characters/GemSpendCheck.h"

namespace zark {

struct Catalogue;
struct CharacterDB;
class LanguagesManager1;
class PlayerDataList;
struct PlayerData;

// The character sheet: fills it from the record and the catalogue, selects
// the character, buys and wears skins and upgrades the level. It remembers
// which character it shows, addressed three ways at once; the skin chooser
// and the item chooser read that. All three start at -1 (none shown yet).
class DescriptionCharacterManager : public engine::Component {
 public:
  static constexpr int kTopLevel = 11;
  static constexpr int kTopRank = 34;
  static constexpr float kCircleSeconds = 1.5f;  // game time the upgrade circle stays

  int32_t rarity = -1;         // catalogue group
  int32_t idInStructure = -1;  // position in the group
  int32_t id = -1;             // position of the record in characterDB_

  PlayerDataList* playerDataList = nullptr;
  LanguagesManager1* languagesManager = nullptr;

  engine::ObjectRef characterNameText;
  engine::ObjectRef rarityText;  // its gradient and animation run for Chromatic only
  engine::ObjectRef characterPanelDescription;
  engine::ObjectRef characterTypeText;
  engine::ObjectRef descriptionCharacterInGame;
  engine::ObjectRef characterIMG;
  engine::ObjectRef trophyText;
  engine::ObjectRef trophySlider;
  engine::ObjectRef rankIMG;
  engine::ObjectRef strength;
  engine::ObjectRef gadget;
  engine::ObjectRef sp;
  engine::ObjectRef attackVal;
  engine::ObjectRef defVal;
  engine::ObjectRef practiceVal;
  engine::ObjectRef super;
  engine::ObjectRef starPoints;
  engine::ObjectRef starPointsVal;
  engine::ObjectRef upgradeBTN;
  engine::ObjectRef selectBTN;
  engine::ObjectRef wardrobeBTN;
  engine::ObjectRef effectUpgradeParticleSystem;
  engine::ObjectRef effectUpgradeCircle;
  engine::ObjectRef skinsScroll;
  Picture lockedGadget;
  Picture lockedSP;
  Picture canUpgradeBTN;
  Picture cantUpgradeBTN;

  // Sound sources.
  engine::ObjectRef click;
  engine::ObjectRef selectCharacterSound;
  engine::ObjectRef upgradeZarker;
  engine::ObjectRef characterSound;  // takes one of the character's voice clips

  // Set by the panels in their Awake.
  const Catalogue* catalogue = nullptr;  // the controller's
  // To the components above it.
  engine::Required<void(const std::string&)> changePanel{*this, "changePanel"};  // a panel command
  engine::Required<void(int)> showNotification{*this, "showNotification"};
  GemSpendCheck confirmGemSpend{*this, "confirmGemSpend"};   // the confirmation dialog
  engine::Required<void()> showValues{*this, "showValues"};  // the head-up currencies
  engine::Required<void()> showPlayer{*this, "showPlayer"};  // the head-up selected character
  // The power-point bar's colour when it is full (ready) or not.
  engine::Required<engine::Color(bool ready)> progressColor{*this, "progressColor"};

  void Bind(engine::Binder& binder) override;

  // Fills the sheet for the character of a list card, whose name is the
  // record position.
  void ShowDescriptionCharacter(engine::SceneObject* card);
  void SelectCharacter();
  // Buys (if not owned) and wears the skin of a chooser card, named by the skin's index.
  void ChangeSkin(engine::SceneObject* card);
  // One level up, paid with the character's power points and coins.
  void UpgradeCharacter();
  // Waits `seconds` (game time), then hides `object`.
  engine::Sequence offOBJ(float seconds, engine::ObjectRef object);

 private:
  // The record and entry on the sheet, or null when the sheet shows none.
  CharacterDB* Record();
  const ZarkerInfo* Entry() const;
  PlayerData* Player();
  // The select, wardrobe and upgrade buttons are hidden for a character not
  // earned; their handlers refuse it too (logged for `caller`).
  bool Earned(const char* caller);
  void ShowRank(const CharacterDB& record);
  // The power-point bar, its label and the upgrade button for the record's level.
  void ShowPowerPoints(const CharacterDB& record);
  void ShowSlot(engine::SceneObject* slot, const std::vector<bool>& earned, int32_t chosen, const Picture& locked,
                const Picture* chosenPicture);
  void PlayVoiceLine(const ZarkerInfo& entry);
  std::string Upper(const std::string& text) const;
};

}  // namespace zark
