/*
 * Checks how the classic screen's panels, collection list and character cards answer to commands
 * and unlocks. The command tests send button names and then look at which panels are shown. The
 * card tests set the Unlocked flag on characters directly, let LoadCharacters bring the list up to
 * date, and read the result from scene objects.
 */
#include "ClassicFixture.h"
#include "support/CaseName.h"

namespace zark::testing {
namespace {

using classic::Rare;

constexpr const char* kMain = "Canvas/MainPanel";
constexpr const char* kCollection = "Canvas/CollectionPanel";
constexpr const char* kCharacter = "Canvas/CollectionPanel/CharacterPanel";
constexpr const char* kChoose = "Canvas/CollectionPanel/ChoosePanel";
constexpr const char* kCount = "Canvas/CollectionPanel/CharactersCount";
constexpr const char* kProfile = "Canvas/ProfilePanel";
constexpr const char* kIcons = "Canvas/ProfilePanel/IconsView";
constexpr const char* kOverview = "Canvas/ProfilePanel/Overview";
// Not a command: opens the first card of the collection list.
constexpr const char* kOpenCard = "(open the first card)";

// The commands run in order on one screen, and the paths are checked only after the last of them.
struct CommandCase {
  const char* name;
  std::vector<std::string> commands;
  std::vector<std::string> shown;
  std::vector<std::string> hidden;
};

// ClassicFixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class ClassicCommands : public ClassicFixture, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(ClassicCommands, LeaveThePanelsAsThePlayerExpects) {
  for (const auto& command : GetParam().commands) {
    // This marker never reaches ButtonClick. It opens the panel directly with whichever card is
    // first in the list.
    if (command == kOpenCard) {
      panel().OpenPanel(Object(kList).GetChild(0));
    } else {
      buttons().ButtonClick(command);
    }
  }
  for (const auto& path : GetParam().shown) EXPECT_TRUE(Shown(path)) << path;
  for (const auto& path : GetParam().hidden) EXPECT_FALSE(Shown(path)) << path;
}

// ZarkersBack and ProfileSettingsBack go back one level at a time. With the inner panel open they
// return to the list or the overview, and the main panel stays hidden; with it closed they leave
// for the main panel. Exit leaves from either level, and the list must be showing again on the
// next visit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClassicCommands,
    ::testing::Values(
        CommandCase{"ZarkersBackWithTheCharacterPanelClosedIsExit", {"Zarkers", "ZarkersBack"}, {kMain}, {kCollection}},
        CommandCase{"ZarkersBackClosesTheCharacterPanelFirst",
                    {"Zarkers", kOpenCard, "ZarkersBack"},
                    {kCollection, kChoose, kCount},
                    {kCharacter, kMain}},
        CommandCase{"ExitFromTheCharacterPanelShowsTheListNextTime",
                    {"Zarkers", kOpenCard, "Exit", "Zarkers"},
                    {kCollection, kChoose, kCount},
                    {kCharacter, kMain}},
        CommandCase{"ProfileSettingsBackFromTheIconsReturnsToTheOverview",
                    {"ProfileSettings", "ProfileOpenIcons", "ProfileSettingsBack"},
                    {kProfile, kOverview},
                    {kIcons, kMain}},
        CommandCase{"ProfileSettingsBackFromTheOverviewLeaves",
                    {"ProfileSettings", "ProfileOpenIcons", "ProfileSettingsBack", "ProfileSettingsBack"},
                    {kMain},
                    {kProfile}},
        CommandCase{"WayBackReturnsToTheMainPanel", {"Way", "WayBack"}, {kMain}, {"Canvas/WayPanel"}},
        CommandCase{"ACommandIsComparedExactly", {"zarkers", "Zarkers "}, {kMain}, {kCollection}}),
    CaseName());

TEST_F(ClassicFixture, ThePassHidesTheBackgroundAndExitBringsItBack) {
  buttons().ButtonClick("ZarkPass");
  // The background is hidden through the alpha of its image colour, so the test reads the colour
  // instead of the active flag.
  EXPECT_EQ(buttons().Background->image->color.a, 0.0f);
  EXPECT_TRUE(engine.animator.IsPlaying(Object("Canvas/PassPanel")));
  buttons().ButtonClick("Exit");
  EXPECT_EQ(buttons().Background->image->color.a, 1.0f);
  EXPECT_TRUE(Shown(kMain));
}

TEST_F(ClassicFixture, LoadCharactersMovesEachUnlockedCardInOnce) {
  const size_t authored = Object(kList).childCount();
  EXPECT_EQ(authored, zarkers().TrophyCharacters.size()) << "the trophy-road characters start in the collection";
  // The trophy-road cards are already in the list, so a load with no new unlocks must leave the
  // count alone.
  save().LoadCharacters();
  buttons().ButtonClick("Zarkers");
  EXPECT_EQ(Object(kList).childCount(), authored) << "nothing new unlocked, nothing moved";

  auto& epic = zarkers().EpicCharacters[2];
  epic.Unlocked = true;
  save().LoadCharacters();
  // The second call is deliberate: a card already loaded must not be moved or counted again, so
  // the list grows by one, not two.
  save().LoadCharacters();
  ASSERT_EQ(Object(kList).childCount(), authored + 1);
  // Children count from zero, so the index equal to the old count is the newly added last card.
  EXPECT_EQ(Object(kList).GetChild(authored), epic.CardZarker);
  EXPECT_TRUE(epic.CardLoaded);
  EXPECT_FALSE(epic.ZarkerCardSettings.BlackPanel->activeSelf());
  EXPECT_FALSE(epic.ZarkerCardSettings.Other[0]->activeSelf());
  for (engine::SceneObject* part : epic.ZarkerCardSettings.Unlocked) EXPECT_TRUE(part->activeSelf()) << part->name;
  // The fitter is read only after engine time has passed; the test says nothing about its state
  // straight after the load.
  engine.Advance(0.1);
  EXPECT_TRUE(save().Parent->sizeFitter->vertical) << "the list fits its height again";
}

// The group is used both to find the character and as the index of its colour. The chromatic flag
// selects which background and tint to expect.
struct CardCase {
  const char* name;
  Rare group;
  int index;
  const char* label;
  bool chromatic;
};

class ClassicCards : public ClassicFixture, public ::testing::WithParamInterface<CardCase> {};

TEST_P(ClassicCards, ShowTheirGroupOnTheCharacterPanel) {
  const CardCase& c = GetParam();
  // The result of Find is used unchecked, so each case must name an index that exists in its
  // group.
  classic::Character& character = *zarkers().Find(static_cast<int>(c.group), c.index);
  character.Unlocked = true;
  save().LoadCharacters();
  panel().OpenPanel(character.CardZarker);

  const engine::Color tint = panel().RarePanelColor[static_cast<size_t>(c.group)];
  EXPECT_TRUE(Shown(kCharacter));
  EXPECT_FALSE(Shown(kChoose));
  EXPECT_EQ(TextOf("Canvas/CollectionPanel/CharacterPanel/Rare"), c.label);
  EXPECT_EQ(panel().RareCharacter->text->color, tint);
  // The chromatic group has a background sprite of its own, drawn in white so that its colours are
  // unchanged. The other groups share one sprite and are told apart by the tint. The group label
  // takes the tint in both cases.
  EXPECT_EQ(panel().RarePanel->image->sprite, c.chromatic ? panel().ChromaticPanelBG : panel().OtherPanelBG);
  EXPECT_EQ(panel().RarePanel->image->color, c.chromatic ? engine::Color::White() : tint);
  EXPECT_EQ(TextOf("Canvas/CollectionPanel/CharacterPanel/Name"), character.NameZarker);
  EXPECT_EQ(TextOf("Canvas/CollectionPanel/CharacterPanel/Type"), zarkers().RoleName(character.Role));
  EXPECT_EQ(TextOf("Canvas/CollectionPanel/CharacterPanel/Rank"), std::to_string(character.InfoTable.Rank));
  EXPECT_EQ(SpriteOf("Canvas/CollectionPanel/CharacterPanel/Sprite"), character.ZarkerImage);
}

// The trophy-road card is in the list from the start, while the other two have to be unlocked and
// loaded first.
INSTANTIATE_TEST_SUITE_P(Cases, ClassicCards,
                         ::testing::Values(CardCase{"Chromatic", Rare::Chromatic, 0, "ХРОМАТИЧЕСКИЙ", true},
                                           CardCase{"Rare", Rare::Rare, 2, "РЕДКИЙ", false},
                                           CardCase{"TrophyRoad", Rare::TrophyRoad, 0, "НАГРАДА ПУТИ К СЛАВЕ", false}),
                         CaseName());

TEST_F(ClassicFixture, ACardNamingNoCharacterOpensNothing) {
  engine::SceneObject* card = zarkers().TrophyCharacters[0].CardZarker;
  // Changing the number on the card is enough, because the panel finds the character through the
  // card's Identificator and not through the card object. The failed lookup leaves the panel
  // closed and writes to the log.
  card->GetComponent<classic::Identificator>()->rare = 9;
  panel().OpenPanel(card);
  EXPECT_FALSE(Shown(kCharacter));
  EXPECT_TRUE(engine.log.Contains("names no character"));
}

// The two flags start out opposite so that both directions are covered. With groups 3 and 4 fully
// unlocked, the true flag must stay true and the false one false. The call therefore only switches
// flags on, and only for a group that still has a locked character.
TEST_F(ClassicFixture, AGroupWithEveryCharacterUnlockedKeepsItsFlag) {
  zarkers().EpicUnlockCharacters = true;
  zarkers().MythicUnlockCharacters = false;
  UnlockGroups(3, 4);
  zarkers().UnlockRareCaharacters();
  EXPECT_TRUE(zarkers().EpicUnlockCharacters) << "never switched off";
  EXPECT_FALSE(zarkers().MythicUnlockCharacters) << "not switched on without a locked character";
  EXPECT_TRUE(zarkers().RareUnlockCharacters) << "a group with a locked character is switched on";
}

}  // namespace
}  // namespace zark::testing
