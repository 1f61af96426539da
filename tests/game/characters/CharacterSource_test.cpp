#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/characters/CharacterSource.h"
#include "support/CaseName.h"
#include "support/FixtureCatalogue.h"

namespace zark {
namespace {

using Kind = CharacterSource::Kind;

// A small catalogue: the road gives entries 1 and 3 of group 0 (its rewards
// name the entry before, entry 0 being the starting character) at its third
// and fifth stages; the free lane of the pass gives entry 0 of group 6, the
// bought lane entry 1, and entry 2 is only kept for the pass. Group 1 has
// entries at the same places, which neither track gives.
Catalogue Sample() {
  Catalogue c = testing::FixtureCatalogue(
      {{"start", "a", "b", "c"}, {"r0", "r1", "r2", "r3"}, {}, {}, {}, {}, {"free", "bought", "kept", "boxed"}});
  c.trophyRoadItems.assign(6, {TypeValues::Coins, 0, 10});
  c.trophyRoadItems[2] = {TypeValues::Zarker, 0, 0};
  c.trophyRoadItems[4] = {TypeValues::Zarker, 2, 0};
  c.ZarkPassItems.assign(4, {TypeValues::Gems, 0, 5});
  c.ZarkPassItemsReward = c.ZarkPassItems;
  c.ZarkPassItems[1] = {TypeValues::Zarker, 0, 0};
  c.ZarkPassItemsReward[3] = {TypeValues::Zarker, 1, 0};
  // A gem reward that happens to carry an idCharacter names nobody.
  c.ZarkPassItemsReward[0].idCharacter = 3;
  c.zarkersDatabase[6].zarkerInfo_[2].zarkPassReward = true;
  return c;
}

struct SourceCase {
  std::string name;
  int group, index;
  CharacterSource expected;
};

class Source : public ::testing::TestWithParam<SourceCase> {};

TEST_P(Source, IsTheTrackThatGivesTheCharacterElseTheBoxes) {
  const SourceCase& c = GetParam();
  EXPECT_EQ(SourceOf(Sample(), c.group, c.index), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Source,
                         ::testing::Values(SourceCase{"road entry 1 at stage 3", 0, 1, {Kind::TrophyRoad, 3}},
                                           SourceCase{"road entry 3 at stage 5", 0, 3, {Kind::TrophyRoad, 5}},
                                           SourceCase{"group 0 entry on no stage", 0, 2, {Kind::Boxes, 0}},
                                           SourceCase{"same place in group 1 is from boxes", 1, 1, {Kind::Boxes, 0}},
                                           SourceCase{"free lane of the pass", 6, 0, {Kind::Pass, 0}},
                                           SourceCase{"bought lane of the pass", 6, 1, {Kind::Pass, 0}},
                                           SourceCase{"kept for the pass, on no lane", 6, 2, {Kind::Pass, 0}},
                                           SourceCase{"chromatic from boxes", 6, 3, {Kind::Boxes, 0}},
                                           SourceCase{"no such entry", 6, 9, {Kind::Boxes, 0}}),
                         testing::CaseName{});

// Each source says itself with its own text; the stage goes into the road's.
TEST(SourceText, FillsTheStageIntoTheRoadsTextAndNamesThePassAndTheBoxes) {
  const std::map<std::string, std::string> texts = {{"CHARACTER_SOURCE_TROPHY_ROAD", "road at {stage}!"},
                                                    {"CHARACTER_SOURCE_PASS", "the pass"},
                                                    {"PHRASES10", "the boxes"}};
  auto text = [&](const std::string& key) { return texts.at(key); };
  EXPECT_EQ(SourceText({Kind::TrophyRoad, 12}, text), "road at 12!");
  EXPECT_EQ(SourceText({Kind::Pass, 0}, text), "the pass");
  EXPECT_EQ(SourceText({Kind::Boxes, 0}, text), "the boxes");
}

}  // namespace
}  // namespace zark
