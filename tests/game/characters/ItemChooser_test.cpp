/*
 * Exercises the item chooser, where a player looks through a character's gadgets and star powers
 * and picks one to carry. The fixture gives the starting character two items of each kind and
 * opens its sheet; tests then adjust the record, open a tab with ChangeItem, and press cells with
 * ChangeGadgetOrSpOrEquipment. The checks keep two states apart: the item on show, held by the
 * controller, and the item carried, held in the character's record. Looking moves the first, and
 * only pressing an earned item moves the second.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/WidgetAccess.h"
#include "game/characters/DescriptionCharacterManager.h"
#include "game/hud/ValuesManager.h"
#include "game/screens/ScreensFixture.h"
#include "game/startup/ItemChooserParts.h"
#include "support/CaseName.h"

namespace zark {
namespace {

using parts::ItemCell;
using parts::ItemChooser;
using parts::SheetSlot;

// A failing case is printed by its name.
template <class Case>
requires requires(const Case& c) { c.name; }
// The test library finds this overload through the namespace of the case type, so it has to stay
// in the same namespace as the case structs. The constraint leaves types without a name member to
// the default printing.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The item chooser on the sheet of the starting character (record 0, the
// selected one), whose catalogue entry is given two gadgets and two star
// powers with pictures and names of their own; the two locked pictures
// differ, so a slot showing the other kind's picture is caught.
class Chooser : public testing::Screens {
 protected:
  // Runs before each test body, so the sheet is already open when a test edits the record. The
  // catalogue entry and locked pictures are set before OpenSheet, because opening copies them into
  // the sheet's slots.
  Chooser() {
    ZarkerInfo& e = Entry();
    e.gadgets = {{"Gadget A", "About gadget A", "art/test/gadget_a.png"},
                 {"Gadget B", "About gadget B", "art/test/gadget_b.png"}};
    e.starPower = {{"Power A", "About power A", "art/test/power_a.png"},
                   {"Power B", "About power B", "art/test/power_b.png"}};
    CharacterDB& r = Character();
    r.earned = true;
    // Two flags to match the two items of each kind, with nothing earned; tests overwrite them as
    // needed.
    r.earnedGadget = {false, false};
    r.earnedSP = {false, false};
    sheet().lockedGadget = "art/test/locked_gadget.png";
    sheet().lockedSP = "art/test/locked_power.png";
    OpenSheet();
  }

  DescriptionCharacterManager& sheet() { return *panels().descriptionCharacterManager; }
  ValuesManager& hud() { return *engine().scene.Get<ValuesManager>(); }
  // Group 0, entry 0 of the catalogue and position 0 of the record are the same character, so
  // Entry and Character must be changed together when the number of items changes.
  ZarkerInfo& Entry() { return controller().zarkersDatabase[0].zarkerInfo_[0]; }
  CharacterDB& Character() { return record().characterDB_[0]; }

  // Leads to the sheet as a player would, from the characters panel to the description and then
  // the character named by the card. The final Sounds() call discards what the opening played, so
  // a test hears only its own actions.
  void OpenSheet() {
    engine::SceneObject* templates = engine().scene.Find("Canvas/CharactersPanel/Templates");
    engine::SceneObject& card = engine().scene.Instantiate(*templates->GetChild(0), *templates);
    card.name = "0";
    panels().ChangePanel("OpenCharactersPanel");
    panels().ChangePanel("OpenDescriptionCharacter");
    sheet().ShowDescriptionCharacter(&card);
    Sounds();
  }

  engine::SceneObject* Content() { return panels().ItemsContent; }
  engine::SceneObject* Cell(size_t i) { return ChildAt(Content(), ItemChooser::Cell(i)); }
  engine::SceneObject* In(size_t cell, const engine::Part& part) { return ChildAt(Cell(cell), part); }
  // Any kind other than "Gadget" gives the star power slot, so callers pass only "Gadget" or "SP".
  engine::SceneObject* Slot(const std::string& kind) {
    return ChildAt(Content(), kind == "Gadget" ? ItemChooser::gadgetSlot : ItemChooser::starPowerSlot);
  }
  std::string Label(const engine::Part& part) { return ChildAt(Content(), part)->text->text; }
  static bool Shown(engine::SceneObject* o) { return o && o->activeSelf(); }
  // The highlight marks the item on show and is the cell's own image; the carried mark is a
  // separate child, so a cell can have either one without the other.
  static bool Highlighted(engine::SceneObject* cell) { return cell->image->enabled; }
  // Reads x alone as the cell's size: 1 for the item on show and 0.85 for the others.
  static float Scale(engine::SceneObject* cell) { return cell->rect.scale.x; }
};

// Opening a tab only looks: what is carried stays carried, and the tab opens
// on the carried item, or on the first when none is carried.
struct TabCase {
  std::string name;
  std::string kind;
  std::vector<bool> earned;
  // Index of the carried item, or -1 for none.
  int carried;
};

class ChooserTab : public Chooser, public ::testing::WithParamInterface<TabCase> {};

TEST_P(ChooserTab, OpeningShowsTheCarriedItemAndCarriesNothing) {
  const TabCase& c = GetParam();
  // Selects between the two kinds. The conditional expressions below yield the fields themselves,
  // so each assignment writes to the gadget or the star power side of the record.
  const bool gadgets = c.kind == "Gadget";
  CharacterDB& r = Character();
  (gadgets ? r.earnedGadget : r.earnedSP) = c.earned;
  (gadgets ? r.nowGadget : r.nowSP) = c.carried;
  // The other kind has its first item earned and carried; it must stay so.
  (gadgets ? r.earnedSP : r.earnedGadget) = {true, false};
  (gadgets ? r.nowSP : r.nowGadget) = 0;
  // Copied after both kinds are set up, so that opening or switching tabs can be shown to leave
  // the whole character untouched.
  const CharacterDB before = r;

  controller().ChangeItem(c.kind);

  EXPECT_TRUE(Shown(panels().ItemsPanel));
  EXPECT_EQ(r, before);
  // With nothing carried (-1) the tab opens on item 0; with 1 carried it opens on item 1.
  const size_t onShow = c.carried < 0 ? 0 : static_cast<size_t>(c.carried);
  EXPECT_EQ(controller().nowChangeType, c.kind);
  EXPECT_EQ(controller().nowIDGadgetOrSp, static_cast<int>(onShow));
  EXPECT_EQ(Shown(ChildAt(Content(), ItemChooser::gadgetsHeading)), gadgets);
  EXPECT_EQ(Shown(ChildAt(Content(), ItemChooser::starPowersHeading)), !gadgets);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(Highlighted(Cell(i)), i == onShow) << "cell " << i;
    // Compares two truths rather than two sizes: the cell on show must be at exactly full scale
    // and the other must not be.
    EXPECT_EQ(Scale(Cell(i)) == 1.0f, i == onShow) << "cell " << i;
    // Compared with the carried index itself, not with onShow: at -1 neither cell has the mark,
    // although cell 0 is highlighted.
    EXPECT_EQ(Shown(In(i, ItemCell::carried)), static_cast<int>(i) == c.carried) << "cell " << i;
  }
  const std::string name = gadgets ? Entry().gadgets[onShow].nameGadget : Entry().starPower[onShow].nameStarPower;
  const std::string about =
      gadgets ? Entry().gadgets[onShow].descriptionGadget : Entry().starPower[onShow].descriptionStarPower;
  EXPECT_EQ(Label(ItemChooser::name), name);
  EXPECT_EQ(Label(ItemChooser::description), about);
  // At level 1 the tab's slot is locked until an item is carried, and then shows it.
  engine::SceneObject* slot = Slot(c.kind);
  // The lock depends on carrying, not earning: with gadget 0 earned but none carried, the slot is
  // still locked and shows the locked picture.
  EXPECT_EQ(Shown(ChildAt(slot, SheetSlot::lock)), c.carried < 0);
  if (c.carried < 0) {
    EXPECT_EQ(slot->image->sprite, gadgets ? sheet().lockedGadget : sheet().lockedSP);
  } else {
    // The cast is valid only in this branch, where the index is known not to be negative.
    const auto at = static_cast<size_t>(c.carried);
    EXPECT_EQ(slot->image->sprite, gadgets ? Entry().gadgets[at].icoGadget : Entry().starPower[at].icoStarPower);
  }

  // Switching tabs back and forth changes nothing either.
  controller().ChangeTypeOfItem(gadgets ? "SP" : "Gadget");
  // Coming back from the other tab must land on the same item, since the item on show is worked
  // out afresh from the carried one.
  controller().ChangeTypeOfItem(c.kind);
  EXPECT_EQ(r, before);
  EXPECT_EQ(controller().nowIDGadgetOrSp, static_cast<int>(onShow));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooserTab,
    ::testing::Values(TabCase{"gadget 0 earned, none carried", "Gadget", {true, false}, -1},
                      TabCase{"gadget 0 carried", "Gadget", {true, true}, 0},
                      TabCase{"gadget 1 carried with gadget 0 earned", "Gadget", {true, true}, 1},
                      TabCase{"gadget 1 carried with gadget 0 not earned", "Gadget", {false, true}, 1},
                      TabCase{"star power 1 carried with star power 0 earned", "SP", {true, true}, 1},
                      TabCase{"star power 0 earned, none carried", "SP", {true, false}, -1},
                      TabCase{"star power 0 not earned, none carried", "SP", {false, false}, -1}),
    testing::CaseName{});

// The lock marks of the chooser's two slots and their pictures, by level,
// tab and what is earned. The slot of the kind not on show keeps its locked
// picture, and its lock mark below its level, even with an item carried.
struct SlotCase {
  std::string name;
  int level;
  std::string kind;
  // An earned item 0 is also made the carried one, and a kind not earned gets -1, so a single flag
  // sets both parts of the record.
  bool gadgetEarned, powerEarned;  // item 0 of each, carried from before
  bool gadgetLock, powerLock;
  bool gadgetPicture, powerPicture;  // the carried item's picture, not the locked one
};

class ChooserSlots : public Chooser, public ::testing::WithParamInterface<SlotCase> {};

// The level goes into nowStrength before the tab opens, because opening is what sets the marks and
// pictures of both slots.
TEST_P(ChooserSlots, LockMarksAndPicturesFollowLevelAndTab) {
  const SlotCase& c = GetParam();
  CharacterDB& r = Character();
  r.nowStrength = c.level;
  r.earnedGadget = {c.gadgetEarned, false};
  r.earnedSP = {c.powerEarned, false};
  r.nowGadget = c.gadgetEarned ? 0 : -1;
  r.nowSP = c.powerEarned ? 0 : -1;

  controller().ChangeItem(c.kind);

  EXPECT_EQ(Shown(ChildAt(Slot("Gadget"), SheetSlot::lock)), c.gadgetLock);
  EXPECT_EQ(Shown(ChildAt(Slot("SP"), SheetSlot::lock)), c.powerLock);
  // Each slot is compared with the locked picture of its own kind, which works because the fixture
  // made the two differ.
  EXPECT_EQ(Slot("Gadget")->image->sprite, c.gadgetPicture ? Entry().gadgets[0].icoGadget : sheet().lockedGadget);
  EXPECT_EQ(Slot("SP")->image->sprite, c.powerPicture ? Entry().starPower[0].icoStarPower : sheet().lockedSP);
}

// The gadget lock lifts at level 8 and the star power lock at level 9, even with nothing carried.
// Below those levels a carried item unlocks its slot only on its own tab: at level 5 a carried
// star power shows as locked on the gadget tab and unlocked on its own. At level 11 on the gadget
// tab both locks are gone, yet the star power slot keeps its locked picture.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooserSlots,
    ::testing::Values(
        SlotCase{"level 5 nothing earned", 5, "Gadget", false, false, true, true, false, false},
        SlotCase{"level 5 gadget carried on its tab", 5, "Gadget", true, false, false, true, true, false},
        SlotCase{"level 5 star power carried on the gadget tab", 5, "Gadget", false, true, true, true, false, false},
        SlotCase{"level 5 star power carried on its tab", 5, "SP", true, true, true, false, false, true},
        SlotCase{"level 7 gadget locked, as none can drop yet", 7, "Gadget", false, false, true, true, false, false},
        SlotCase{"level 8 gadget unlocked with nothing carried", 8, "Gadget", false, false, false, true, false, false},
        SlotCase{"level 8 star power still locked", 8, "SP", false, false, false, true, false, false},
        SlotCase{"level 9 both unlocked", 9, "SP", false, false, false, false, false, false},
        SlotCase{"level 11 gadget tab keeps the star power picture locked", 11, "Gadget", true, true, false, false,
                 true, false}),
    testing::CaseName{});

// The slots count the earned items against all the character has, and the
// tab shows one cell per item.
struct CountCase {
  std::string name;
  // Number of items in the catalogue entry; the earned lists below have the same lengths.
  size_t gadgets, powers;
  std::vector<bool> earnedGadget, earnedSP;
  std::string gadgetCount, powerCount;
};

class ChooserCounts : public Chooser, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ChooserCounts, SlotsCountEarnedAgainstTotalAndTabsShowACellPerItem) {
  const CountCase& c = GetParam();
  // Shrinks or keeps the fixture's two items per kind, so a case can have at most two without
  // adding blank ones.
  Entry().gadgets.resize(c.gadgets);
  Entry().starPower.resize(c.powers);
  Character().earnedGadget = c.earnedGadget;
  Character().earnedSP = c.earnedSP;

  controller().ChangeItem("Gadget");
  EXPECT_EQ(ChildAt(Slot("Gadget"), SheetSlot::count)->text->text, c.gadgetCount);
  EXPECT_EQ(ChildAt(Slot("SP"), SheetSlot::count)->text->text, c.powerCount);
  // The chooser's two cells are fixed objects, so a surplus one is hidden rather than removed:
  // with one gadget, cell 0 shows and cell 1 does not.
  for (size_t i = 0; i < 2; ++i) EXPECT_EQ(Shown(Cell(i)), i < c.gadgets) << "gadget cell " << i;
  controller().ChangeTypeOfItem("SP");
  for (size_t i = 0; i < 2; ++i) EXPECT_EQ(Shown(Cell(i)), i < c.powers) << "star-power cell " << i;
}

// The first number counts the earned flags wherever they stand: {false, true} gives 1/2 although
// the first star power is not earned.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooserCounts,
    ::testing::Values(CountCase{"two each none earned", 2, 2, {false, false}, {false, false}, "0/2", "0/2"},
                      CountCase{"one gadget earned of one", 1, 2, {true}, {false, true}, "1/1", "1/2"},
                      CountCase{"both star powers earned", 1, 2, {false}, {true, true}, "0/1", "2/2"}),
    testing::CaseName{});

// A cell's picture: the item's own when earned; otherwise the locked picture
// with the lock overlay over the item's picture.
TEST_F(Chooser, EarnedCellsShowTheItemAndOthersTheLockOverIt) {
  // One item of each state, so a single opening covers both kinds of cell.
  Character().earnedSP = {false, true};
  controller().ChangeItem("SP");
  EXPECT_EQ(In(0, ItemCell::picture)->image->sprite, sheet().lockedSP);
  EXPECT_TRUE(Shown(In(0, ItemCell::lockOverlay)));
  // The overlay has a picture of its own for the item, so the player can still see what is locked
  // while the main picture shows the locked image.
  EXPECT_EQ(In(0, ItemCell::lockedPicture)->image->sprite, Entry().starPower[0].icoStarPower);
  EXPECT_EQ(In(1, ItemCell::picture)->image->sprite, Entry().starPower[1].icoStarPower);
  EXPECT_FALSE(Shown(In(1, ItemCell::lockOverlay)));

  // The same cells on the gadget tab, with only gadget 0 earned.
  Character().earnedGadget = {true, false};
  // The same cell objects now swap roles, cell 0 from locked to earned and cell 1 the other way. A
  // picture or overlay left over from the star power tab would fail the checks below.
  controller().ChangeTypeOfItem("Gadget");
  EXPECT_EQ(In(0, ItemCell::picture)->image->sprite, Entry().gadgets[0].icoGadget);
  EXPECT_FALSE(Shown(In(0, ItemCell::lockOverlay)));
  EXPECT_EQ(In(1, ItemCell::picture)->image->sprite, sheet().lockedGadget);
  EXPECT_TRUE(Shown(In(1, ItemCell::lockOverlay)));
  EXPECT_EQ(In(1, ItemCell::lockedPicture)->image->sprite, Entry().gadgets[1].icoGadget);
}

TEST_F(Chooser, PressingAnItemNotEarnedShowsItButCarriesNothing) {
  Character().earnedGadget = {true, false};
  // Gadget 0 is carried from the start, so a press on gadget 1 that wrongly carried it would
  // change the record.
  Character().nowGadget = 0;
  controller().ChangeItem("Gadget");
  const CharacterDB before = Character();
  // Empties the list of sounds from opening the tab, leaving only the press for the check at the
  // end.
  Sounds();

  controller().ChangeGadgetOrSpOrEquipment(Cell(1));

  EXPECT_EQ(Character(), before);
  // The item on show moves to 1 while the record still carries 0; the highlight and texts follow
  // the former and the carried mark the latter.
  EXPECT_EQ(controller().nowIDGadgetOrSp, 1);
  EXPECT_TRUE(Highlighted(Cell(1)));
  EXPECT_FLOAT_EQ(Scale(Cell(1)), 1.0f);
  EXPECT_FALSE(Highlighted(Cell(0)));
  EXPECT_FLOAT_EQ(Scale(Cell(0)), 0.85f);
  EXPECT_TRUE(Shown(In(0, ItemCell::carried)));
  EXPECT_FALSE(Shown(In(1, ItemCell::carried)));
  EXPECT_EQ(Label(ItemChooser::name), "Gadget B");
  EXPECT_EQ(Label(ItemChooser::description), "About gadget B");
  // An unearned item still gives the ordinary click, once, and no other sound.
  EXPECT_EQ(Sounds(), std::vector<std::string>{panels().click->audio->clip});
}

TEST_F(Chooser, PressingAnEarnedItemCarriesItAndTheHeadUpDisplayShowsIt) {
  Character().earnedSP = {false, true};
  controller().ChangeItem("SP");
  // The display must not show a star power yet, or its appearance after the press would prove
  // nothing.
  ASSERT_FALSE(Shown(hud().sp));

  controller().ChangeGadgetOrSpOrEquipment(Cell(1));

  EXPECT_EQ(Character().nowSP, 1);
  // Carrying a star power must leave the gadget side alone, still at -1 for none.
  EXPECT_EQ(Character().nowGadget, -1);
  EXPECT_TRUE(Shown(In(1, ItemCell::carried)));
  EXPECT_FALSE(Shown(In(0, ItemCell::carried)));
  EXPECT_EQ(Slot("SP")->image->sprite, Entry().starPower[1].icoStarPower);
  EXPECT_FALSE(Shown(ChildAt(Slot("SP"), SheetSlot::lock)));
  EXPECT_TRUE(Shown(hud().sp));
  EXPECT_EQ(hud().sp->image->sprite, Entry().starPower[1].icoStarPower);
  // The sheet behind keeps its slot until it is filled again.
  EXPECT_EQ(sheet().sp->image->sprite, sheet().lockedSP);
}

// The equipment kinds open the chooser with no cells and change nothing.
struct EquipmentCase {
  std::string name;
  std::string kind;
};

class ChooserEquipment : public Chooser, public ::testing::WithParamInterface<EquipmentCase> {};

TEST_P(ChooserEquipment, OpensWithNoCellsAndChangesNothing) {
  Character().earnedGadget = {true, true};
  Character().earnedSP = {true, true};
  // Opens a tab with cells and a heading first, so the equipment kind has something to hide.
  controller().ChangeItem("Gadget");
  // Set directly in the record after the tab is open, so that the snapshot holds an item that a
  // stray reset would lose.
  Character().nowGadget = 1;
  const CharacterDB before = Character();

  controller().ChangeItem(GetParam().kind);

  EXPECT_EQ(Character(), before);
  EXPECT_TRUE(Shown(panels().ItemsPanel));
  EXPECT_EQ(controller().nowChangeType, GetParam().kind);
  // Both gadgets and star powers are earned here, so the empty cells come from the kind and not
  // from a lack of items.
  for (size_t i = 0; i < 2; ++i) EXPECT_FALSE(Shown(Cell(i))) << "cell " << i;
  EXPECT_FALSE(Shown(ChildAt(Content(), ItemChooser::gadgetsHeading)));
  EXPECT_FALSE(Shown(ChildAt(Content(), ItemChooser::starPowersHeading)));
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChooserEquipment,
                         ::testing::Values(EquipmentCase{"Equipment0", "Equipment0"},
                                           EquipmentCase{"Equipment1", "Equipment1"}),
                         testing::CaseName{});

// A press that names no item cell of the chooser is logged and changes nothing.
struct BadPressCase {
  std::string name;
  std::string cellName;  // the name given to a copy of cell 0
  // When true, the copy becomes a sibling of the real cells; when false, it goes directly under
  // the chooser's content, where no cell belongs.
  bool insideTheChooser;
  std::string logged;
};

class ChooserBadPress : public Chooser, public ::testing::WithParamInterface<BadPressCase> {};

TEST_P(ChooserBadPress, IsLoggedAndChangesNothing) {
  const BadPressCase& c = GetParam();
  Character().earnedGadget = {true, true};
  controller().ChangeItem("Gadget");
  // Set after opening, so the record carries 1 while the item on show stays 0. Accepting the press
  // as item 0 would then change the record, and accepting it as item 1 would change the item on
  // show.
  Character().nowGadget = 1;
  const CharacterDB before = Character();
  engine::SceneObject& copy =
      engine().scene.Instantiate(*Cell(0), c.insideTheChooser ? *Cell(0)->parent() : *Content());
  copy.name = c.cellName;

  controller().ChangeGadgetOrSpOrEquipment(&copy);

  EXPECT_EQ(Character(), before);
  EXPECT_EQ(controller().nowIDGadgetOrSp, 0);
  EXPECT_TRUE(engine().log.Contains(c.logged));
}

// Each case fails on a different ground: "x1" contains a digit but is no number, "2" is a number
// but the cells are 0 and 1, and "1" names an earned gadget but sits outside the row of cells.
INSTANTIATE_TEST_SUITE_P(Cases, ChooserBadPress,
                         ::testing::Values(BadPressCase{"a name that is no number", "x1", true,
                                                        "ChangeGadgetOrSpOrEquipment: \"x1\" is not an item cell"},
                                           BadPressCase{"an index past the cells", "2", true,
                                                        "ChangeGadgetOrSpOrEquipment: \"2\" is not an item cell"},
                                           BadPressCase{"a cell's name on another object", "1", false,
                                                        "ChangeGadgetOrSpOrEquipment: \"1\" is not an item cell"}),
                         testing::CaseName{});

TEST_F(Chooser, ACellBeyondTheCharactersItemsIsLoggedAndChangesNothing) {
  // Leaves cell 1 as a genuine cell of the chooser with no item behind it. The press therefore
  // passes the cell check and is stopped by the character's item count, which has its own log
  // message.
  Entry().gadgets.resize(1);
  Character().earnedGadget = {true};
  controller().ChangeItem("Gadget");
  const CharacterDB before = Character();

  controller().ChangeGadgetOrSpOrEquipment(Cell(1));

  EXPECT_EQ(Character(), before);
  // The texts still describe the first gadget, so the refused press did not move the item on show
  // either.
  EXPECT_EQ(Label(ItemChooser::name), "Gadget A");
  EXPECT_TRUE(engine().log.Contains("ChangeGadgetOrSpOrEquipment: the character has no item 1"));
}

TEST_F(Chooser, WithNoCharacterOnTheSheetNothingOpens) {
  // The constructor has already opened the sheet on a character, so the id is put back to -1,
  // which stands for no character. ChangeItem must notice this before it opens the panel.
  sheet().id = -1;
  controller().ChangeItem("Gadget");
  EXPECT_FALSE(Shown(panels().ItemsPanel));
  EXPECT_TRUE(engine().log.Contains("ChangeItem: the sheet shows no character"));
}

}  // namespace
}  // namespace zark
