/*
 * Rolls the contents of the three box kinds. Each case method sets TypeBox, calls Refresh to clear
 * the previous box and set the chances, then fills its slots: coins first, the rest through
 * DropSystem. A drop adds its kind to TypeDropped and its details to the list for that kind, and
 * AnimationOpenCase follows once the order is settled. Lock is shared by the slots and, once set,
 * leaves only power points to roll. A rolled character is unlocked in the shared collection at
 * once, which changes what later slots can give.
 */
#include "classic/DropController.h"

#include <algorithm>

#include "classic/ButtonController.h"
#include "classic/SaveController.h"
#include "classic/Zarkers.h"
#include "engine/Engine.h"

namespace zark::classic {

namespace {

// The roll's scale: chances are thresholds on 0..1,000,000; -1 switches one off.
constexpr int kRollEnd = 1000001;
// Rolls start at 0 and are compared with <=, so a threshold of 0 would still let one roll through.
constexpr int kOff = -1;
// The lowest InfoTable.LVL that qualifies; a character exactly at the level counts.
constexpr int kStarPowerLevel = 7;
constexpr int kGadgetLevel = 9;

struct Range {
  int min;
  int end;  // excluded
};
// Coins of a box's first slot and power points of its other slots, by box kind.
constexpr Range kCoinsByBox[] = {{10, 51}, {23, 150}, {100, 600}};
// DropPowerPoints indexes this by TypeBox, so the rows must follow the numeric order of BoxType.
// The excluded end makes {4, 16} give 4 to 15.
constexpr Range kPowerPointsByBox[] = {{4, 16}, {8, 41}, {15, 121}};
// A small box has 2 slots and a big one 3, with an 85 in 101 chance of one more.
constexpr int kExtraSlotBelow = 85;
constexpr int kExtraSlotEnd = 101;
constexpr int kMegaSlots = 6;
constexpr int kMostSpecialsInMega = 3;

}  // namespace

// Decides which drops set Lock, earn a mega box another slot, and are kept or moved when the
// entries are arranged.
bool IsSpecial(const std::string& entry) { return entry == "Zarker" || entry == "Gadget" || entry == "StarPower"; }

void DropController::Bind(engine::Binder& binder) {
  binder.Field(ZARK_NAMED(Backgrounds));
  binder.Field(ZARK_NAMED(Animation));
  binder.Field(ZARK_NAMED(DescriptionPanel));
  binder.Field(ZARK_NAMED(DropCaseMenu));
  binder.Field(ZARK_NAMED(cards));
  binder.Field(ZARK_NAMED(BackgroundCase));
  binder.Field(ZARK_NAMED(CoinsBackground));
  binder.Field(ZARK_NAMED(BackgroundPowerPoint));
  binder.Field(ZARK_NAMED(ZarkerDropped));
  binder.Field(ZARK_NAMED(CountItem));
  binder.Field(ZARK_NAMED(BackgroundPanelRare));
  binder.Field(ZARK_NAMED(BackgroundRare));
  binder.Field(ZARK_NAMED(ChromaticBackground));
  binder.Field(ZARK_NAMED(ChromaticBG));
  binder.Field(ZARK_NAMED(OtherRareBackground));
  binder.Field(ZARK_NAMED(DroppedColor));
  binder.Field(ZARK_NAMED(zarkers));
  binder.Field(ZARK_NAMED(buttonController));
  binder.Field(ZARK_NAMED(saveController));
  binder.Handler(ZARK_NAMED_METHOD(SmallCase));
  binder.Handler(ZARK_NAMED_METHOD(BigCase));
  binder.Handler(ZARK_NAMED_METHOD(MegaCase));
  binder.Handler(ZARK_NAMED_METHOD(NextDrop));
}

// Needs `cards` to be bound already. Null cards are skipped, so positions in summary_ can differ
// from those in cards; missing parts are left for BindingProblems to report.
void DropController::Awake() {
  summary_.clear();
  for (engine::SceneObject* card : cards) {
    std::optional<std::string> missing;
    if (card) summary_.push_back(SummaryCard::Of(*card, missing));
  }
}

// List sizes are minimums here, so longer lists pass, unlike the exact counts in ButtonController.
std::vector<std::string> DropController::BindingProblems() const {
  std::vector<std::string> problems;
  auto objects = [&](const char* name, const std::vector<engine::ObjectRef>& list, size_t least) {
    if (list.size() < least) {
      problems.push_back(std::string("DropController.") + name + ": needs " + std::to_string(least) + " objects, has " +
                         std::to_string(list.size()));
    }
    for (size_t i = 0; i < list.size(); ++i) {
      if (!list[i]) problems.push_back(std::string("DropController.") + name + "[" + std::to_string(i) + "] is null");
    }
  };
  objects("Backgrounds", Backgrounds, kBackgroundCount);
  objects("cards", cards, kLongestQueue);
  objects("BackgroundCase", BackgroundCase, 3);
  objects("CoinsBackground", CoinsBackground, 3);
  objects("BackgroundPowerPoint", BackgroundPowerPoint, 3);
  objects("ZarkerDropped", ZarkerDropped, kZarkerDroppedCount);
  for (engine::SceneObject* card : cards) {
    std::optional<std::string> missing;
    if (card) SummaryCard::Of(*card, missing);
    if (missing) problems.push_back("DropController.cards: no part " + *missing);
  }
  if (BackgroundPanelRare.size() < kGroupCount)
    problems.push_back("DropController.BackgroundPanelRare: needs 7 colours");
  if (BackgroundRare.size() < kGroupCount - 1) problems.push_back("DropController.BackgroundRare: needs 6 colours");
  // Reduced to const void* so that one loop can test bindings of different types.
  const std::pair<const char*, const void*> required[] = {{"Animation", Animation},
                                                          {"DescriptionPanel", DescriptionPanel},
                                                          {"DropCaseMenu", DropCaseMenu},
                                                          {"CountItem", CountItem},
                                                          {"zarkers", zarkers},
                                                          {"buttonController", buttonController},
                                                          {"saveController", saveController}};
  for (auto [name, bound] : required) {
    if (!bound) problems.push_back(std::string("DropController.") + name + " is not bound");
  }
  return problems;
}

// Must run before any slot is rolled, and needs zarkers to be bound. The group flags are read
// after UnlockRareCaharacters has run.
void DropController::Refresh() {
  zarkers->UnlockRareCaharacters();
  for (SummaryCard& card : summary_) card.Hide();
  HideBackgrounds();
  Lock = false;
  SpecialNumber = 0;
  TypeDropped.clear();
  Zarkers.clear();
  Money.clear();
  PowerPoint.clear();
  StarPower.clear();
  Gadget.clear();
  // These are upper limits on one roll, not separate shares. With every group on, Mythic wins 1139
  // to 2573, since Legendary is tested first and takes 0 to 1138. If Mythic is off, those rolls
  // fall through to Epic.
  RareChance = zarkers->RareUnlockCharacters ? 27662 : kOff;
  SuperRareChance = zarkers->SuperRareUnlockCharacters ? 12470 : kOff;
  EpicChance = zarkers->EpicUnlockCharacters ? 5641 : kOff;
  MificChance = zarkers->MythicUnlockCharacters ? 2573 : kOff;
  LegendaryChance = zarkers->LegendaryUnlockCharacters ? 1138 : kOff;
  // Star powers and gadgets have no group flag; an empty candidate list is what stops them.
  StarPowerChance = 10730;
  GadgetChance = 21033;
}

// A false result means the chosen kind had nothing left to give and recorded nothing, so the slot
// is rolled again. Power points end the loop even when they add no entry.
void DropController::DropSystem() {
  while (!RollOnce()) {
  }
}

// Tests run from the lowest threshold up, so the order of the lines is part of the odds. For
// example, a = 8000 misses Epic at 5641 and lands on star power at 10730. When Lock is set every
// special test fails and the slot goes to power points.
bool DropController::RollOnce() {
  auto& random = engine().random;
  const int a = random.Range(0, kRollEnd);
  if (!Lock && a <= LegendaryChance) return DropCharacter(5);
  if (!Lock && a <= MificChance) return DropCharacter(4);
  if (!Lock && a <= EpicChance) return DropCharacter(3);
  if (!Lock && a <= StarPowerChance) return DropStarPower();
  if (!Lock && a <= SuperRareChance) {
    engine().log.Write("SuperRare");
    return DropCharacter(2);
  }
  // Gadgets use a second roll, made only after the tests above have missed, and come before Rare.
  // With a = 20000 and Rare on, b up to 21033 gives a gadget and a higher b gives a Rare
  // character.
  const int b = random.Range(0, kRollEnd);
  if (!Lock && b <= GadgetChance) return DropGadget();
  if (!Lock && a <= RareChance) {
    engine().log.Write("Rare");
    return DropCharacter(1);
  }
  DropPowerPoints();
  return true;
}

// Picks evenly among the group's locked characters. RollOnce passes groups 1 to 5 only, so
// TrophyRoad and Chromatic characters do not drop here.
bool DropController::DropCharacter(int group) {
  std::vector<Character>& characters = *zarkers->Group(group);
  std::vector<int> locked;
  for (size_t i = 0; i < characters.size(); ++i) {
    if (!characters[i].Unlocked) locked.push_back(static_cast<int>(i));
  }
  if (locked.empty()) return false;
  const int index = locked[static_cast<size_t>(engine().random.Range(0, static_cast<int>(locked.size())))];
  TypeDropped.push_back("Zarker");
  Zarkers.push_back({index, static_cast<Rare>(group)});
  // Marked now so that a later slot cannot roll the same character, and can already give it power
  // points.
  characters[static_cast<size_t>(index)].Unlocked = true;
  return true;
}

namespace {

// Every (character, item) of an unlocked character at `level` or above whose item is not unlocked.
template <class Item>
std::vector<StarPowerStruct> ItemCandidates(classic::Zarkers& zarkers, std::vector<Item> Character::*items, int level) {
  // StarPowerStruct serves for both item kinds here; DropGadget copies its pick into a
  // GadgetStruct.
  std::vector<StarPowerStruct> found;
  for (int g = 0; g < kGroupCount; ++g) {
    const std::vector<Character>& characters = *zarkers.Group(g);
    for (size_t i = 0; i < characters.size(); ++i) {
      const Character& c = characters[i];
      if (!c.Unlocked || c.InfoTable.LVL < level) continue;
      const std::vector<Item>& list = c.*items;
      for (size_t k = 0; k < list.size(); ++k) {
        if (!list[k].Unlocked) found.push_back({static_cast<int>(i), static_cast<int>(k), static_cast<Rare>(g)});
      }
    }
  }
  return found;
}

}  // namespace

// The choice is even over items, not characters: someone with two locked star powers is twice as
// likely to be picked as someone with one.
bool DropController::DropStarPower() {
  auto found = ItemCandidates(*zarkers, &Character::starPowers, kStarPowerLevel);
  if (found.empty()) return false;
  TypeDropped.push_back("StarPower");
  StarPower.push_back(found[static_cast<size_t>(engine().random.Range(0, static_cast<int>(found.size())))]);
  return true;
}

bool DropController::DropGadget() {
  auto found = ItemCandidates(*zarkers, &Character::gadgets, kGadgetLevel);
  if (found.empty()) return false;
  const StarPowerStruct& pick = found[static_cast<size_t>(engine().random.Range(0, static_cast<int>(found.size())))];
  TypeDropped.push_back("Gadget");
  Gadget.push_back({pick.index, pick.count, pick.rare_});
  return true;
}

// Gives points to an unlocked character that has had none from this box yet, so one box holds at
// most one grant per character.
void DropController::DropPowerPoints() {
  std::vector<std::pair<int, Rare>> found;
  for (int g = 0; g < kGroupCount; ++g) {
    const std::vector<Character>& characters = *zarkers->Group(g);
    for (size_t i = 0; i < characters.size(); ++i) {
      if (!characters[i].Unlocked) continue;
      // Both fields are compared because the same index occurs in different groups.
      const bool given = std::any_of(PowerPoint.begin(), PowerPoint.end(), [&](const PowerPointsStruct& p) {
        return p.index == static_cast<int>(i) && p.rare_ == static_cast<Rare>(g);
      });
      if (!given) found.emplace_back(static_cast<int>(i), static_cast<Rare>(g));
    }
  }
  if (found.empty()) return;  // the slot yields nothing
  auto [index, group] = found[static_cast<size_t>(engine().random.Range(0, static_cast<int>(found.size())))];
  const Range amount = kPowerPointsByBox[static_cast<int>(TypeBox)];
  TypeDropped.push_back("PowerPoint");
  PowerPoint.push_back({index, engine().random.Range(amount.min, amount.end), group});
}

// Lock then stays set until the next Refresh, which limits small and big boxes to one special.
void DropController::LockOnSpecial() {
  if (HasSpecial()) Lock = true;
}

void DropController::SmallCase() {
  TypeBox = BoxType::SmallBox;
  Refresh();
  int slots = 2;
  for (int s = 0;; ++s) {
    // Rolled again on each slot while the count is still 2, so the box gets two tries. Both miss
    // with a chance of (16/101)², about 2.5%.
    if (slots == 2 && engine().random.Range(0, kExtraSlotEnd) < kExtraSlotBelow) slots = 3;
    if (s == 0) {
      TypeDropped.push_back("Money");
      Money.push_back({engine().random.Range(kCoinsByBox[0].min, kCoinsByBox[0].end)});
    } else {
      DropSystem();
    }
    LockOnSpecial();
    // Tested at the end because the roll above can raise `slots` during what would have been the
    // last pass.
    if (s + 1 >= slots) break;
  }
  // A small box that drops something special shows only that.
  if (HasSpecial()) std::erase_if(TypeDropped, [](const std::string& e) { return !IsSpecial(e); });
  AnimationOpenCase();
}

void DropController::BigCase() {
  TypeBox = BoxType::BigBox;
  Refresh();
  int slots = 3;
  for (int s = 0;; ++s) {
    // Three tries here, one per slot until a hit; all miss with a chance of (16/101)³, about 0.4%.
    if (slots == 3 && engine().random.Range(0, kExtraSlotEnd) < kExtraSlotBelow) {
      engine().log.Write("4");
      slots = 4;
    }
    if (s == 0) {
      TypeDropped.push_back("Money");
      Money.push_back({engine().random.Range(kCoinsByBox[1].min, kCoinsByBox[1].end)});
    } else {
      DropSystem();
    }
    LockOnSpecial();
    if (s + 1 >= slots) break;
  }
  // Unlike a small box, a big one keeps its coins and power points and only puts the special after
  // them.
  if (HasSpecial()) MoveSpecialsToEnd();
  AnimationOpenCase();
}

// Each special adds a slot, so it does not use up one of the six. The third also sets Lock: three
// specials stretch the box to 9 slots, and the slots after the third can give only power points.
void DropController::MegaCase() {
  TypeBox = BoxType::MegaBox;
  Refresh();
  int slots = kMegaSlots;
  int specials = 0;
  for (int s = 0; s < slots; ++s) {
    // Tells an entry added by this slot from an older one; without it, an empty slot after a
    // special would count that special twice.
    const size_t before = TypeDropped.size();
    if (s == 0) {
      TypeDropped.push_back("Money");
      Money.push_back({engine().random.Range(kCoinsByBox[2].min, kCoinsByBox[2].end)});
    } else {
      DropSystem();
    }
    // A slot that yields nothing (no character unlocked, so no power points)
    // adds no entry; the slot's own entry is the one it appended, if any.
    if (specials < kMostSpecialsInMega && TypeDropped.size() > before && IsSpecial(TypeDropped.back())) {
      ++slots;
      if (specials == kMostSpecialsInMega - 1) Lock = true;
      ++specials;
    }
  }
  if (HasSpecial()) MoveSpecialsToEnd();
  AnimationOpenCase();
}

void DropController::MoveSpecialsToEnd() {
  // Two passes; the entry that slides into a moved entry's place is looked at in the next pass.
  for (int pass = 0; pass < 2; ++pass) {
    // In Money, Zarker, Gadget, PowerPoint, the first pass moves Zarker and skips Gadget, which
    // slid into its place; the second moves Gadget. The result is Money, PowerPoint, Gadget,
    // Zarker, so specials may change order among themselves. A run of three leaves one for the
    // second pass, and three is the most a box holds.
    for (size_t p = 0; p < TypeDropped.size(); ++p) {
      if (!IsSpecial(TypeDropped[p])) continue;
      // Copied out first, since the erase destroys the element.
      std::string entry = TypeDropped[p];
      TypeDropped.erase(TypeDropped.begin() + static_cast<std::ptrdiff_t>(p));
      TypeDropped.push_back(std::move(entry));
    }
  }
}

// Smallest amount first, with equal amounts left in the order they were rolled. TypeDropped needs
// no matching change, as its power point entries are identical strings.
void DropController::Sort() {
  std::stable_sort(PowerPoint.begin(), PowerPoint.end(),
                   [](const PowerPointsStruct& x, const PowerPointsStruct& y) { return x.count < y.count; });
}

}  // namespace zark::classic
