/*
 * Runs LoadCatalogue on copies of the fixture tables and judges the list of problems it returns.
 * An intact copy must give an empty list and the expected tables, while a copy with one edit or
 * one file removed must give a first message that names the file and the fault. CatalogueFiles
 * makes the copy and applies the edit, so the fixtures stay unchanged and cases cannot affect each
 * other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "game/catalogue/CatalogueLoader.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

namespace zark {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A copy of the fixture catalogue that a test may break.
class CatalogueFiles {
 public:
  // Each object copies the whole folder into its own temporary one. The names are appended without
  // a separator, so dir.path() has to end with one.
  CatalogueFiles() {
    fs::copy(std::string(ZARKBOX_TEST_FIXTURES_DIR) + "/content/catalogue", dir.path() + "catalogue",
             fs::copy_options::recursive);
  }
  // The folder that holds "catalogue", not that folder itself; this is what LoadCatalogue is
  // given.
  std::string folder() const { return dir.path(); }
  std::string Path(const std::string& file) const { return dir.path() + "catalogue/" + file; }
  // The change receives the parsed document by reference and the result overwrites the file. It
  // may alter one value or, as the NotJson case does, replace the whole document.
  void Edit(const std::string& file, const std::function<void(Json&)>& change) {
    Json doc = Json::parse(testing::ReadText(Path(file)));
    change(doc);
    testing::WriteText(Path(file), doc.dump(2));
  }

 private:
  testing::TempDir dir;
};

TEST(CatalogueLoader, LoadsTheTablesInTheirOrder) {
  CatalogueFiles files;
  Catalogue c;
  auto problems = LoadCatalogue(files.folder(), c);
  // The streamed part is evaluated only when the assertion fails, so problems[0] is not read from
  // an empty list.
  ASSERT_TRUE(problems.empty()) << problems[0];
  // Fatal, because the lines below index up to group 6 and would read past the end of a shorter
  // table.
  ASSERT_EQ(c.zarkersDatabase.size(), 7u);
  EXPECT_EQ(c.zarkersDatabase[0].zarkerInfo_[0].dbName, "brick");
  EXPECT_EQ(c.zarkersDatabase[6].zarkerInfo_[1].dbName, "vesper");
  EXPECT_TRUE(c.zarkersDatabase[6].zarkerInfo_[1].zarkPassReward);
  EXPECT_EQ(c.zarkersDatabase[3].zarkerRarity_, rarity::Epic);
  EXPECT_EQ(c.zarkersDatabase[0].zarkerInfo_[0].skins[1].typeMoney_, typeMoney::gems);
  EXPECT_EQ(c.zarkerRanksSettings_.size(), 35u);
  EXPECT_EQ(c.trophyRoadItems.size(), kTrophyRoadStages);
  EXPECT_EQ(c.trophyRoadItems[9].type_, TypeValues::Zarker);
  EXPECT_EQ(c.ZarkPassItems.size(), kPassLevels);
  EXPECT_EQ(c.ZarkPassItems.size(), c.ZarkPassItemsReward.size());
  EXPECT_EQ(c.mapsDatabase.size(), 15u);
  EXPECT_EQ(c.rarityZarkersDBs[5].rarityColor.a, 1.0f);
}

struct BrokenCatalogue {
  const char* name;
  const char* file;
  std::function<void(Json&)> change;
  const char* expected;  // the entry and the fault the message must name
};

void PrintTo(const BrokenCatalogue& c, std::ostream* os) { *os << c.name; }

class CatalogueLoaderRejects : public ::testing::TestWithParam<BrokenCatalogue> {};

// Only the first problem is checked, since one edit may lead to further ones. The message must
// begin with the full path of the edited file, while the expected text may stand anywhere in it.
TEST_P(CatalogueLoaderRejects, NamingTheFileAndTheEntry) {
  CatalogueFiles files;
  files.Edit(GetParam().file, GetParam().change);
  Catalogue c;
  auto problems = LoadCatalogue(files.folder(), c);
  ASSERT_FALSE(problems.empty());
  const std::string& message = problems[0];
  EXPECT_TRUE(message.starts_with(files.Path(GetParam().file))) << message;
  EXPECT_NE(message.find(GetParam().expected), std::string::npos) << message;
}

// Returns a reference into the document, so assigning to the result edits it. The non-const
// operator[] adds a missing key, so a misspelt field name would create a new field and leave the
// real one as it was.
Json& Character(Json& doc, int group, int index) { return doc["zarkersDatabase"][group]["zarkerInfo_"][index]; }

// Each case breaks one rule in an otherwise valid catalogue. The sizes follow from the edits:
// erasing index 84 from 85 stages leaves 84, and erasing one of 74 reward levels leaves 73 against
// the free lane's 74. The 20-digit number fits no 64-bit integer, so the JSON parser holds it as a
// floating-point value, and it must be refused like the text "high".
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueLoaderRejects,
    ::testing::Values(
        BrokenCatalogue{"GroupOutOfOrder", "characters.json",
                        [](Json& d) { d["zarkersDatabase"][3]["zarkerRarity_"] = "Rare"; },
                        "zarkersDatabase[3]: zarkerRarity_ is Rare but the group at this index must be Epic"},
        BrokenCatalogue{"PassCharacterOutsideGroupSix", "characters.json",
                        [](Json& d) { Character(d, 2, 0)["zarkPassReward"] = true; },
                        "zarkersDatabase[2].zarkerInfo_[0] (\"quill\"): a pass character must be in group 6"},
        BrokenCatalogue{"NoGadget", "characters.json", [](Json& d) { Character(d, 1, 0)["gadgets"] = Json::array(); },
                        "zarkersDatabase[1].zarkerInfo_[0] (\"moss\"): has no gadget"},
        BrokenCatalogue{"NoStarPower", "characters.json",
                        [](Json& d) { Character(d, 5, 0)["starPower"] = Json::array(); },
                        "(\"onyx\"): has no star power"},
        BrokenCatalogue{"DuplicateName", "characters.json", [](Json& d) { Character(d, 0, 1)["dbName"] = "brick"; },
                        "(\"brick\"): dbName is used twice"},
        BrokenCatalogue{"SixGroups", "characters.json", [](Json& d) { d["zarkersDatabase"].erase(6); },
                        "zarkersDatabase: has 6 entries, needs exactly 7"},
        BrokenCatalogue{"UnknownRole", "characters.json", [](Json& d) { Character(d, 0, 0)["typeZarker_"] = "Wizard"; },
                        "zarkersDatabase[0].zarkerInfo_[0].typeZarker_: expected one of Destroyer"},
        BrokenCatalogue{"WrongType", "characters.json", [](Json& d) { Character(d, 0, 2)["attack"] = "high"; },
                        "zarkersDatabase[0].zarkerInfo_[2].attack: expected a 32-bit integer"},
        // 2^64 - 1 is held unsigned; read as signed it would be -1.
        BrokenCatalogue{"AboveTheSigned64BitRange", "characters.json",
                        [](Json& d) { Character(d, 0, 2)["attack"] = UINT64_MAX; },
                        "zarkersDatabase[0].zarkerInfo_[2].attack: expected a 32-bit integer"},
        BrokenCatalogue{"AboveThe64BitRange", "characters.json",
                        [](Json& d) { Character(d, 0, 2)["attack"] = Json::parse("99999999999999999999"); },
                        "zarkersDatabase[0].zarkerInfo_[2].attack: expected a 32-bit integer"},
        BrokenCatalogue{"ShortTrophyRoad", "trophy_road.json", [](Json& d) { d["trophyRoadItems"].erase(84); },
                        "trophyRoadItems: has 84 entries, needs at least 85"},
        BrokenCatalogue{"UnequalLanes", "pass.json", [](Json& d) { d["ZarkPassItemsReward"].erase(0); },
                        "ZarkPassItemsReward: has 73 levels, the free lane 74"},
        BrokenCatalogue{"FallingRanks", "ranks.json",
                        [](Json& d) { d["zarkerRanksSettings_"][10]["trophyRequired"] = 1; },
                        "zarkerRanksSettings_[10]: trophyRequired must rise"},
        BrokenCatalogue{"MissingTable", "texts.json", [](Json& d) { d.erase("notifications"); },
                        "missing \"notifications\""},
        BrokenCatalogue{"TrophyRoadCharacterOutOfGroup", "trophy_road.json",
                        [](Json& d) { d["trophyRoadItems"][9]["idCharacter"] = 2; },
                        "trophyRoadItems[9]: idCharacter 2 names no character of group 0"},
        BrokenCatalogue{"PassRewardNotAPassCharacter", "pass.json",
                        [](Json& d) { d["ZarkPassItemsReward"][73]["idCharacter"] = 0; },
                        "ZarkPassItemsReward[73]: names \"prism\", which is not marked zarkPassReward"},
        BrokenCatalogue{"NotJson", "maps.json", [](Json& d) { d = "just a string"; }, "not a JSON object"}),
    zark::testing::CaseName());

TEST(CatalogueLoader, AMissingFileIsNamed) {
  CatalogueFiles files;
  // Removed only after the full copy was made, so this is the one table that is absent.
  fs::remove(files.Path("ranks.json"));
  Catalogue c;
  auto problems = LoadCatalogue(files.folder(), c);
  // Fatal so that problems[0] below exists.
  ASSERT_FALSE(problems.empty());
  EXPECT_TRUE(problems[0].starts_with(files.Path("ranks.json") + ": missing table file")) << problems[0];
}

}  // namespace
}  // namespace zark
