#pragma once

#include <array>
#include <string>
#include <vector>

#include "classic/ClassicRecords.h"
#include "engine/component/Binder.h"

namespace zark::classic {

// The classic collection: the characters of the seven groups (read from the
// classic data when the screen is built) and the flags that switch on each
// group's character drops. It lives in memory for the run only.
class Zarkers : public engine::Component {
 public:
  void Bind(engine::Binder& binder) override;
  void Start() override { ZarkersSettingsUpdate(); }

  // Switches on the flag of every rare-to-legendary group that still has a
  // locked character; a flag is never switched off here.
  void UnlockRareCaharacters();
  // The collection's start call: the groups are whole once the data is read,
  // so there is nothing left to set up.
  void ZarkersSettingsUpdate() {}

  // The group with that number, or nullptr outside 0..6.
  std::vector<Character>* Group(int group);
  // The character at position `index` of `group`, or nullptr when there is none.
  Character* Find(int group, int index);
  // The role's display name; empty for a role outside 0..4.
  std::string RoleName(TypeZarker role) const;

  std::string Tank, Destroyer, Support, Hybrid, Killer;
  int32_t MaxPowerPoints = 3740;

  std::vector<Character> TrophyCharacters;
  std::vector<Character> RareCharacters;
  std::vector<Character> SuperRareCharacters;
  std::vector<Character> EpicCharacters;
  std::vector<Character> MythicCharacters;
  std::vector<Character> LegendaryCharacter;
  std::vector<Character> ChromaticCharacters;

  bool RareUnlockCharacters = false;
  bool SuperRareUnlockCharacters = false;
  bool EpicUnlockCharacters = false;
  bool MythicUnlockCharacters = false;
  bool LegendaryUnlockCharacters = false;
};

}  // namespace zark::classic
