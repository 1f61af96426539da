/*
 * Runs app::CheckContent on the game's content folder and on copies of it that are damaged in one
 * way each. A test builds a ContentCopy, edits a JSON or language file through it and compares the
 * problems told with the wording it expects. ContentCheckFinds looks for one problem among
 * possibly several, while SceneBindingStops demands that problem alone and then the same message
 * from the started program. The helpers that walk the scene return references into the parsed
 * document, so an edit through them lands in the text that EditJson writes back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/ContentCheck.h"
#include "support/CaseName.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace zark {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The problems are joined into the failure message, so one run shows them all. The tests that
// compare whole lists rest on this one: a problem in the unbroken content would turn up in their
// lists too.
TEST(ContentCheck, TheGamesContentIsClean) {
  auto problems = app::CheckContent(ZARKBOX_TEST_CONTENT_DIR);
  std::string all;
  for (const auto& p : problems) all += p + "\n";
  EXPECT_TRUE(problems.empty()) << all;
}

// A copy of the game's content that a test may break: the tables, language
// files and scene are copied, the art, sound and classic folders linked.
class ContentCopy {
 public:
  // The folders that tests edit are copied in full, so a write stays inside the temporary folder.
  // The links below keep the target as it is given here, and a relative target would be looked up
  // from the link's own folder, so ZARKBOX_TEST_CONTENT_DIR has to be an absolute path.
  ContentCopy() {
    const fs::path source = ZARKBOX_TEST_CONTENT_DIR;
    for (const char* folder : {"catalogue", "Languages", "scene"})
      fs::copy(source / folder, fs::path(dir.path()) / folder, fs::copy_options::recursive);
    // A write through one of these links would change the real content. The cases that need a
    // faulty sound or picture file therefore put it in a new folder, extra, and point the
    // catalogue at it.
    for (const char* folder : {"art", "sound", "classic"})
      fs::create_directory_symlink(source / folder, fs::path(dir.path()) / folder);
  }
  // Path joins this and the file name with no separator, so the path of the temporary folder has
  // to end in a slash. The expected messages are built from the same strings, so they match the
  // checker's text character by character.
  std::string folder() const { return dir.path(); }
  std::string Path(const std::string& file) const { return dir.path() + file; }
  // Parses the whole file, hands its root to `change` by reference and writes the result back. If
  // `change` throws, the file keeps its old text. Objects come out with their keys sorted, since
  // Json does not keep the authored order, but arrays keep theirs, so an index in an expected
  // message still points at the same entry.
  void EditJson(const std::string& file, const std::function<void(Json&)>& change) {
    Json doc = Json::parse(testing::ReadText(Path(file)));
    change(doc);
    testing::WriteText(Path(file), doc.dump(2));
  }
  // Drops the line of `key` from a language file.
  void DropKey(const std::string& file, const std::string& key) {
    // The newline in front and the equals sign behind make the whole key match: RARECHARACTERNAME2
    // does not hit RARECHARACTERNAME20 or a key that merely ends the same way. A key on the very
    // first line has no newline before it and is not found.
    std::string text = testing::ReadText(Path(file));
    size_t at = text.find("\n" + key + "=");
    // A failed ASSERT leaves only this function, not the test that called it. The test then goes
    // on with an unchanged file and fails a second time for want of its problem.
    ASSERT_NE(at, std::string::npos) << key;
    // Erases from the newline before the key up to, but not including, the newline after it. With
    // the lines A=1, B=2 and C=3 and the key B, `at` is 3 and the next newline is at 7, so 4
    // characters go and A=1 and C=3 remain. On a last line without a newline the count is huge and
    // erase stops at the end of the text.
    text.erase(at, text.find('\n', at + 1) - at);
    testing::WriteText(Path(file), text);
  }
  // The text is added directly after the last character, so it forms a line of its own only if the
  // file already ends in a newline.
  void Append(const std::string& file, const std::string& text) {
    testing::WriteText(Path(file), testing::ReadText(Path(file)) + text);
  }

 private:
  testing::TempDir dir;
};

// One way to damage the content and the problem it must lead to. The strings are literals, so the
// bare pointers stay valid for the whole run.
struct BrokenContent {
  const char* name;
  // Runs on a fresh copy before the check and may make several edits, as when both pass lanes are
  // shortened together.
  std::function<void(ContentCopy&)> breakIt;
  const char* file;      // the file the problem must name
  // Matched as a part of the problem, so a case can leave out an index, a path or a measured ratio
  // that it does not want to pin down.
  const char* expected;  // the entry and the fault
};

// Keeps the parameter readable in GoogleTest's output, where a std::function member has no useful
// form.
void PrintTo(const BrokenContent& c, std::ostream* os) { *os << c.name; }

class ContentCheckFinds : public ::testing::TestWithParam<BrokenContent> {};

TEST_P(ContentCheckFinds, TheProblemWithItsFileAndEntry) {
  // Each case gets its own copy, so damage from one case cannot reach the next.
  ContentCopy content;
  GetParam().breakIt(content);
  auto problems = app::CheckContent(content.folder());
  const std::string file = content.Path(GetParam().file);
  bool found = false;
  std::string all;
  for (const auto& p : problems) {
    all += p + "\n";
    // File and fault must stand in the same problem; two problems that each match one half do not
    // count. Further problems are allowed here, because a single edit may upset more than one
    // rule.
    found = found || (p.starts_with(file) && p.find(GetParam().expected) != std::string::npos);
  }
  EXPECT_TRUE(found) << "wanted \"" << GetParam().expected << "\" in " << file << "; got:\n" << all;
}

// Character(d, 0, 2) is the entry that messages call zarkersDatabase[0].zarkerInfo_[2]. Both
// indices must exist: on a non-const Json, indexing past the end of an array fills it up with
// nulls instead of failing, and the case would then test something else.
Json& Character(Json& d, int g, int j) { return d["zarkersDatabase"][g]["zarkerInfo_"][j]; }

// A key can be needed by the catalogue's texts, by a label of the scene or by the screens' code,
// and the message says which. KeyTwice appends PHRASES0, which the file already holds. In NotUtf8
// the byte e9 announces a three-byte character, but a newline follows, so the sequence is broken.
INSTANTIATE_TEST_SUITE_P(
    Languages, ContentCheckFinds,
    ::testing::Values(
        BrokenContent{"CatalogueKeyMissing",
                      [](ContentCopy& c) { c.DropKey("Languages/fr.txt", "RARECHARACTERNAME2"); }, "Languages/fr.txt",
                      "key [RARECHARACTERNAME2] is missing; the catalogue's texts read it"},
        BrokenContent{"SuperKeyMissing",
                      [](ContentCopy& c) { c.DropKey("Languages/ru.txt", "CHROMATICCHARACTERSUPER63"); },
                      "Languages/ru.txt", "key [CHROMATICCHARACTERSUPER63] is missing"},
        BrokenContent{"KeyTwice", [](ContentCopy& c) { c.Append("Languages/ru.txt", "PHRASES0=ещё раз\n"); },
                      "Languages/ru.txt", "key [PHRASES0] is defined more than once"},
        BrokenContent{"LabelKeyMissing", [](ContentCopy& c) { c.DropKey("Languages/en.txt", "UI_PLAY"); },
                      "Languages/en.txt", "key [UI_PLAY] is missing; the label at "},
        BrokenContent{"DirectKeyMissing", [](ContentCopy& c) { c.DropKey("Languages/ru.txt", "ODDS_BOX_HEADER"); },
                      "Languages/ru.txt", "key [ODDS_BOX_HEADER] is missing; the screens read it"},
        BrokenContent{"OfferedWithoutFile",
                      [](ContentCopy& c) {
                        // The code is added to the list of offered languages without a file in
                        // Languages to go with it. The problem is laid to the list that makes the
                        // promise, not to the absent file.
                        c.EditJson("catalogue/languages.json", [](Json& d) { d["languagesIndexes"].push_back("it"); });
                      },
                      "catalogue/languages.json", "\"it\" has no language file"},
        BrokenContent{"NotUtf8", [](ContentCopy& c) { c.Append("Languages/fr.txt", "UI_EXTRA=caf\xe9\n"); },
                      "Languages/fr.txt", "not valid UTF-8"}),
    zark::testing::CaseName());

// The cases take an asset entry through different faults: a path of the wrong form, a file that
// does not exist, a name with the wrong ending, and a file whose bytes do not fit its name.
INSTANTIATE_TEST_SUITE_P(
    Assets, ContentCheckFinds,
    ::testing::Values(
        BrokenContent{
            "PictureMissing",
            [](ContentCopy& c) {
              // The message gives the position and also the character's own name, here pebble.
              // Moving characters about in the catalogue therefore means changing the indices or
              // names in these cases.
              c.EditJson("catalogue/characters.json",
                         [](Json& d) { Character(d, 0, 0)["smallIco"] = "art/characters/nobody.png"; });
            },
            "catalogue/characters.json",
            "zarkersDatabase[0].zarkerInfo_[0] (\"pebble\").smallIco: art/characters/nobody.png does not exist"},
        BrokenContent{"SkinPictureOutsideContent",
                      [](ContentCopy& c) {
                        // The expected message is about the form of the path, not about a file
                        // that does not exist, even though the test makes no such picture.
                        c.EditJson("catalogue/characters.json",
                                   [](Json& d) { Character(d, 3, 1)["skins"][2]["skinIco"] = "../outside.png"; });
                      },
                      "catalogue/characters.json",
                      ".skins[2].skinIco: \"../outside.png\" is not a plain path inside the content folder"},
        BrokenContent{"VoiceNamedAsPicture",
                      [](ContentCopy& c) {
                        // The named file is a picture from the art folder, and the fault expected
                        // is its name, which does not end in .wav, rather than its contents.
                        c.EditJson("catalogue/characters.json",
                                   [](Json& d) { Character(d, 6, 3)["onStartSound"][0] = "art/ui/coin.png"; });
                      },
                      "catalogue/characters.json",
                      "(\"kaleido\").onStartSound[0]: \"art/ui/coin.png\" is not named as a .wav sound"},
        BrokenContent{"SoundThatIsNoWav",
                      [](ContentCopy& c) {
                        // extra is a real folder of the copy, not a link. The new file has a
                        // fitting name and does exist, which leaves its contents as the fault.
                        fs::create_directories(c.Path("extra"));
                        // The text starts with the four letters that open a WAV file, so a check
                        // of those letters alone would let it through.
                        testing::WriteText(c.Path("extra/fake.wav"), "RIFF but not really");
                        c.EditJson("catalogue/characters.json",
                                   [](Json& d) { Character(d, 0, 0)["onStartSound"][0] = "extra/fake.wav"; });
                      },
                      "catalogue/characters.json", "extra/fake.wav is not a 16-bit PCM WAV sound"},
        BrokenContent{"PictureThatIsNoPng",
                      [](ContentCopy& c) {
                        // As with the fake sound, the file exists and is named rightly, but its
                        // text lacks the signature that every PNG starts with.
                        fs::create_directories(c.Path("extra"));
                        testing::WriteText(c.Path("extra/fake.png"), "not a picture");
                        c.EditJson("catalogue/ranks.json",
                                   [](Json& d) { d["zarkerRanksSettings_"][7]["icoRank"] = "extra/fake.png"; });
                      },
                      "catalogue/ranks.json", "zarkerRanksSettings_[7].icoRank: extra/fake.png is not a PNG picture"},
        BrokenContent{"SceneSoundMissing",
                      [](ContentCopy& c) {
                        // Adds a whole new object, so the message starts with its name, Extra. The
                        // doubled braces matter: a list of pairs becomes a JSON object, while a
                        // single pair such as clip and its path would become an array of two
                        // strings.
                        c.EditJson("scene/main.json", [](Json& d) {
                          d["objects"].push_back({{"name", "Extra"}, {"audio", {{"clip", "sound/ui/missing.wav"}}}});
                        });
                      },
                      "scene/main.json", "Extra audio.clip: sound/ui/missing.wav does not exist"}),
    zark::testing::CaseName());

// These cases break the rules for numbers, order and links between the tables. Where a rule has a
// limit, the value is often set just past it, such as 6 for a rating that ends at 5 or 73 levels
// where 74 are needed.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, ContentCheckFinds,
    ::testing::Values(
        BrokenContent{"ShortPassLanes",
                      [](ContentCopy& c) {
                        // One level is taken from each lane, so the two stay equally long and the
                        // fault is the length itself: 74 less 1 is 73. The expected text names the
                        // free lane's table only.
                        c.EditJson("catalogue/pass.json", [](Json& d) {
                          d["ZarkPassItems"].erase(0);
                          d["ZarkPassItemsReward"].erase(0);
                        });
                      },
                      "catalogue/pass.json", "ZarkPassItems: has 73 levels, needs exactly 74"},
        BrokenContent{
            "FinalPassRewardNotAPassCharacter",
            [](ContentCopy& c) {
              // Index 73 is the last of the 74 levels. The lane keeps its length, so only the kind
              // of the final reward is wrong.
              c.EditJson("catalogue/pass.json", [](Json& d) { d["ZarkPassItemsReward"][73] = {{"type_", "MegaBox"}}; });
            },
            "catalogue/pass.json", "ZarkPassItemsReward[73]: the final bought-lane reward must be a pass character"},
        BrokenContent{"PassCharacterNeverGiven",
                      [](ContentCopy& c) {
                        c.EditJson("catalogue/pass.json", [](Json& d) {
                          // Level 36 is where the pass gives vesper. With a box in its place no
                          // level gives that character, and the problem is told at the character's
                          // entry in characters.json although pass.json was edited.
                          d["ZarkPassItemsReward"][36] = {{"type_", "BigBox"}};
                        });
                      },
                      "catalogue/characters.json", "(\"vesper\"): is a pass character that no pass level gives"},
        BrokenContent{
            "CommonCharacterOffTheRoad",
            [](ContentCopy& c) {
              c.EditJson("catalogue/trophy_road.json", [](Json& d) {
                // Road item 8 is the one that gives fennel. Coins in its place bring the count to
                // 0, and again the character's table is named rather than the one that was edited.
                d["trophyRoadItems"][8] = {{"type_", "Coins"}, {"count", 100}};
              });
            },
            "catalogue/characters.json",
            "zarkersDatabase[0].zarkerInfo_[2] (\"fennel\"): is given by 0 trophy-road rewards, needs exactly one"},
        BrokenContent{"RoadWithoutMegaBoxes",
                      [](ContentCopy& c) {
                        c.EditJson("catalogue/trophy_road.json", [](Json& d) {
                          // The loop takes each item by reference; a copy would leave the document
                          // unchanged. Every MegaBox has to go, since a single one left would
                          // satisfy the rule. Replacing items instead of erasing them keeps the
                          // road's length and the other positions.
                          for (Json& item : d["trophyRoadItems"]) {
                            if (item["type_"] == "MegaBox") item = {{"type_", "BigBox"}};
                          }
                        });
                      },
                      "catalogue/trophy_road.json", "trophyRoadItems: has no MegaBox reward"},
        BrokenContent{"SurvivalTypeForSix",
                      [](ContentCopy& c) {
                        // Entry 8 is a survival type, which must take exactly 10 players. The same
                        // number on another kind of type would not lead to this message.
                        c.EditJson("catalogue/battle_types.json",
                                   [](Json& d) { d["battlesTypes_"][8]["maxPlayers"] = 6; });
                      },
                      "catalogue/battle_types.json", "battlesTypes_[8]: is a survival type and needs maxPlayers 10"},
        BrokenContent{"PricedDefaultSkin",
                      [](ContentCopy& c) {
                        // Skin 0 is the default that comes with the character, so a price of 100
                        // on it is a fault. The next case is the reverse: a later skin with a cost
                        // of 0.
                        c.EditJson("catalogue/characters.json",
                                   [](Json& d) { Character(d, 2, 1)["skins"][0]["cost"] = 100; });
                      },
                      "catalogue/characters.json", "(\"gusto\").skins[0]: the default skin must cost nothing"},
        BrokenContent{"FreeExtraSkin",
                      [](ContentCopy& c) {
                        c.EditJson("catalogue/characters.json",
                                   [](Json& d) { Character(d, 2, 1)["skins"][1]["cost"] = 0; });
                      },
                      "catalogue/characters.json", "(\"gusto\").skins[1]: a skin beyond the default needs a price"},
        BrokenContent{"RatingAboveFive",
                      [](ContentCopy& c) {
                        // Ratings run from 0 to 5 inclusive, so 6 is the first whole number above
                        // the range.
                        c.EditJson("catalogue/characters.json", [](Json& d) { Character(d, 4, 2)["defence"] = 6; });
                      },
                      "catalogue/characters.json", "(\"grimble\").defence: is 6, ratings run 0 to 5"},
        BrokenContent{"TooManyVoiceClips",
                      [](ContentCopy& c) {
                        c.EditJson("catalogue/characters.json", [](Json& d) {
                          // zephyra already has three clips, the most allowed, and one more makes
                          // four. The added path names a voice clip of the same character, so the
                          // number of clips is what the case is about.
                          Character(d, 5, 0)["onStartSound"].push_back("sound/voice/zephyra_0.wav");
                        });
                      },
                      "catalogue/characters.json", "(\"zephyra\").onStartSound: has 4, needs 0 to 3"},
        BrokenContent{"SmallBoxGroup",
                      [](ContentCopy& c) {
                        c.EditJson("catalogue/characters.json", [](Json& d) {
                          // `group` must be a reference for the erase to reach the document. The
                          // last character is removed, so those before it keep their indices, and
                          // the group drops from 4 to 3, one below the least allowed.
                          auto& group = d["zarkersDatabase"][4]["zarkerInfo_"];
                          group.erase(group.size() - 1);
                        });
                      },
                      "catalogue/characters.json", "zarkersDatabase[4]: has 3 characters, needs at least 4"},
        BrokenContent{"LongNickname",
                      [](ContentCopy& c) {
                        // The name has 23 characters against a limit of 16.
                        c.EditJson("catalogue/nicknames.json",
                                   [](Json& d) { d["nicks"][5] = "AVeryLongPlayerNickname"; });
                      },
                      "catalogue/nicknames.json", "nicks[5]: \"AVeryLongPlayerNickname\" is longer than 16 characters"},
        BrokenContent{
            "TooFewNicknames",
            [](ContentCopy& c) { c.EditJson("catalogue/nicknames.json", [](Json& d) { d["nicks"].erase(0); }); },
            "catalogue/nicknames.json", "nicks: has 200 nicknames, needs exactly 201"},
        BrokenContent{"FewProfileIcons",
                      [](ContentCopy& c) {
                        // Icons are taken from the end until 11 remain, one below the least
                        // allowed. The case therefore keeps working when icons are added to the
                        // real table, while a fixed number of erases would not.
                        c.EditJson("catalogue/profile.json", [](Json& d) {
                          while (d["profileIco"].size() > 11) d["profileIco"].erase(d["profileIco"].size() - 1);
                        });
                      },
                      "catalogue/profile.json", "profileIco: has 11 icons, needs at least 12"},
        BrokenContent{"LanguageCodeTheDeviceCannotPick",
                      [](ContentCopy& c) {
                        // Both letters are right but in upper case, and the expected message is
                        // about the form of the code.
                        c.EditJson("catalogue/languages.json", [](Json& d) { d["languagesIndexes"][2] = "FR"; });
                      },
                      "catalogue/languages.json", "languagesIndexes[2]: \"FR\" is not two lower-case letters"},
        BrokenContent{"UpgradeThatGetsCheaper",
                      [](ContentCopy& c) {
                        // Each level is compared with the one before it, so 10 is a fault only as
                        // long as level 8 costs 10 or more.
                        c.EditJson("catalogue/power_levels.json",
                                   [](Json& d) { d["zarkerPowerPointsDBs"][9]["needMoney"] = 10; });
                      },
                      "catalogue/power_levels.json",
                      "zarkerPowerPointsDBs[9]: must cost more than the level before it"},
        BrokenContent{"RarityColoursAlike",
                      [](ContentCopy& c) {
                        // Entry 3 takes over the colour of entry 1, so their distance is 0. The
                        // message gives the lower index first, whichever entry was edited.
                        c.EditJson("catalogue/rarities.json", [](Json& d) {
                          d["rarityZarkersDBs"][3]["rarityColor"] = d["rarityZarkersDBs"][1]["rarityColor"];
                        });
                      },
                      "catalogue/rarities.json",
                      "rarityZarkersDBs[1] and [3]: colours are only 0 apart with normal vision"},
        BrokenContent{"RarityColoursAlikeForDeuteranopes",
                      [](ContentCopy& c) {
                        c.EditJson("catalogue/rarities.json", [](Json& d) {
                          // Two orange tones that differ mainly in green, 0.45 against 0.30. The
                          // message measures them as 3 apart with deuteranopia, so a small change
                          // to either colour can alter the number it must contain.
                          d["rarityZarkersDBs"][4]["rarityColor"] = {0.80, 0.45, 0.10, 1};
                          d["rarityZarkersDBs"][1]["rarityColor"] = {0.86, 0.30, 0.12, 1};
                        });
                      },
                      "catalogue/rarities.json",
                      "rarityZarkersDBs[1] and [4]: colours are only 3 apart with deuteranopia"}),
    zark::testing::CaseName());

// The child of `parent` named `name`.
Json& Child(Json& parent, const std::string& name) {
  // Looks at direct children only and returns the first match; a deeper object takes nested calls,
  // as for SaveMessage inside inSettingsPanel. A child without a name counts as having an empty
  // one and is passed over.
  for (Json& child : parent["children"]) {
    if (child.value("name", "") == name) return child;
  }
  // Throwing ends the test with the name that was not found. After a rename in the scene the case
  // fails here instead of running the check on content that was never broken.
  throw std::runtime_error("no child " + name);
}

// The fields of the main scene's component of that type.
Json& Component(Json& main, const std::string& type) {
  // Searches the top-level objects only, not their children, and takes the first component of the
  // type. Where the owning object matters, FieldsOf asks for it by path.
  for (Json& object : main["objects"]) {
    // Without this test, indexing an object that has no components would add a null entry under
    // that key, and EditJson would write it to the file as a second change.
    if (!object.contains("components")) continue;
    for (Json& component : object["components"]) {
      if (component.value("type", "") == type) return component["fields"];
    }
  }
  throw std::runtime_error("no component " + type);
}

// These cases change a label's colour or the colour behind it so that the text no longer stands
// out. The problem names the panel file that holds the label, even when the colour was set in
// main.json.
INSTANTIATE_TEST_SUITE_P(
    Contrast, ContentCheckFinds,
    ::testing::Values(
        BrokenContent{"WhiteMessageOnTheLightSettingsPanel",
                      [](ContentCopy& c) {
                        // The message gives the colour as #FFFFFF, which is 1, 1, 1 in
                        // hexadecimal. The expected text stops before the ratio, so the exact
                        // shade of the panel is not pinned down.
                        c.EditJson("scene/settingsPanel.json", [](Json& d) {
                          Child(Child(d, "inSettingsPanel"), "SaveMessage")["text"]["color"] = {1, 1, 1, 1};
                        });
                      },
                      "scene/settingsPanel.json",
                      "Canvas/settingsPanel/inSettingsPanel/SaveMessage: the label's colour #FFFFFF reads at "},
        BrokenContent{"PaleClaimableTrophyRoadCard",
                      [](ContentCopy& c) {
                        c.EditJson("scene/main.json", [](Json& d) {
                          // The label keeps its white and the plate behind it turns pale, which
                          // leaves a contrast of 1.61:1. Here the ratio and the plate's colour are
                          // part of the expected text, so changing the card's look means changing
                          // this case.
                          Component(d, "PanelsController")["secondColorCanReceive"] = {1.0, 0.9, 0.45, 1};
                        });
                      },
                      "scene/WayPanel.json",
                      "Canvas/WayPanel/Road/Cards/0/Reward: the label's colour #FFFFFF reads at 1.61:1 on its "
                      "plate #E1CC69 (Canvas/WayPanel/Road/Cards/0/Colours/Second)"},
        BrokenContent{"PaleVictoryTitle",
                      [](ContentCopy& c) {
                        c.EditJson("scene/main.json", [](Json& d) {
                          // The colour in the message follows from these numbers: 0.58 times 255
                          // is about 148, or 94 in hexadecimal, and 0.42 times 255 is about 107,
                          // or 6B, giving #00946B.
                          Component(d, "BattleManager")["victoryColour"] = {0.0, 0.58, 0.42, 1};
                        });
                      },
                      "scene/BattleResultsPanel.json",
                      "Canvas/BattleResultsPanel/Frame/Inner/Boards/TeamBoard/Header/Title: the label's colour "
                      "#00946B reads at "}),
    zark::testing::CaseName());

// A panel file that is gone is told as the include that fails (and the
// bindings into it), not once for every label of the scene the later checks
// would then find unreferenced.
TEST(ContentCheck, AMissingPanelFileIsToldAtItsInclude) {
  ContentCopy content;
  fs::remove(content.Path("scene/OddsPanel.json"));
  auto problems = app::CheckContent(content.folder());
  // Must be an ASSERT, since problems[0] below would read past the end of an empty list.
  ASSERT_FALSE(problems.empty());
  // The failed include has to come first. Its place is given by position, so moving or adding an
  // include before it in main.json changes the indices 3 and 20 here.
  EXPECT_EQ(problems[0], content.Path("scene/main.json") +
                             ": objects[3].children[20]: include: \"OddsPanel.json\": cannot read " +
                             content.Path("scene/OddsPanel.json") + ": No such file or directory");
  // Other problems may follow, such as bindings into the panel, but none may complain of
  // unreferenced labels.
  for (const auto& p : problems) EXPECT_EQ(p.find("carries a TextTranslator"), std::string::npos) << p;
}

TEST(ContentCheck, AProblemInsideAPanelNamesThePanelsFile) {
  ContentCopy content;
  // Assigning to a key that is not there creates it, so the misspelt fil is added beside the
  // image's real keys.
  content.EditJson("scene/WayPanel.json", [](Json& d) { d["children"][0]["image"]["fil"] = 0.5; });
  auto problems = app::CheckContent(content.folder());
  // The whole list is compared, so the unknown key must be the only problem. The message gives the
  // position inside the panel's own file and, in brackets, the object's full path in the scene.
  EXPECT_EQ(problems,
            std::vector<std::string>{content.Path("scene/WayPanel.json") +
                                     ": children[0] (Canvas/WayPanel/Background): image: unknown key \"fil\""});
}

// A required binding broken in the authored scene stops both `zarkbox check`
// and the start-up with the same one message, before any screen can trip on it.
struct BrokenBinding {
  const char* name;
  const char* file;  // the scene file broken, and named by the message
  // Receives the root of the named file. In main.json the objects lie under `objects`, in a panel
  // file under `children`, which is why the cases start their search from different keys.
  std::function<void(Json& scene)> breakIt;
  // The complete rest of the message, compared exactly, unlike BrokenContent::expected, which may
  // be a part.
  const char* problem;  // after "<file>: "
};
void PrintTo(const BrokenBinding& c, std::ostream* os) { *os << c.name; }

// The authored object at "A/B/C" of a file's objects.
Json& ObjectAt(Json& list, const std::string& path) {
  // Goes down one level for each part of the path. For Cups/NowCups, 12 characters long, the first
  // part runs from 0 to 4 and the second from 5 to 12; `start` then becomes 13 and the loop ends.
  // Parts are names even when they look like numbers: the 1 in minigamesContent/1 is an object
  // called 1, not an index.
  Json* objects = &list;
  Json* found = nullptr;
  for (size_t start = 0; start <= path.size();) {
    // When no slash is left, find returns npos and min turns it into the length of the path, so
    // the last part ends there.
    size_t end = std::min(path.find('/', start), path.size());
    const std::string name = path.substr(start, end - start);
    found = nullptr;
    // There is no early exit, so among children of the same name the last one is taken, whereas
    // Child takes the first.
    for (Json& o : *objects) {
      if (o.value("name", "") == name) found = &o;
    }
    if (!found) throw std::runtime_error("no object " + path);
    // Goes down only while part of the path remains, so the final object needs no children. at()
    // throws when the key is absent, where indexing would add it to the document.
    if (end < path.size()) objects = &found->at("children");
    start = end + 1;
  }
  return *found;
}
// Returns the fields by reference, so erasing a key from the result unbinds it in the scene. The
// object must have the component, otherwise the case stops with an exception.
Json& FieldsOf(Json& scene, const std::string& object, const std::string& type) {
  for (Json& c : ObjectAt(scene["objects"], object)["components"]) {
    if (c["type"] == type) return c["fields"];
  }
  throw std::runtime_error("no " + type + " on " + object);
}

class SceneBindingStops : public ::testing::TestWithParam<BrokenBinding> {};

// Holds the check and the start-up to the same wording, so a case's damage must lead to exactly
// one problem.
TEST_P(SceneBindingStops, TheCheckAndTheStartUpWithOneMessage) {
  ContentCopy content;
  const std::string file = std::string("scene/") + GetParam().file;
  content.EditJson(file, GetParam().breakIt);
  const std::string expected = content.Path(file) + ": " + GetParam().problem;

  EXPECT_EQ(app::CheckContent(content.folder()), std::vector<std::string>{expected});

  // The program gets an empty data folder of its own, so saved data from elsewhere cannot
  // influence the run.
  testing::TempDir data;
  // The quit on its input lets a program that starts in spite of the fault end by itself, so the
  // test fails on the exit code instead of waiting.
  auto run = testing::RunZarkbox("script --content " + content.folder() + " --data-dir " + data.path(), "quit\n");
  EXPECT_NE(run.exitCode, 0);
  // The error output is compared whole: a second line, or the message told twice, fails the test.
  EXPECT_EQ(run.err, "zarkbox: cannot start: " + expected + "\n");
}

// The numbers in a message such as child 2 are positions among the children, counted from 0. In
// the exchange case 4000 coins buy 240 gems, and at 4500 coins for 250 gems these sell for 240
// times 18, or 4320 coins, a gain of 320 on each round trip.
INSTANTIATE_TEST_SUITE_P(
    Scene, SceneBindingStops,
    ::testing::Values(
        BrokenBinding{"ComponentReferenceRemoved", "main.json",
                      [](Json& s) { FieldsOf(s, "GameManager", "BoxOddsPanel").erase("controller"); },
                      "GameManager: BoxOddsPanel.controller is not bound to a component"},
        BrokenBinding{"ObjectReferenceRemoved", "main.json",
                      [](Json& s) { FieldsOf(s, "GameManager", "PanelsController").erase("nowCups"); },
                      "GameManager: PanelsController.nowCups is not bound to a screen object"},
        BrokenBinding{"BoundObjectWithoutItsWidget", "WayPanel.json",
                      [](Json& panel) { ObjectAt(panel["children"], "Cups/NowCups").erase("text"); },
                      "Canvas/WayPanel/Cups/NowCups: PanelsController.nowCups needs a text"},
        // The card is authored once and made 85 times: its fault is told once.
        BrokenBinding{
            "RepeatedCardWithoutTheWidgetTheCodeReaches", "WayPanel.json",
            [](Json& panel) { ObjectAt(panel["children"], "Road/Cards")["children"][0]["children"][2].erase("text"); },
            "Canvas/WayPanel/Road/Cards/0: PanelsController.WayContent child 2 (reward caption) needs a text "
            "(and 84 more cards)"},
        BrokenBinding{
            "ExchangeThatPaysForARoundTrip", "main.json",
            [](Json& s) { FieldsOf(s, "GameManager", "ShopExchange")["exchangeGems"][2]["receiveCoins"] = 4500; },
            "GameManager: ShopExchange.exchangeMoney[2] with exchangeGems[2]: 4000 coins buy 240 gems, "
            "and gems sell at 4500 coins for 250: a round trip gains coins"},
        BrokenBinding{
            "RarityLineWithoutContrastOnItsPanel", "main.json",
            [](Json& s) {
              // The panel gets nearly the lightness of the Rare line written on it, which leaves
              // 1.14:1. The index selects the rarity: 1 is Rare and 5, in the next case, is
              // Legendary.
              FieldsOf(s, "GameManager", "CaseDropManager")["BackgroundPanelRare"][1] = {0.27, 0.55, 0.92, 1};
            },
            "GameManager: CaseDropManager.BackgroundPanelRare[1]: the Rare rarity line reads on it at a contrast of "
            "1.14:1, needs 4.5:1"},
        BrokenBinding{"RarityPanelAsLightAsItsLine", "main.json",
                      [](Json& s) {
                        // A contrast of 1.00:1 means panel and line are equally light, the lowest
                        // value a contrast ratio can have.
                        FieldsOf(s, "GameManager", "CaseDropManager")["BackgroundPanelRare"][5] = {0.88, 0.83, 0.24, 1};
                      },
                      "GameManager: CaseDropManager.BackgroundPanelRare[5]: the Legendary rarity line reads on it at a "
                      "contrast of "
                      "1.00:1, needs 4.5:1"},
        BrokenBinding{"StatisticsChartWithoutItsChart", "StatisticsPanel.json",
                      [](Json& panel) { ObjectAt(panel["children"], "Sheet/Boxes").erase("components"); },
                      "Canvas/StatisticsPanel/Sheet/Boxes: has no Chart to draw in"},
        BrokenBinding{
            "StatisticsChartWithoutItsTitle", "StatisticsPanel.json",
            [](Json& panel) { ObjectAt(panel["children"], "Sheet/Trophies")["children"][0].erase("text"); },
            "Canvas/StatisticsPanel/Sheet/Trophies: StatisticsPanel.trophiesChart child 0 (chart title) needs a text"},
        BrokenBinding{"MinigameResultScreenUnbound", "main.json",
                      [](Json& s) { FieldsOf(s, "Canvas", "MinigamesContoller").erase("minigamesResult"); },
                      "Canvas: MinigamesContoller.minigamesResult is not bound to a screen object"},
        BrokenBinding{
            "StarWithoutItsCollectClip", "minigame0.json",
            [](Json& panel) { ObjectAt(panel["children"], "Star")["animation"]["clips"][0]["name"] = "Spin"; },
            "Canvas/minigame0: MinigamesContoller.bettercollect.memoryPanel child 0 (star template) needs the "
            "animation clip "
            "StarCollected"},
        BrokenBinding{
            "HubButtonWithoutItsCooldownTime", "minigamesPanel.json",
            [](Json& panel) { ObjectAt(panel["children"], "minigamesContent/1/Inner/Cooldown").erase("children"); },
            "Canvas/minigamesPanel/minigamesContent/1: MinigamesContoller.minigamesContent needs child 0/1/0 (cooldown "
            "time)"},
        BrokenBinding{"SafeWithoutItsSparks", "minigame1.json",
                      [](Json& panel) { ObjectAt(panel["children"], "SafeHolder").erase("particles"); },
                      "Canvas/minigame1/SafeHolder/Safe: the safe's parent has no particle effect"},
        BrokenBinding{"BattlesWithoutTheSearchLine", "main.json",
                      [](Json& s) { FieldsOf(s, "Battles", "BattleManager").erase("nowSearching"); },
                      "Battles: BattleManager.nowSearching is not bound to a screen object"},
        BrokenBinding{"BoardWithoutItsTrophyChange", "BattleResultsPanel.json",
                      [](Json& panel) {
                        // The path of names matches the positions in the message level by level:
                        // Frame, Inner, Boards, TeamBoard, Header and Change are 0/0/0/1/0/3. A
                        // new sibling placed before one of them shifts these numbers.
                        ObjectAt(panel["children"], "Frame/Inner/Boards/TeamBoard/Header/Change").erase("text");
                      },
                      "Canvas/BattleResultsPanel: BattleManager.battleResultsPanel child 0/0/0/1/0/3 (team board "
                      "trophy change) needs a text"},
        BrokenBinding{"FewerOpponentsThanOwnSlots", "BattleResultsPanel.json",
                      [](Json& panel) {
                        // The slots are one authored object repeated `count` times, so this leaves
                        // two opponents against three own slots.
                        ObjectAt(panel["children"], "Frame/Inner/Boards/TeamBoard/Opponents")["children"][0]["count"] =
                            2;
                      },
                      "Canvas/BattleResultsPanel/Frame/Inner/Boards/TeamBoard/Opponents: needs as many opponent slots "
                      "as own slots (3)"},
        BrokenBinding{
            "BattleTypeWithoutItsEntry", "MinigamePanel.json",
            [](Json& panel) { ObjectAt(panel["children"], "BattleTypesContent/Team/5")["button"] = Json::object(); },
            "Canvas/MinigamePanel/BattleTypesContent: Controller.ChangeBattleType: battle type 5 has no button"},
        BrokenBinding{"DuoEntryThatCannotBePressed", "MinigamePanel.json",
                      [](Json& panel) {
                        // The entry is called 9 but is the third of the choices, hence the 2 at
                        // the end of 1/0/0/2. Here the button is removed altogether, while the
                        // case before leaves an empty one.
                        ObjectAt(panel["children"], "BattleTypesContent/Survival/SHOWDOWN/Choices/9").erase("button");
                      },
                      "Canvas/MinigamePanel/BattleTypesContent: Controller.battleTypesContent child 1/0/0/2 (survival "
                      "entry duo entry) needs a button"},
        BrokenBinding{
            "AllocationPanelWithoutItsAmount", "panelSelectCharacterPowerPoints.json",
            [](Json& panel) { ObjectAt(panel["children"], "Header/Amount").erase("text"); },
            "Canvas/panelSelectCharacterPowerPoints: PanelsController.panelSelectCharacterPowerPoints child 0/2 "
            "(power-point amount) needs a text"},
        BrokenBinding{"AllocationCardTemplateWithoutItsLevel", "panelSelectCharacterPowerPoints.json",
                      [](Json& panel) {
                        // The template lies inside the content object as its child 0, and
                        // Level/Value within it is 3/2. The fault is told for the template itself,
                        // so no number of further cards is added.
                        ObjectAt(panel["children"], "Scroll/selectCharacterPowerPointContent/CharacterCard/Level/Value")
                            .erase("text");
                      },
                      "Canvas/panelSelectCharacterPowerPoints/Scroll/selectCharacterPowerPointContent: "
                      "PanelsController.selectCharacterPowerPointContent child 0/3/2 (level) needs a text"},
        BrokenBinding{"AllocationContentWithoutItsList", "panelSelectCharacterPowerPoints.json",
                      [](Json& panel) {
                        // Takes away child 1, the list the cards go into, and leaves the template
                        // at 0 in place.
                        ObjectAt(panel["children"], "Scroll/selectCharacterPowerPointContent")["children"].erase(1);
                      },
                      "Canvas/panelSelectCharacterPowerPoints/Scroll/selectCharacterPowerPointContent: "
                      "PanelsController.selectCharacterPowerPointContent needs child 1 (list of cards)"}),
    zark::testing::CaseName());

// The pass lanes: one card per level of each lane's table, and nothing the
// catalogue decides written on a card by hand.
Json& PassCard(Json& panel, const char* lane) {
  // Each lane authors a single card and repeats it by its `count`. A change to this card is
  // therefore a change to all 74, which the messages tell as one card and 73 more.
  return ObjectAt(panel["children"], std::string("Lanes/") + lane)["children"][0];
}

// The parts of a card sit at different places in the two lanes: the amount is child 1 in the free
// lane and child 2 in the bought one, where child 3 is the final name. The last two cases set the
// count one below and one above the 74 levels.
INSTANTIATE_TEST_SUITE_P(
    PassLanes, SceneBindingStops,
    ::testing::Values(
        BrokenBinding{
            "FreeAmountWrittenInTheScene", "ZarkPass.json",
            [](Json& panel) { PassCard(panel, "Free")["children"][1]["text"]["text"] = "9999"; },
            "Canvas/ZarkPass/Lanes/Free/0/Amount: text.text: \"9999\" is written from the pass tables when the pass "
            "opens; leave it out (and 73 more cards)"},
        BrokenBinding{
            "BoughtAmountWrittenInTheScene", "ZarkPass.json",
            [](Json& panel) { PassCard(panel, "Bought")["children"][2]["text"]["text"] = "35"; },
            "Canvas/ZarkPass/Lanes/Bought/0/Amount: text.text: \"35\" is written from the pass tables when the pass "
            "opens; leave it out (and 73 more cards)"},
        BrokenBinding{
            "FinalNameWrittenInTheScene", "ZarkPass.json",
            [](Json& panel) { PassCard(panel, "Bought")["children"][3]["text"]["text"] = "PRISMO"; },
            "Canvas/ZarkPass/Lanes/Bought/0/FinalName: text.text: \"PRISMO\" is written from the pass tables when "
            "the pass opens; leave it out (and 73 more cards)"},
        BrokenBinding{"FreeLaneShortOfALevel", "ZarkPass.json",
                      [](Json& panel) { PassCard(panel, "Free")["count"] = 73; },
                      "Canvas/ZarkPass/Lanes/Free: holds 73 cards; the pass has 74 levels"},
        BrokenBinding{"BoughtLaneWithACardPastTheLastLevel", "ZarkPass.json",
                      [](Json& panel) { PassCard(panel, "Bought")["count"] = 75; },
                      "Canvas/ZarkPass/Lanes/Bought: holds 75 cards; the pass has 74 levels"}),
    zark::testing::CaseName());

// The settings and the question before large purchases: the switches, the
// sliders the player sets and the dialog's question.
INSTANTIATE_TEST_SUITE_P(
    Settings, SceneBindingStops,
    ::testing::Values(
        BrokenBinding{"VolumeSliderThatCannotBeSet", "settingsPanel.json",
                      [](Json& panel) {
                        // The slider is pressed to be set, so without a button the player could
                        // not change the volume.
                        ObjectAt(panel["children"], "inSettingsPanel/musicVolumeRow/musicVolume").erase("button");
                      },
                      "Canvas/settingsPanel/inSettingsPanel/musicVolumeRow/musicVolume: SettingsPanel.musicVolume "
                      "needs a button"},
        BrokenBinding{
            "SwitchWithoutItsOnImage", "settingsPanel.json",
            [](Json& panel) {
              // Child 1 is the image for the on state. The message gives the object's name in the
              // scene, ConfirmGemsBTN, and then the field bound to it, ConfirmGemSpendsBTN; the
              // two are spelt differently.
              ObjectAt(panel["children"], "inSettingsPanel/ConfirmGemsBTN")["children"][1].erase("image");
            },
            "Canvas/settingsPanel/inSettingsPanel/ConfirmGemsBTN: SettingsPanel.ConfirmGemSpendsBTN child 1 (on image) "
            "needs an image"},
        BrokenBinding{"QuestionWithoutItsText", "confirmationPanel.json",
                      [](Json& panel) { ObjectAt(panel["children"], "Dialog/Question").erase("text"); },
                      "Canvas/confirmationPanel/Dialog/Question: ConfirmationDialog.question needs a text"}),
    zark::testing::CaseName());

// The house-ad screen and the leaderboard screen: the parts their code
// reaches by position, and every row of a recent-scores list.
INSTANTIATE_TEST_SUITE_P(
    AdsAndLeaderboards, SceneBindingStops,
    ::testing::Values(
        BrokenBinding{"AdScreenUnbound", "main.json",
                      [](Json& s) { FieldsOf(s, "GameManager", "Controller").erase("adScreen"); },
                      "GameManager: Controller.adScreen is not bound to a component"},
        BrokenBinding{"AdCountdownWithoutItsText", "AdScreen.json",
                      [](Json& panel) { ObjectAt(panel["children"], "Countdown").erase("text"); },
                      "Canvas/AdScreen: AdScreen.panel child 3 (ad countdown) needs a text"},
        BrokenBinding{"AdCloseControlWithoutItsButton", "AdScreen.json",
                      [](Json& panel) { ObjectAt(panel["children"], "Close").erase("button"); },
                      "Canvas/AdScreen: AdScreen.panel child 4 (ad close control) needs a button"},
        BrokenBinding{
            "BestScoreWithoutItsText", "LeaderboardPanel.json",
            [](Json& panel) { ObjectAt(panel["children"], "Trophies/Best").erase("text"); },
            "Canvas/LeaderboardPanel: LeaderboardScreen.panel child 2/1 (total-trophies column: best score) needs a "
            "text"},
        BrokenBinding{"ScoreRowWithoutItsDate", "LeaderboardPanel.json",
                      [](Json& panel) { ObjectAt(panel["children"], "MegaBoxes/Scores/2/Date").erase("text"); },
                      "Canvas/LeaderboardPanel/MegaBoxes/Scores/2: has no date of the report label"}),
    zark::testing::CaseName());

// "Open 10": its buttons on the main screen and in the shop, and the ten
// boxes under their summary.
INSTANTIATE_TEST_SUITE_P(
    TenBoxes, SceneBindingStops,
    ::testing::Values(
        BrokenBinding{"OpenTenButtonWithoutItsGem", "ShopPanel.json",
                      [](Json& panel) { ObjectAt(panel["children"], "Boxes/BigBox/OpenTen")["children"].erase(1); },
                      "Canvas/ShopPanel/Boxes/BigBox/OpenTen: TenBoxOpening.bigOpenTen [1] needs child 1 (gem)"},
        BrokenBinding{"BoxEntryWithoutItsNumber", "DropCasePanel.json",
                      [](Json& panel) {
                        // The first index is the one authored box entry and the second its number
                        // label. The entry is repeated ten times, so the message counts nine more.
                        ObjectAt(panel["children"], "TenSummary/Boxes")["children"][0]["children"][1].erase("text");
                      },
                      "Canvas/DropCasePanel/TenSummary/Boxes/0: TenBoxOpening.Boxes child 1 (number) needs a text (and "
                      "9 more cards)"},
        BrokenBinding{"NineBoxesForTen", "DropCasePanel.json",
                      [](Json& panel) { ObjectAt(panel["children"], "TenSummary/Boxes")["children"][0]["count"] = 9; },
                      "Canvas/DropCasePanel/TenSummary: TenBoxOpening.Boxes has 9 entries, needs one per box (10)"}),
    zark::testing::CaseName());

// The item chooser: its labels and slots by position, and its cells named
// after their items.
Json& ItemArea(Json& panel) { return ObjectAt(panel["children"], "ItemsPanel/ItemsContent/ItemArea"); }
// Child 2 is the one object from which both item cells are made. It is a single entry in the file
// but takes two places in the built scene.
Json& ItemCells(Json& panel) { return ItemArea(panel)["children"][2]; }

// Because the cell object at 2 becomes two cells, later children move up by one: the description
// is authored at index 4 but told as child 2/5.
INSTANTIATE_TEST_SUITE_P(
    ItemChooser, SceneBindingStops,
    ::testing::Values(BrokenBinding{"DescriptionWithoutItsText", "CharactersPanel.json",
                                    [](Json& panel) { ItemArea(panel)["children"][4].erase("text"); },
                                    "Canvas/CharactersPanel/ItemsPanel/ItemsContent: PanelsController.ItemsContent "
                                    "child 2/5 (item description) "
                                    "needs a text"},
                      BrokenBinding{
                          "SlotCountWithoutItsText", "CharactersPanel.json",
                          [](Json& panel) {
                            // No repeated object changes the count along this path, so the message
                            // gives the plain positions of the slot and its label, 5/2.
                            ObjectAt(panel["children"], "ItemsPanel/ItemsContent/StarPowerSlot/Count").erase("text");
                          },
                          "Canvas/CharactersPanel/ItemsPanel/ItemsContent: PanelsController.ItemsContent child 5/2 "
                          "(star-power slot count "
                          "label) needs a text"}),
    zark::testing::CaseName());

// The cells are made from one authored object, so a fault in it is told for each cell.
TEST(ContentCheck, ItemCellsThatDoNotPressTheChooserAreToldForEachCell) {
  ContentCopy content;
  // The button stays but is emptied, so nothing in it calls the chooser any more. The message
  // names main.json and the chooser's function, not the panel file that was edited.
  content.EditJson("scene/CharactersPanel.json", [](Json& panel) { ItemCells(panel)["button"] = Json::object(); });
  const std::string main = content.Path("scene/main.json") + ": Controller.ChangeGadgetOrSpOrEquipment: ";
  // The list is in brackets because the macro would otherwise take the comma between its two
  // strings as the start of another argument.
  EXPECT_EQ(app::CheckContent(content.folder()),
            (std::vector<std::string>{main + "item cell 0 has no button", main + "item cell 1 has no button"}));
}

}  // namespace
}  // namespace zark
