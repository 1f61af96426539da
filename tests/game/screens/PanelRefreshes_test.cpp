/*
 * Checks that panels show the current record and reward tables when they open, and that clicks and
 * purchases write back to the record. A typical test edits the record or a table through the
 * fixture, opens the panel with ChangePanel, then reads sprites, texts, colours and sizes from the
 * scene. The small fixtures turn a stage, level or character index into the scene object or record
 * position that belongs to it. Edits must come before the opening command, since that is when the
 * cards are refreshed. Profile edits and shop exchanges are driven through their own components,
 * with the name of the clicked object telling which entry is meant.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "ScreensFixture.h"
#include "game/characters/DescriptionCharacterManager.h"
#include "game/localisation/UpperCase.h"
#include "game/profile/ChangeProfile.h"
#include "game/screens/PanelParts.h"
#include "game/shop/ShopExchange.h"
#include "support/CaseName.h"

namespace zark {
namespace {

using testing::Screens;

// Cards and effects are reached by child position, so child k of both containers has to belong to
// stage k. The lookups go through the part descriptions in RoadCard, which keeps the scene's inner
// layout out of the tests.
class TrophyRoadPanel : public Screens {
 protected:
  engine::SceneObject* Card(size_t k) { return panels().WayContent->GetChild(k); }
  engine::SceneObject* Effect(size_t k) { return panels().effectsWayContent->GetChild(k); }
  engine::Color Main(size_t k) { return Card(k)->image->color; }
  engine::SceneObject* In(size_t k, const engine::Part& part) { return engine::ChildAt(Card(k), part); }
  engine::Color Second(size_t k) { return In(k, RoadCard::secondColour)->image->color; }
  engine::Color Upper(size_t k) { return In(k, RoadCard::upperColour)->image->color; }
  std::string RewardText(size_t k) { return In(k, RoadCard::caption)->text->text; }
  // Returns the live table by reference, so a test can replace rewards before the road is opened.
  std::vector<TrophyRoadItems>& road() { return controller().trophyRoadItems; }
  using RoadCard = parts::TrophyRoadCard;
};

TEST_F(TrophyRoadPanel, OnlyReachedUnclaimedStagesAreLitWithTheirEffect) {
  // Stage k needs 85 * (k + 1) trophies, so 255 reaches stages 0 to 2, while stage 3 would need
  // 340. Stage 1 is marked as received below, which leaves 0 and 2 lit.
  record().trophy = 3 * 85;
  record().trophyRoadNowStage = 3;
  // Clears the flags but keeps the length of the list, which has one entry for each stage.
  record().receivedTrophyStage.assign(record().receivedTrophyStage.size(), false);
  record().receivedTrophyStage[1] = true;
  panels().ChangePanel("OpenWay");
  EXPECT_FALSE(panels().MainPanel->activeSelf());
  EXPECT_TRUE(panels().WayPanel->activeSelf());
  struct Expect {
    size_t stage;
    bool lit;
  } cases[] = {{0, true}, {1, false}, {2, true}, {3, false}, {4, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(Main(c.stage), c.lit ? panels().mainColorCanReceive : panels().defaultMainColor) << c.stage;
    EXPECT_EQ(Second(c.stage), c.lit ? panels().secondColorCanReceive : panels().defaultSecondColor) << c.stage;
    EXPECT_EQ(Upper(c.stage), c.lit ? panels().upperColorCanReceive : panels().defaultUpperColor) << c.stage;
    EXPECT_EQ(Effect(c.stage)->activeSelf(), c.lit) << c.stage;
  }
  EXPECT_EQ(panels().nowCups->text->text, "255");
}

TEST_F(TrophyRoadPanel, EachCardShowsItsStageAndItsRewardsIconAndCaption) {
  road()[0] = {TypeValues::MegaBox, 0, 0};
  // The row holds only zeros, yet the name expected below is entry 1 of the first group, not entry
  // 0.
  road()[1] = {TypeValues::Zarker, 0, 0};
  road()[2] = {TypeValues::Coins, 0, 50};
  road()[3] = {TypeValues::BigBox, 0, 0};
  road()[4] = {TypeValues::PowerPoints, 0, 35};
  // The language has to be stored before LoadLanguage runs, and both must come before the road
  // opens, because the captions are put together from the loaded phrases.
  engine().preferences.SetString("SelectedLanguage_", "ru");
  controller().LoadLanguage();
  panels().ChangePanel("OpenWay");
  EXPECT_EQ(RewardText(0), controller().phrases[9]);
  const std::string& name = controller().zarkersDatabase[0].zarkerInfo_[1].name;
  EXPECT_EQ(RewardText(1), controller().phrases[8] + " " + ToUpperCase(name, "ru"));
  EXPECT_NE(RewardText(1).find(ToUpperCase(name, "ru")), std::string::npos);
  EXPECT_EQ(RewardText(2), "50");
  EXPECT_EQ(RewardText(3), controller().Text("REWARD_BIG_BOX")) << "a box is named, not counted";
  EXPECT_FALSE(RewardText(3).empty());
  EXPECT_EQ(RewardText(4), "35");
  for (size_t k = 0; k < 5; ++k) {
    // The reward type's numeric value is the index into the icon list, so the order of the icons
    // must follow the order of TypeValues.
    EXPECT_EQ(In(k, RoadCard::icon)->image->sprite,
              panels().trophyRoadRewardIcons[static_cast<size_t>(road()[k].type_)])
        << k;
  }
  // The printed stage number counts from 1, while the card's object name counts from 0. The last
  // card therefore shows the size of the table.
  const size_t last = road().size() - 1;
  EXPECT_EQ(In(last, RoadCard::stageNumber)->text->text, std::to_string(road().size()));
  // Stage k is reached at 85 trophies a stage.
  EXPECT_EQ(In(0, RoadCard::trophiesNeeded)->text->text, "85");
  EXPECT_EQ(In(last, RoadCard::trophiesNeeded)->text->text, std::to_string(85 * road().size()));
  EXPECT_EQ(Card(5)->name, "5") << "cards are named by their stage";
}

TEST_F(TrophyRoadPanel, TheBarRunsToTheNextMarkerAndFillsItsParentPastTheLastStage) {
  record().trophyRoadNowStage = 2;
  record().trophy = 200;
  panels().ChangePanel("OpenWay");
  // The refresh ran with stage 2 before the display moved it on (200 < 255: it did not).
  float x = panels().sticksParent->GetChild(3)->rect.anchoredPosition.x;
  // Marker 3 stands at 255 trophies, the next goal after stage 2. With 200 trophies the bar covers
  // 200 / 255 of the way to it, about 0.78 of its x position.
  float width = static_cast<float>(static_cast<double>(x) * 200 / (85.0 * 3));
  EXPECT_FLOAT_EQ(panels().WaySlider->rect.size.x, width);
  EXPECT_FLOAT_EQ(panels().WaySlider->rect.size.y, 60.0f);
  // The offset is half the width, so the position has to be updated together with the size.
  EXPECT_FLOAT_EQ(panels().WaySlider->rect.anchoredPosition.x, width * 0.5f);

  const auto stages = static_cast<int32_t>(road().size());
  record().trophyRoadNowStage = stages;
  // All stages are reached, so there is no next marker to measure against. The bar then takes its
  // parent's width.
  record().trophy = 85 * stages;
  panels().ChangePanel("OpenWay");
  EXPECT_FLOAT_EQ(panels().WaySlider->rect.size.x, panels().WaySlider->parent()->rect.size.x);
}

// No panel is opened here: the effects must already exist once the fixture has set up the screens.
TEST_F(TrophyRoadPanel, EachStageHasAnEffectOfItsRewardsSizeWrappingItsPlaceholder) {
  ASSERT_EQ(panels().effectsWayContent->childCount(), road().size()) << "the template is gone";
  for (size_t k = 0; k < road().size(); ++k) {
    engine::SceneObject* effect = Effect(k);
    // Characters and mega boxes get the large effect, and the other reward types get the small
    // one. Size and vertical offset change together, 475 with 70 and 250 with -22.5.
    bool large = road()[k].type_ == TypeValues::Zarker || road()[k].type_ == TypeValues::MegaBox;
    EXPECT_EQ(effect->rect.size.x, large ? 475.0f : 250.0f) << k;
    EXPECT_EQ(effect->rect.anchoredPosition.y, large ? 70.0f : -22.5f) << k;
    // The placeholder named after the stage must now be a child of its effect. Its own y makes up
    // for the effect's offset plus 30, so under a small effect it sits at 22.5 + 30 = 52.5.
    ASSERT_NE(effect->FindChild(std::to_string(k)), nullptr) << k;
    EXPECT_EQ(effect->FindChild("Preview"), nullptr) << "the template's first child is dropped";
  }
  // The effect sits where its placeholder was: the placeholder's own offset is gone to zero.
  EXPECT_FLOAT_EQ(Effect(4)->FindChild("4")->rect.anchoredPosition.y, -Effect(4)->rect.anchoredPosition.y + 30.0f);
}

// Both lanes are indexed by level from 0, with the card at position l belonging to table entry l.
class PassPanel : public Screens {
 protected:
  engine::SceneObject* Free(size_t l) { return panels().zarkPassFreeContent->GetChild(l); }
  engine::SceneObject* Bought(size_t l) { return panels().zarkPassCommercialContent->GetChild(l); }
  // Assumes the table has at least one entry. With an empty one the unsigned subtraction would
  // wrap to a huge index.
  size_t LastLevel() { return controller().ZarkPassItemsReward.size() - 1; }
  bool Locked(size_t l) { return engine::ChildAt(Bought(l), parts::BoughtPassCard::lockMark)->activeSelf(); }
};

TEST_F(PassPanel, WithoutThePassOnlyTheFreeLaneIsRefreshed) {
  record().nowZarkPassLVL = 2;
  // The whole part matches the level and the fraction is the progress inside it. The inner bar
  // must show 2.25 - 2 = 0.25, and both the outer bar and the printed level show 2 + 1 = 3.
  record().nowZarkPassProgress = 2.25f;
  record().receivedZarkPassStageFree[1] = true;
  // These looks are taken before the pass opens, so the checks below can tell an untouched card
  // from a refreshed one.
  std::string lockedLook = Bought(0)->image->sprite;
  std::string aheadLook = Free(3)->image->sprite;
  panels().ChangePanel("OpenZarkPass");
  EXPECT_EQ(Free(0)->image->sprite, panels().canCollectReward);
  EXPECT_EQ(Free(0)->image->color, engine::Color::White());
  EXPECT_EQ(Free(1)->image->sprite, panels().Reward);
  EXPECT_EQ(Free(1)->image->color, panels().alreadyCollectedColor);
  EXPECT_EQ(Free(3)->image->sprite, aheadLook) << "a level ahead keeps its look";
  EXPECT_EQ(Bought(0)->image->sprite, lockedLook);
  EXPECT_TRUE(Locked(0)) << "the lock stays";
  EXPECT_TRUE(panels().zarkPassBuyBTN->activeSelf());
  EXPECT_FLOAT_EQ(panels().zarkPassSlider->slider->value, 3.0f);
  EXPECT_FLOAT_EQ(panels().inZarkPassSlider->slider->value, 0.25f);
  EXPECT_EQ(engine::ChildAt(panels().inZarkPassSlider, parts::PassBar::levelNumber)->text->text, "3");

  EXPECT_FALSE(Free(0)->activeSelf()) << "cards show one frame later";
  // One frame is enough for the cards to appear. Closing hides them at once, without another
  // frame.
  Frames(1.0 / 60.0);
  EXPECT_TRUE(Free(0)->activeSelf());
  EXPECT_TRUE(Bought(LastLevel())->activeSelf());
  panels().ChangePanel("CloseZarkPass");
  EXPECT_FALSE(Free(0)->activeSelf());
  EXPECT_FALSE(Bought(LastLevel())->activeSelf());
}

TEST_F(PassPanel, ABoughtPassOpensTheLaneAndNamesTheFinalCharacter) {
  record().buyedZarkPass = true;
  record().nowZarkPassLVL = 1;
  record().receivedZarkPassStageCommercial[0] = true;
  panels().ChangePanel("OpenZarkPass");
  EXPECT_EQ(Bought(0)->image->sprite, panels().Reward);
  // Level 1 equals the current level and is already collectable, so the limit includes the current
  // level itself.
  EXPECT_EQ(Bought(1)->image->sprite, panels().canCollectRewardZarkPass);
  // The middle level is far from reached, yet its lock is gone too: the lock depends on owning the
  // pass, not on progress.
  for (size_t l : {size_t{0}, size_t{1}, LastLevel() / 2}) EXPECT_FALSE(Locked(l)) << l;
  EXPECT_FALSE(panels().zarkPassBuyBTN->activeSelf());
  const auto& finalReward = controller().ZarkPassItemsReward.back();
  // Only a character reward has an idCharacter that may be used as an index, so the type is
  // asserted before the lookup in group 6.
  ASSERT_EQ(finalReward.type_, TypeValues::Zarker);
  const std::string& name =
      controller().zarkersDatabase[6].zarkerInfo_[static_cast<size_t>(finalReward.idCharacter)].name;
  EXPECT_EQ(engine::ChildAt(panels().zarkPassCommercialContent, parts::BoughtPassLane::finalRewardName)->text->text,
            ToUpperCase(name, "en"));
}

// The cards are one authored card per lane: all they say of a reward comes
// from the lane's table as it is when the pass opens.
TEST_F(PassPanel, EachCardShowsItsLevelsRewardFromItsLanesTable) {
  // These have to be references. Plain copies would leave the controller's tables unchanged and
  // the cards would show the old rewards.
  auto& free = controller().ZarkPassItems;
  auto& bought = controller().ZarkPassItemsReward;
  free[0] = {TypeValues::Gems, 0, 9};
  free[1] = {TypeValues::MegaBox, 0, 0};
  // Index 73 is level 74, so both tables need at least 74 entries.
  free[73] = {TypeValues::PowerPoints, 0, 35};
  bought[0] = {TypeValues::Coins, 0, 4321};
  bought[1] = {TypeValues::Zarker, 2, 0};
  bought[73] = {TypeValues::BigBox, 0, 0};
  panels().ChangePanel("OpenZarkPass");
  // The cases hold references to the parts and to rows of the tables, so neither table may be
  // resized while they are in use.
  struct Expect {
    engine::SceneObject* card;
    const engine::Part& icon;
    const engine::Part& amount;
    const TrophyRoadItems& reward;
    const char* shown;
  } cases[] = {
      {Free(0), parts::FreePassCard::icon, parts::FreePassCard::amount, free[0], "9"},
      {Free(1), parts::FreePassCard::icon, parts::FreePassCard::amount, free[1], ""},
      {Free(73), parts::FreePassCard::icon, parts::FreePassCard::amount, free[73], "35"},
      {Bought(0), parts::BoughtPassCard::icon, parts::BoughtPassCard::amount, bought[0], "4321"},
      {Bought(1), parts::BoughtPassCard::icon, parts::BoughtPassCard::amount, bought[1], ""},
      {Bought(73), parts::BoughtPassCard::icon, parts::BoughtPassCard::amount, bought[73], ""},
  };
  for (const auto& c : cases) {
    // Only counted rewards show a number. Boxes and characters leave the amount empty, although
    // their row holds a zero.
    EXPECT_EQ(engine::ChildAt(c.card, c.amount)->text->text, c.shown) << c.card->Path();
    EXPECT_EQ(engine::ChildAt(c.card, c.icon)->image->sprite,
              panels().trophyRoadRewardIcons[static_cast<size_t>(c.reward.type_)])
        << c.card->Path();
  }
  for (size_t l : {0u, 9u, 73u}) {
    EXPECT_EQ(engine::ChildAt(Free(l), parts::FreePassCard::levelNumber)->text->text, std::to_string(l + 1)) << l;
  }
}

class SkinChooser : public Screens {
 protected:
  // The sheet holds the character twice, as group and index for the catalogue and as one flat
  // position for the record. All three fields must agree, or skins and ownership would come from
  // different characters.
  void ShowSheetOf(int group, int index) {
    auto& sheet = *panels().descriptionCharacterManager;
    sheet.rarity = group;
    sheet.idInStructure = index;
    sheet.id = RecordPositionOf(group, index);
  }
  // The record lists the characters of all groups one after another, so the sizes of the earlier
  // groups are added to the index. With groups of 3 and 2 entries, group 1 index 1 gives 3 + 1 =
  // 4.
  int RecordPositionOf(int group, int index) {
    int position = index;
    for (int g = 0; g < group; ++g)
      position += static_cast<int>(controller().zarkersDatabase[static_cast<size_t>(g)].zarkerInfo_.size());
    return position;
  }
  // A character with the most skins, and one with fewer.
  std::pair<std::pair<int, int>, std::pair<int, int>> Characters() {
    // A group of -1 means that no character has fewer skins than the largest count. The caller
    // must check this before using the pair as indices.
    std::pair<int, int> most{0, 0}, fewer{-1, -1};
    size_t best = 0;
    for (size_t g = 0; g < controller().zarkersDatabase.size(); ++g) {
      const auto& entries = controller().zarkersDatabase[g].zarkerInfo_;
      for (size_t e = 0; e < entries.size(); ++e) {
        // The strict comparison keeps the first character with the largest count. For counts 2, 4,
        // 4, 3 that is the second one.
        if (entries[e].skins.size() > best) {
          best = entries[e].skins.size();
          most = {static_cast<int>(g), static_cast<int>(e)};
        }
      }
    }
    // A second pass is needed because the largest count is known only after the first. Each match
    // overwrites the one before, so the last character below the maximum is returned: the fourth
    // for counts 2, 4, 4, 3.
    for (size_t g = 0; g < controller().zarkersDatabase.size(); ++g) {
      const auto& entries = controller().zarkersDatabase[g].zarkerInfo_;
      for (size_t e = 0; e < entries.size(); ++e) {
        if (entries[e].skins.size() < best) fewer = {static_cast<int>(g), static_cast<int>(e)};
      }
    }
    return {most, fewer};
  }
  size_t ShownCards() {
    size_t n = 0;
    // Adds 1 for each card that is itself active, whatever the state of its parents.
    for (const auto& c : panels().skinsScroll->children()) n += c->activeSelf();
    return n;
  }
};

TEST_F(SkinChooser, ShowsOnlyTheCharactersSkinsWithPricesForTheUnownedAndTheWornOneLit) {
  auto [most, fewer] = Characters();
  ASSERT_GE(fewer.first, 0) << "the catalogue needs characters with different skin counts";
  const ZarkerInfo& big =
      controller().zarkersDatabase[static_cast<size_t>(most.first)].zarkerInfo_[static_cast<size_t>(most.second)];
  CharacterDB& r = record().characterDB_[static_cast<size_t>(RecordPositionOf(most.first, most.second))];
  // Resets ownership first, so that skins 0 and 1 are the only owned ones whatever the record held
  // before.
  r.earnedSkin.assign(r.earnedSkin.size(), false);
  r.earnedSkin[0] = true;
  r.earnedSkin[1] = true;
  r.nowSkin = 1;
  ShowSheetOf(most.first, most.second);
  panels().ChangePanel("OpenSkins");
  ASSERT_EQ(ShownCards(), big.skins.size());
  for (size_t j = 0; j < big.skins.size(); ++j) {
    // Cards are looked up by name, which is the skin's index, so the check does not depend on
    // their order among the children.
    engine::SceneObject* card = panels().skinsScroll->FindChild(std::to_string(j));
    ASSERT_NE(card, nullptr) << j;
    bool owned = j < 2;
    using Skin = parts::SkinCard;
    EXPECT_EQ(engine::ChildAt(card, Skin::price)->activeSelf(), !owned) << j;
    EXPECT_EQ(engine::ChildAt(card, Skin::currency)->activeSelf(), !owned) << j;
    EXPECT_EQ(engine::ChildAt(card, Skin::worn)->activeSelf(), j == 1) << j;
    EXPECT_EQ(card->image->enabled, j == 1) << j;
    EXPECT_EQ(engine::ChildAt(card, Skin::picture)->image->sprite, big.skins[j].skinIco);
    EXPECT_EQ(engine::ChildAt(card, Skin::name)->text->text, big.skins[j].name);
    // The price text is filled for owned skins as well. It is only hidden there, as checked above.
    EXPECT_EQ(engine::ChildAt(card, Skin::price)->text->text, std::to_string(big.skins[j].cost));
    EXPECT_EQ(engine::ChildAt(card, Skin::currency)->image->sprite,
              controller().coinsTypes[static_cast<size_t>(big.skins[j].typeMoney_)]);
  }
  const ZarkerInfo& small =
      controller().zarkersDatabase[static_cast<size_t>(fewer.first)].zarkerInfo_[static_cast<size_t>(fewer.second)];
  // The smaller character comes second on purpose: cards left from the larger one must now be
  // hidden, while their number stays the same.
  ShowSheetOf(fewer.first, fewer.second);
  panels().ChangePanel("OpenSkins");
  EXPECT_EQ(ShownCards(), small.skins.size());
  EXPECT_EQ(panels().skinsScroll->childCount(), big.skins.size()) << "cards are reused, never destroyed";
}

// The profile's statistics rows, each filled from the record when the profile opens.
struct ProfileRowsCase {
  const char* name;
  int32_t trophies;
  int32_t bestTrophies;
  size_t found;  // characters earned, from the start of the record
  int32_t small, big, mega;
  const char* boxes;  // every box opened, of all three kinds
};

class ProfileRows : public Screens, public ::testing::WithParamInterface<ProfileRowsCase> {
 protected:
  std::string Row(const engine::Part& part) { return engine::ChildAt(panels().ProfilePanel, part)->text->text; }
};

TEST_P(ProfileRows, ShowTheRecordsTrophiesCharactersAndBoxes) {
  const ProfileRowsCase& c = GetParam();
  auto& characters = record().characterDB_;
  ASSERT_GE(characters.size(), c.found);
  // Sets each flag, true or false, so characters already earned in the fixture's record cannot
  // change the count.
  for (size_t i = 0; i < characters.size(); ++i) characters[i].earned = i < c.found;
  record().trophy = c.trophies;
  record().maxTrophy = c.bestTrophies;
  record().openedSmallCases = c.small;
  record().openedBigCases = c.big;
  record().openedMegaCases = c.mega;
  panels().ChangePanel("OpenProfile");
  using Rows = parts::ProfileStatistics;
  EXPECT_EQ(Row(Rows::trophies), std::to_string(c.trophies));
  // The row shows the earned count against the size of the record, not against a fixed number.
  EXPECT_EQ(Row(Rows::charactersFound), std::to_string(c.found) + " / " + std::to_string(characters.size()));
  EXPECT_EQ(Row(Rows::bestTrophies), std::to_string(c.bestTrophies));
  EXPECT_EQ(Row(Rows::boxes), c.boxes);
  EXPECT_EQ(Row(Rows::bigBoxes), std::to_string(c.big));
  EXPECT_EQ(Row(Rows::megaBoxes), std::to_string(c.mega));
}

// BelowTheBest sums to 3 + 4 + 5 = 12. CountersAtTheirLimit gives 2147483647 * 2 + 1 = 4294967295,
// which a 32-bit signed sum could not hold.
INSTANTIATE_TEST_SUITE_P(Records, ProfileRows,
                         ::testing::Values(ProfileRowsCase{"NothingYet", 0, 0, 0, 0, 0, 0, "0"},
                                           ProfileRowsCase{"BelowTheBest", 120, 480, 1, 3, 4, 5, "12"},
                                           ProfileRowsCase{"OnlyBoxesBoughtWithGems", 700, 700, 5, 0, 40, 2, "42"},
                                           ProfileRowsCase{"CountersAtTheirLimit", 1, 1, 1, INT32_MAX, INT32_MAX, 1,
                                                           "4294967295"}),
                         zark::testing::CaseName());

TEST_F(Screens, ProfileEditsChangeTheRecordAndReturnToTheProfile) {
  auto& profile = *engine().scene.Get<ChangeProfile>();
  panels().ChangePanel("OpenProfile");

  panels().ChangePanel("OpenChangePlayerIco");
  EXPECT_EQ(panels().PlayerIcoContent->childCount(), controller().profileIco.size());
  engine::SceneObject* icon = panels().PlayerIcoContent->FindChild("3");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->image->sprite, controller().profileIco[3]);
  // Goes through the scene's click, so the handler attached to the icon is tested too. The icon's
  // name, 3, becomes the stored id.
  engine().scene.Click(*icon);
  EXPECT_EQ(record().characterIcoID, 3);
  EXPECT_EQ(profile.playerIco->image->sprite, controller().profileIco[3]);
  EXPECT_TRUE(panels().inProfilePanel->activeSelf());
  EXPECT_FALSE(panels().inIconsSelectPanel->activeSelf());

  panels().ChangePanel("OpenChangeNickName");
  engine::SceneObject* field = engine::ChildAt(panels().inChangeNick, parts::NicknamePanel::input);
  EXPECT_EQ(field->inputField->text, "") << "the field starts empty";
  // The handler reads the name from the field it is given. A refusal keeps the old name and leaves
  // the panel open for another try.
  profile.ChangePlayerNick(field);
  EXPECT_EQ(record().account_nick, "BEST PLAYER") << "an empty name is refused";
  EXPECT_TRUE(panels().inChangeNick->activeSelf());
  field->inputField->text = "   ";
  profile.ChangePlayerNick(field);
  EXPECT_EQ(record().account_nick, "   ") << "spaces are a name";
  EXPECT_EQ(profile.playerNick->text->text, "   ");
  EXPECT_FALSE(panels().inChangeNick->activeSelf());

  // The nickname is set before the panel opens, because the samples show the player's name as it
  // is at that moment.
  record().account_nick = "Zed";
  panels().ChangePanel("OpenChangeColorName");
  engine::SceneObject* sample = panels().inChangeColorNick->GetChild(5);
  EXPECT_EQ(engine::ChildAt(sample, parts::ColourSample::label)->text->text, "Zed");
  engine().scene.Click(*sample);
  EXPECT_EQ(record().account_color_nick, profile.nickColor[5]);
  // One choice has to recolour all three name labels, not just the one on the visible screen.
  for (engine::SceneObject* label : {profile.playerNick, profile.playerNickProfile, profile.playerNickProfile2}) {
    EXPECT_EQ(label->text->color, profile.nickColor[5]);
  }
  EXPECT_FALSE(panels().inChangeColorNick->activeSelf());

  // An object outside the scene whose name is a number but matches no icon. The id chosen earlier
  // must stay, and the log has to quote the name.
  engine::SceneObject notAnIcon("99");
  profile.ChangeProfileIco(&notAnIcon);
  EXPECT_EQ(record().characterIcoID, 3);
  EXPECT_TRUE(engine().log.Contains("ChangeProfileIco: \"99\" is not a profile icon"));
}

// buyGems picks the direction: true pays coins for gems, false pays gems for coins. The After
// fields are the balances expected once the call returns, which on a refusal equal the starting
// ones.
struct ExchangeCase {
  const char* name;
  bool buyGems;
  int coins, gems;
  ExchangeStruct offer;
  int coinsAfter, gemsAfter;
  bool refused;
};

class Exchange : public Screens, public ::testing::WithParamInterface<ExchangeCase> {};

// The offer goes into slot 0 of the table for the chosen direction, and the button is named 0 to
// select it.
TEST_P(Exchange, PaysWhenTheBalanceCoversThePriceAndRefreshesEitherWay) {
  const ExchangeCase& c = GetParam();
  auto& shop = *engine().scene.Get<ShopExchange>();
  (c.buyGems ? shop.exchangeMoney : shop.exchangeGems)[0] = c.offer;
  record().coins = c.coins;
  record().gems = c.gems;
  // Cleared so that an empty text afterwards proves that no notification was shown.
  panels().NotificationText->text->text.clear();
  engine::SceneObject button("0");
  c.buyGems ? shop.BuyGems(&button) : shop.BuyCoins(&button);
  EXPECT_EQ(record().coins, c.coinsAfter);
  EXPECT_EQ(record().gems, c.gemsAfter);
  int notification = c.buyGems ? 1 : 2;
  EXPECT_EQ(panels().NotificationText->text->text, c.refused ? controller().notifications[notification] : "");
  // Both labels are compared in refused cases too, so they must be refreshed even when nothing was
  // bought.
  EXPECT_EQ(game_.engine().scene.Get<ValuesManager>()->coins->text->text, std::to_string(c.coinsAfter));
  EXPECT_EQ(game_.engine().scene.Get<ValuesManager>()->shopGems->text->text, std::to_string(c.gemsAfter));
}

// BuyGems uses the offer's second value as price and its third as gain: 100 - 100 = 0 coins and 5
// + 20 = 25 gems. BuyCoins uses the first and fourth: 30 - 30 = 0 gems and 7 + 500 = 507 coins.
// The 999 entries would expose a read of the wrong field. Near the top the gain is cut at
// INT32_MAX instead of wrapping, while the full price is still paid.
INSTANTIATE_TEST_SUITE_P(
    Cases, Exchange,
    ::testing::Values(ExchangeCase{"ExactCoinsBuyGems", true, 100, 5, {999, 100, 20, 999}, 0, 25, false},
                      ExchangeCase{"OneCoinShort", true, 99, 5, {0, 100, 20, 0}, 99, 5, true},
                      ExchangeCase{"ExactGemsBuyCoins", false, 7, 30, {30, 999, 999, 500}, 507, 0, false},
                      ExchangeCase{"OneGemShort", false, 7, 29, {30, 0, 0, 500}, 7, 29, true},
                      ExchangeCase{"GemsStopAtTheTop", true, 100, INT32_MAX - 5, {0, 100, 20, 0}, 0, INT32_MAX, false},
                      ExchangeCase{
                          "CoinsStopAtTheTop", false, INT32_MAX - 1, 30, {30, 0, 0, 500}, INT32_MAX, 0, false}),
    zark::testing::CaseName());

TEST_F(Screens, AnExchangeButtonThatNamesNoOfferIsLogged) {
  auto& shop = *engine().scene.Get<ShopExchange>();
  int coins = record().coins;
  // The name is a valid number but below the first offer, so it must be refused before any offer
  // is read or coins are taken.
  engine::SceneObject button("-1");
  shop.BuyGems(&button);
  EXPECT_EQ(record().coins, coins);
  EXPECT_TRUE(engine().log.Contains("BuyGems: \"-1\" is not an offer"));
}

}  // namespace
}  // namespace zark
