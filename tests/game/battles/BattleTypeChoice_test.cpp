/*
 * Plays taps on the battle type chooser and checks what they leave behind: the type stored in the
 * record, the name on the main panel, and which parts of the chooser are active. Each ChoiceCase
 * gives the taps made once the chooser is open and the state expected after the last one, and one
 * parameterized body runs them all. Separate fixture tests cover the drawing order and an object
 * that names no type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "support/CaseName.h"

namespace zark {
namespace {

using testing::BattleFixture;

constexpr const char* kChooser = "Canvas/MinigamePanel";
constexpr const char* kSurvival = "Canvas/MinigamePanel/BattleTypesContent/Survival";
constexpr const char* kShowdown = "Canvas/MinigamePanel/BattleTypesContent/Survival/SHOWDOWN";
// The last part of an entry's path is the index the cases expect in the record: Choices/8 stores
// 8, and Team/5 stores 5.
constexpr const char* kSolo = "Canvas/MinigamePanel/BattleTypesContent/Survival/SHOWDOWN/Choices/8";
constexpr const char* kDuo = "Canvas/MinigamePanel/BattleTypesContent/Survival/SHOWDOWN/Choices/9";
constexpr const char* kDim = "Canvas/MinigamePanel/BG";

// Negative, so it cannot clash with a real index such as 0. It must be swapped for the earlier
// value before any comparison or lookup.
constexpr int kUnchanged = -1;

struct ChoiceCase {
  const char* name;
  std::vector<const char*> taps;  // after opening the chooser
  int selected;                   // the record's battle type afterwards; kUnchanged: as before
  bool subChoiceShown;
  bool dimShown;
  bool chooserShown;
};

class BattleTypeChoice : public BattleFixture, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(BattleTypeChoice, StoresTheTypeOnlyWhenAnIndexedEntryIsChosen) {
  const ChoiceCase& c = GetParam();
  // Both the record and the label are read before the first tap, because a kUnchanged case has
  // nothing else to compare with.
  const int before = record().selectedBattleType;
  const std::string shownBefore = Find("Canvas/MainPanel/BattleType/BattleTypeText")->text->text;
  Tap("Canvas/MainPanel/BattleType");
  ASSERT_TRUE(Find(kChooser)->activeSelf());
  for (const char* path : c.taps) Tap(path);
  const int selected = c.selected == kUnchanged ? before : c.selected;
  EXPECT_EQ(record().selectedBattleType, selected);
  EXPECT_EQ(Find(kSolo)->activeSelf(), c.subChoiceShown);
  EXPECT_EQ(Find(kDuo)->activeSelf(), c.subChoiceShown);
  EXPECT_EQ(Find(kDim)->activeSelf(), c.dimShown);
  EXPECT_EQ(Find(kChooser)->activeSelf(), c.chooserShown);
  // The main panel and the chooser take turns: exactly one of them is active after each case.
  EXPECT_EQ(Find("Canvas/MainPanel")->activeSelf(), !c.chooserShown);
  // The kUnchanged test comes first, since -1 cast to size_t would index far past the end of
  // battlesTypes_.
  EXPECT_EQ(Find("Canvas/MainPanel/BattleType/BattleTypeText")->text->text,
            c.selected == kUnchanged ? shownBefore
                                     : controller().battlesTypes_[static_cast<size_t>(c.selected)].nameBattleType);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BattleTypeChoice,
    ::testing::Values(
        ChoiceCase{"TheSurvivalEntryOnlyOpensItsSubChoice", {kShowdown}, kUnchanged, true, true, true},
        ChoiceCase{"TheSoloEntryChooses", {kShowdown, kSolo}, 8, false, false, false},
        ChoiceCase{"TheDuoEntryChooses", {kShowdown, kDuo}, 9, false, false, false},
        ChoiceCase{"ATeamEntryChooses", {"Canvas/MinigamePanel/BattleTypesContent/Team/5"}, 5, false, false, false},
        ChoiceCase{"ATeamEntryClosesAnOpenSubChoice",
                   {kShowdown, "Canvas/MinigamePanel/BattleTypesContent/Team/0"},
                   0,
                   false,
                   false,
                   false},
        ChoiceCase{
            "TheDimmingLayerClosesTheSubChoiceAndChoosesNothing", {kShowdown, kDim}, kUnchanged, false, false, true}),
    zark::testing::CaseName());

TEST_F(BattleFixture, TheOpenSubChoiceDrawsAboveTheDimmingLayer) {
  Tap("Canvas/MainPanel/BattleType");
  // Checked before the tap as well, so the enabled canvas below must come from opening the
  // sub-choice.
  EXPECT_FALSE(Find(kSurvival)->canvas->enabled);
  Tap(kShowdown);
  EXPECT_TRUE(Find(kSurvival)->canvas->enabled);
  EXPECT_GT(Find(kSurvival)->canvas->sortOrder, 0);
}

TEST_F(BattleFixture, AnEntryNamingNoBattleTypeChangesNothing) {
  // A value other than 0, so a fallback to the first type would show up as a change.
  record().selectedBattleType = 3;
  controller().ChangeBattleType(Find("Canvas/MinigamePanel/Title"));
  EXPECT_EQ(record().selectedBattleType, 3);
  EXPECT_EQ(engine().log.Lines().back(), "ChangeBattleType: Canvas/MinigamePanel/Title names no battle type");
}

}  // namespace
}  // namespace zark
