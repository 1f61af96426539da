/*
 * Checks the character looks and the pictures drawn from them, using the project's own content and
 * art sources as well as a tiny made-up catalogue. The looks are loaded first, and only then can
 * characters be painted or the whole set be written. Difference measures whether two characters
 * can be told apart, while the ArtSet tests look at the files written and at the messages for
 * incomplete sources. Tests that write do so in a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "art/character/Painter.h"
#include "support/TempDir.h"

namespace zark::art {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// How different two pictures look: the mean difference of their colours
// laid over a mid grey, 0 for the same picture and 1 at most.
double Difference(const Canvas& a, const Canvas& b) {
  // Both pictures must have the same size, since the loops run over the first one's and read the
  // second at the same places.
  double sum = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      Rgba p = a.At(x, y), q = b.At(x, y);
      // Laying the colour over grey makes a fully transparent pixel 0.5 whatever colour it holds,
      // so hidden colours do not count. Opaque white against transparent gives 0.5 per channel;
      // only opaque black against opaque white gives 1.
      auto over = [](float c, float alpha) { return c * alpha + 0.5f * (1 - alpha); };
      sum += std::abs(over(p.r, p.a) - over(q.r, q.a)) + std::abs(over(p.g, p.a) - over(q.g, q.a)) +
             std::abs(over(p.b, p.a) - over(q.b, q.a));
    }
  }
  return sum / (3.0 * a.width() * a.height());
}

// GoogleTest builds a new fixture for each test, so the sources are loaded afresh each time; an
// empty errors means that loading succeeded.
class GameLooks : public ::testing::Test {
 protected:
  void SetUp() override { errors = set.LoadSources(std::string(ZARKBOX_TOOLS_DIR) + "/art"); }
  ArtSet set{ZARKBOX_TEST_CONTENT_DIR, kFont};
  std::vector<std::string> errors;
};

// The message after << is evaluated only when the check fails, so errors[0] is not read from an
// empty list.
TEST_F(GameLooks, CoverEveryCharacterOfTheCatalogue) { EXPECT_TRUE(errors.empty()) << errors[0]; }

// Every character looks unlike every other, and each skin unlike the
// character's default look.
TEST_F(GameLooks, CharactersAndTheirSkinsLookDifferent) {
  ASSERT_TRUE(errors.empty());
  constexpr int kSize = 64;
  // Opaque white on 6% of a picture that is otherwise the same and transparent there would give
  // exactly 0.03, which is not yet enough.
  constexpr double kApart = 0.03;
  std::vector<std::pair<std::string, Canvas>> defaults;
  for (const auto& [db, looks] : set.looks()) {
    defaults.emplace_back(db, CharacterPicture(looks.skins[0], kSize));
    // Skin 0 is the default look itself, so the comparison starts at 1. Skins are held only
    // against their own character's default, not against each other.
    for (size_t s = 1; s < looks.skins.size(); ++s) {
      EXPECT_GT(Difference(defaults.back().second, CharacterPicture(looks.skins[s], kSize)), kApart)
          << db << " skin " << s;
    }
  }
  for (size_t i = 0; i < defaults.size(); ++i) {
    // Starting at i + 1 takes each pair once and leaves out a picture against itself: four
    // characters make six pairs.
    for (size_t j = i + 1; j < defaults.size(); ++j) {
      EXPECT_GT(Difference(defaults[i].second, defaults[j].second), kApart)
          << defaults[i].first << " and " << defaults[j].first;
    }
  }
}

TEST(ArtSet, DrawsEveryPictureTheCatalogueNamesAndOnlyOnce) {
  testing::TempDir dir;
  namespace fs = std::filesystem;
  // The set writes beneath the folder it reads the catalogue from, so it works on a copy that the
  // test may also cut down.
  fs::copy(std::string(ZARKBOX_TEST_CONTENT_DIR) + "/catalogue", dir.path() + "catalogue");
  // The last character of each group is enough to reach every kind of picture.
  auto characters = nlohmann::json::parse(testing::ReadText(dir.path() + "catalogue/characters.json"));
  // json::array keeps the value a list, now with one element. back() needs a group that is not
  // empty.
  for (auto& group : characters["zarkersDatabase"])
    group["zarkerInfo_"] = nlohmann::json::array({group["zarkerInfo_"].back()});
  testing::WriteText(dir.path() + "catalogue/characters.json", characters.dump());
  ArtSet set(dir.path(), kFont);
  // The sources still describe characters that were cut from this catalogue; such spare looks must
  // not count as errors.
  ASSERT_TRUE(set.LoadSources(std::string(ZARKBOX_TOOLS_DIR) + "/art").empty());
  auto errors = set.WriteAll();
  ASSERT_TRUE(errors.empty()) << errors[0];
  int files = 0;
  // The walk also yields folders, which add 0. A picture counted twice in written() but saved to
  // one path would make the two numbers differ.
  for (const auto& entry : fs::recursive_directory_iterator(dir.path() + "art")) files += entry.is_regular_file();
  EXPECT_EQ(files, set.written());
  // This character is no longer in the cut-down catalogue, so a picture of it would mean drawing
  // from the looks alone.
  EXPECT_FALSE(fs::exists(dir.path() + "art/characters/pebble_skin0.png"));
  // A sample from each art folder. The names come from the project's content, so renaming an item
  // or changing which character ends a group can call for a change here.
  for (const char* picture : {"art/characters/kaleido_skin3.png", "art/items/kettleby_sp1.png", "art/ranks/rank34.png",
                              "art/rarity/panel6.png", "art/maps/sunken_ruins.png", "art/battle/duo_storm.png",
                              "art/profile/icon_shield.png", "art/ui/box_mega.png"}) {
    EXPECT_TRUE(fs::exists(dir.path() + picture)) << picture;
  }
}

TEST(ArtSet, NamesACharacterWithoutALookAndAMissingSkin) {
  testing::TempDir dir;
  std::filesystem::create_directories(dir.path() + "catalogue");
  std::filesystem::create_directories(dir.path() + "sources");
  // The catalogue gives pip two skins while its look below lists none, and ghost has no look at
  // all.
  testing::WriteText(dir.path() + "catalogue/characters.json", R"({"zarkersDatabase": [{"zarkerInfo_": [
      {"dbName": "pip", "skins": [{}, {}], "gadgets": [{}], "starPower": [{}]},
      {"dbName": "ghost", "skins": [{}], "gadgets": [{}], "starPower": [{}]}]}]})");
  testing::WriteText(
      dir.path() + "sources/looks.json",
      R"({"pip": {"palette": {"body": "#111111", "accent": "#222222"}, "gadgets": ["bolt"], "starPowers": ["star"]}})");
  testing::WriteText(dir.path() + "sources/themes.json", "{}");
  ArtSet set(dir.path(), kFont);
  auto errors = set.LoadSources(dir.path() + "sources");
  std::string all;
  // The messages are joined so that neither their order nor further messages matter, and a failure
  // prints all of them.
  for (const auto& e : errors) all += e + "\n";
  EXPECT_NE(all.find("pip: one look per skin is needed (2)"), std::string::npos) << all;
  EXPECT_NE(all.find("no look for the character \"ghost\""), std::string::npos) << all;
}

}  // namespace
}  // namespace zark::art
