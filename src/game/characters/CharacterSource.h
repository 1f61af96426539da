#pragma once

#include <functional>
#include <string>

#include "game/catalogue/Catalogue.h"

namespace zark {

// Where a character not yet earned can be had.
struct CharacterSource {
  enum class Kind { Boxes, TrophyRoad, Pass };
  Kind kind = Kind::Boxes;
  int stage = 0;  // on the trophy road, the stage as the road numbers it (from 1)
  friend bool operator==(const CharacterSource&, const CharacterSource&) = default;
};

// The source of catalogue entry (group, indexInGroup): the trophy-road stage
// whose reward it is, the pass when a lane of the pass gives it or it is
// kept for the pass, and the boxes otherwise.
CharacterSource SourceOf(const Catalogue& catalogue, int group, int indexInGroup);

// The source as a card says it, with `text` giving a language text by key.
std::string SourceText(const CharacterSource& source, const std::function<std::string(const std::string&)>& text);

}  // namespace zark
