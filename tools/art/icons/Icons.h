#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/Canvas.h"
#include "art/Text.h"

namespace zark::art {

// Rank k (0 to 34): seven tiers of five, told apart by the badge's shape as
// well as its metal; the rank number in the middle and one to five pips.
Canvas RankBadge(int rank, const TextPainter& text, int size);

// The card background and the character-sheet background of rarity r,
// in its colour and with a pattern and r + 1 pips of its own, so rarity
// reads without colour as well.
Canvas RarityCard(int rarity, Rgba colour, int width, int height);
Canvas RarityPanel(int rarity, Rgba colour, int width, int height);

// A battle type's icon: its glyph on a tile of its own colour.
Canvas BattleIcon(const std::string& glyph, Rgba tile, int size);

// A map seen from above, laid out from `seed` with mirror symmetry.
struct MapTheme {
  Rgba ground, groundAlt, wall, bush, water;
  std::string marker;  // the glyph of the objective
  bool storm = false;  // survival maps show the closing storm at the edges
};
Canvas MapPicture(const MapTheme& theme, unsigned seed, int width, int height);

// A profile emblem: a glyph on a round badge.
Canvas EmblemBadge(const std::string& glyph, Rgba colour, Rgba badge, int size);

// One picture of the interface kit, written to art/ui/<name>.png.
struct KitPicture {
  std::string name;
  int width, height;
  std::function<void(Canvas&)> draw;  // draws into a canvas of that size
};
const std::vector<KitPicture>& InterfaceKit();

}  // namespace zark::art
