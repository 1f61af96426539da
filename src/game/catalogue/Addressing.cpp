/*
 * Looks up catalogue entries by group and index, turns such a pair into one running position, and
 * derives the last pass level and the text-key prefixes. FindEntry holds the bounds checks that
 * RecordPosition relies on.
 */
#include "game/catalogue/Addressing.h"

#include <algorithm>
#include <array>

namespace zark {

int Catalogue::CharacterCount() const {
  int count = 0;
  for (const auto& group : zarkersDatabase) count += static_cast<int>(group.zarkerInfo_.size());
  return count;
}

int RecordPosition(const Catalogue& catalogue, int group, int indexInGroup) {
  if (!FindEntry(catalogue, group, indexInGroup)) return -1;
  // With groups of 3 and 4 entries before it, entry 1 of group 2 gets position 3 + 4 + 1 = 8.
  int position = indexInGroup;
  for (int g = 0; g < group; ++g) position += static_cast<int>(catalogue.zarkersDatabase[g].zarkerInfo_.size());
  return position;
}

const ZarkerInfo* FindEntry(const Catalogue& catalogue, int group, int indexInGroup) {
  if (group < 0 || group >= static_cast<int>(catalogue.zarkersDatabase.size())) return nullptr;
  const auto& entries = catalogue.zarkersDatabase[group].zarkerInfo_;
  if (indexInGroup < 0 || indexInGroup >= static_cast<int>(entries.size())) return nullptr;
  return &entries[indexInGroup];
}

int32_t LastPassLevel(const Catalogue& catalogue) {
  // The cast comes before the subtraction, so an empty lane gives -1 instead of wrapping around.
  return static_cast<int32_t>(std::min(catalogue.ZarkPassItems.size(), catalogue.ZarkPassItemsReward.size())) - 1;
}

std::string GroupPrefix(int group) {
  static const std::array<const char*, kGroupCount> prefixes = {"COMMON", "RARE",      "SUPERRARE", "EPIC",
                                                                "MYTHIC", "LEGENDARY", "CHROMATIC"};
  if (group < 0 || group >= kGroupCount) return {};
  return prefixes[group];
}

}  // namespace zark
