/*
 * Checks that label keys and asset paths are pulled out of a scene's JSON, each paired with the
 * place it was found, and that documents without an object list give empty results.
 */
#include <gtest/gtest.h>

#include "app/check/SceneReferences.h"

namespace zark::app {
namespace {

// The middle child of Canvas has no name, so paths through it must use its index, "#1". The
// component of type Other also has a "key" field, which must not count as a label key, and
// "Canvas/Title" is a string field that is no asset.
const char* kScene = R"({
  "objects": [
    {"name": "Canvas", "image": {"sprite": "art/ui/panel.png"}, "children": [
      {"name": "Title", "text": {"text": "x"}, "components": [{"type": "TextTranslator", "fields": {"key": "UI_TITLE"}}]},
      {"count": 3, "children": [
        {"name": "Label", "components": [{"type": "TextTranslator", "fields": {"key": "UI_CARD"}}, {"type": "Other", "fields": {"key": "NOT_A_LABEL"}}]}
      ]},
      {"name": "Hud", "components": [{"type": "ValuesManager", "fields": {"icons": ["art/ui/coin.png", "art/ui/gem.png"], "label": "Canvas/Title"}}]}
    ]},
    {"name": "Audio", "audio": {"clip": "sound/ui/click.wav"}}
  ]
})";

// Plain pairs let one EXPECT_EQ compare values, places and their order together.
std::vector<std::pair<std::string, std::string>> Pairs(const std::vector<SceneReference>& refs) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& r : refs) out.emplace_back(r.value, r.where);
  return out;
}

TEST(SceneReferences, LabelKeysComeWithTheirObjectsPath) {
  auto keys = TranslatedLabelKeys(nlohmann::json::parse(kScene));
  std::vector<std::pair<std::string, std::string>> expected = {{"UI_TITLE", "Canvas/Title"},
                                                               {"UI_CARD", "Canvas/#1/Label"}};
  EXPECT_EQ(Pairs(keys), expected);
}

TEST(SceneReferences, AssetsAreFoundInWidgetsAndComponentFields) {
  auto assets = SceneAssets(nlohmann::json::parse(kScene));
  std::vector<std::pair<std::string, std::string>> expected = {
      {"art/ui/panel.png", "Canvas image.sprite"},
      {"art/ui/coin.png", "Canvas/Hud components[0].fields.icons[0]"},
      {"art/ui/gem.png", "Canvas/Hud components[0].fields.icons[1]"},
      {"sound/ui/click.wav", "Audio audio.clip"}};
  EXPECT_EQ(Pairs(assets), expected);
}

// One document is an array at the root, the other has a number where the object list belongs; both
// parse as JSON, so neither may throw or yield entries.
TEST(SceneReferences, ADocumentWithoutObjectsNamesNothing) {
  EXPECT_TRUE(TranslatedLabelKeys(nlohmann::json::parse("[1, 2]")).empty());
  EXPECT_TRUE(SceneAssets(nlohmann::json::parse(R"({"objects": 5})")).empty());
}

}  // namespace
}  // namespace zark::app
