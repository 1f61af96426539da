/*
 * Feeds small JSON documents to ReadLooks and checks both what it fills in and what it refuses.
 * One valid character shows how skins inherit from the base look; the table of bad ones shows that
 * a mistake is reported through the errors list with the path of the field at fault.
 */
#include <gtest/gtest.h>

#include "art/character/Look.h"
#include "support/CaseName.h"

namespace zark::art {
namespace {

using Json = nlohmann::json;

TEST(Looks, SkinsChangeOnlyWhatTheyNameAndLeftOutColoursFollowTheBody) {
  // The first skin is empty and so equals the base look. The second replaces the hat and one
  // colour, which leaves its body shape and accent to be inherited.
  Json doc = Json::parse(R"({
    "pip": {"body": "bean", "eyes": "big", "palette": {"body": "#336699", "accent": "#FF0000"},
            "gadgets": ["bolt"], "starPowers": ["star", "heart"],
            "skins": [{}, {"headgear": "crown", "palette": {"body": "#000000"}}]}
  })");
  std::vector<std::string> errors;
  auto looks = ReadLooks(doc, errors);
  ASSERT_TRUE(errors.empty()) << errors[0];
  const CharacterLooks& pip = looks.at("pip");
  ASSERT_EQ(pip.skins.size(), 2u);
  EXPECT_EQ(pip.skins[0].body, "bean");
  EXPECT_EQ(pip.skins[1].body, "bean");
  // The base look names no headgear, so this is the value for a field left out.
  EXPECT_EQ(pip.skins[0].headgear, "none");
  EXPECT_EQ(pip.skins[1].headgear, "crown");
  // The second skin has a palette of its own without an accent, so palettes merge colour by colour
  // rather than being replaced whole; FF gives 1.0.
  EXPECT_FLOAT_EQ(pip.skins[1].palette.accent.r, 1.0f);
  // The belly is derived from each skin's own body colour.
  EXPECT_GT(pip.skins[0].palette.belly.b, pip.skins[1].palette.belly.b);
  EXPECT_EQ(pip.starPowerGlyphs, (std::vector<std::string>{"star", "heart"}));
}

struct BadLook {
  const char* name;
  const char* json;
  // A fragment to be found among the messages, not the whole text.
  const char* expected;
};

void PrintTo(const BadLook& c, std::ostream* os) { *os << c.name; }

class LooksRefuse : public ::testing::TestWithParam<BadLook> {};

TEST_P(LooksRefuse, NamingTheCharacterAndTheField) {
  std::vector<std::string> errors;
  // The returned looks are ignored: only the messages matter here, and ReadLooks must report bad
  // values rather than throw.
  ReadLooks(Json::parse(GetParam().json), errors);
  std::string all;
  for (const auto& e : errors) all += e + "\n";
  EXPECT_NE(all.find(GetParam().expected), std::string::npos) << all;
}

// Each document has one mistake in an otherwise complete look, so the expected message can be
// traced to it. Skins count from 0, so the second one is skins[1]; its "hat" is refused as an
// unknown key even though "crown" is a valid headgear.
INSTANTIATE_TEST_SUITE_P(
    Cases, LooksRefuse,
    ::testing::Values(
        BadLook{
            "UnknownHat",
            R"({"pip": {"headgear": "sombrero", "palette": {"body": "#111111", "accent": "#222222"}, "gadgets": [], "starPowers": []}})",
            "pip.headgear: \"sombrero\" is not one of"},
        BadLook{
            "UnknownBody",
            R"({"pip": {"body": "cube", "palette": {"body": "#111111", "accent": "#222222"}, "gadgets": [], "starPowers": []}})",
            "pip.body: \"cube\" is not one of"},
        BadLook{"BadColour",
                R"({"pip": {"palette": {"body": "blue", "accent": "#222222"}, "gadgets": [], "starPowers": []}})",
                "pip.palette.body: expected \"#RRGGBB\""},
        BadLook{"NoAccent", R"({"pip": {"palette": {"body": "#111111"}, "gadgets": [], "starPowers": []}})",
                "pip.palette.accent: required"},
        BadLook{
            "SkinWithUnknownField",
            R"({"pip": {"palette": {"body": "#111111", "accent": "#222222"}, "gadgets": [], "starPowers": [], "skins": [{}, {"hat": "crown"}]}})",
            "pip.skins[1].hat: not a field of a look"},
        BadLook{
            "UnknownGlyph",
            R"({"pip": {"palette": {"body": "#111111", "accent": "#222222"}, "gadgets": ["banana"], "starPowers": []}})",
            "pip.gadgets: \"banana\" is not a glyph"}),
    zark::testing::CaseName());

}  // namespace
}  // namespace zark::art
