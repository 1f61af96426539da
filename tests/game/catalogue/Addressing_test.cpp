/*
 * Checks how a group and an index become a position in the flat record, and how the text keys of
 * characters are built, on small made-up catalogues.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/catalogue/Addressing.h"
#include "game/localisation/TextKeys.h"
#include "support/FixtureCatalogue.h"

namespace zark {
namespace {

// With groups of 5, 4 and 3, index 1 of group 2 sits at 5 + 4 + 1 = 10. An index or group past the
// end gives -1.
TEST(Addressing, ARecordSitsAfterEveryCharacterOfTheGroupsBeforeIt) {
  Catalogue c = testing::FixtureCatalogue({{"a", "b", "c", "d", "e"}, {"f", "g", "h", "i"}, {"j", "k", "l"}});
  EXPECT_EQ(RecordPosition(c, 2, 1), 10);
  EXPECT_EQ(RecordPosition(c, 0, 4), 4);
  EXPECT_EQ(RecordPosition(c, 1, 0), 5);
  EXPECT_EQ(RecordPosition(c, 2, 3), -1);
  EXPECT_EQ(RecordPosition(c, 7, 0), -1);
  EXPECT_EQ(FindEntry(c, -1, 0), nullptr);
}

TEST(Addressing, ATrophyRoadCharacterIsNeverTheStartingOne) { EXPECT_EQ(TrophyRoadCharacterIndex(0), 1); }

TEST(Addressing, CharacterTextKeysFollowTheGroupPrefixAndIndexRules) {
  Catalogue c = testing::FixtureCatalogue({{"a"}, {"b"}, {"c0", "c1", "c2", "c3"}});
  std::map<std::string, std::string*> keys;
  // The map holds pointers into c, so comparing addresses proves which field a key reaches.
  VisitCharacterTexts(c, [&](const std::string& key, std::string& text) { keys[key] = &text; });
  ZarkerInfo& fourth = c.zarkersDatabase[2].zarkerInfo_[3];
  // This key carries group 2 then index 3, while the skin key's 30 is index 3 then skin 0.
  EXPECT_EQ(keys.at("SUPERRARECHARACTERSUPER23"), &fourth.nameSuper);
  EXPECT_EQ(keys.at("SUPERRARECHARACTERNAME3"), &fourth.name);
  EXPECT_EQ(keys.at("SUPERRARECHARACTERSKINNAME30"), &fourth.skins[0].name);
  EXPECT_EQ(keys.at("SUPERRAREGADGETDESCRIPTION30"), &fourth.gadgets[0].descriptionGadget);
  EXPECT_EQ(keys.at("CHROMATICSPNAME00"), &c.zarkersDatabase[6].zarkerInfo_[0].starPower[0].nameStarPower);
  EXPECT_EQ(GroupPrefix(7), "");
}

}  // namespace
}  // namespace zark
