/*
 * Finds classic characters by group number and position, names their roles and raises the drop
 * flags of groups with locked characters. Group turns a number into one of the seven vectors and
 * Find adds the bounds check on top. Both return pointers into this component's own data, so they
 * go stale if a vector is resized.
 */
#include "classic/Zarkers.h"

#include <algorithm>

namespace zark::classic {

void Zarkers::Bind(engine::Binder& binder) {
  binder.Field(ZARK_NAMED(Tank));
  binder.Field(ZARK_NAMED(Destroyer));
  binder.Field(ZARK_NAMED(Support));
  binder.Field(ZARK_NAMED(Hybrid));
  binder.Field(ZARK_NAMED(Killer));
  binder.Field(ZARK_NAMED(RareUnlockCharacters));
  binder.Field(ZARK_NAMED(SuperRareUnlockCharacters));
  binder.Field(ZARK_NAMED(EpicUnlockCharacters));
  binder.Field(ZARK_NAMED(MythicUnlockCharacters));
  binder.Field(ZARK_NAMED(LegendaryUnlockCharacters));
  binder.Handler(ZARK_NAMED_METHOD(UnlockRareCaharacters));
}

void Zarkers::UnlockRareCaharacters() {
  // Trophy and chromatic have no flag and so are not listed. An empty group has no locked
  // character, so its flag stays as it was.
  const std::array<std::pair<const std::vector<Character>*, bool*>, 5> groups = {{
      {&RareCharacters, &RareUnlockCharacters},
      {&SuperRareCharacters, &SuperRareUnlockCharacters},
      {&EpicCharacters, &EpicUnlockCharacters},
      {&MythicCharacters, &MythicUnlockCharacters},
      {&LegendaryCharacter, &LegendaryUnlockCharacters},
  }};
  for (auto [group, flag] : groups) {
    if (std::any_of(group->begin(), group->end(), [](const Character& c) { return !c.Unlocked; })) *flag = true;
  }
}

std::vector<Character>* Zarkers::Group(int group) {
  switch (group) {
    case 0:
      return &TrophyCharacters;
    case 1:
      return &RareCharacters;
    case 2:
      return &SuperRareCharacters;
    case 3:
      return &EpicCharacters;
    case 4:
      return &MythicCharacters;
    case 5:
      return &LegendaryCharacter;
    case 6:
      return &ChromaticCharacters;
    default:
      return nullptr;
  }
}

Character* Zarkers::Find(int group, int index) {
  std::vector<Character>* characters = Group(group);
  // The sign is tested before the cast, since -1 would become a huge size_t. In a group of 4,
  // positions 0 to 3 are found, while 4 and -1 give nullptr.
  if (!characters || index < 0 || static_cast<size_t>(index) >= characters->size()) return nullptr;
  return &(*characters)[static_cast<size_t>(index)];
}

std::string Zarkers::RoleName(TypeZarker role) const {
  switch (role) {
    case TypeZarker::Tank:
      return Tank;
    case TypeZarker::Destroyer:
      return Destroyer;
    case TypeZarker::Support:
      return Support;
    case TypeZarker::Hybrid:
      return Hybrid;
    case TypeZarker::Killer:
      return Killer;
  }
  // Reached only by a value that matches no enumerator, such as a number cast to TypeZarker.
  return {};
}

}  // namespace zark::classic
