/*
 * Feeds the scene loader small authored scenes, most of them with one fault, and compares the
 * exact problems it returns. SceneLoaderRejects parses text in memory and covers unknown keys,
 * wrong types and size caps. SceneFilesReject writes several files to a temporary folder and
 * covers includes, where a problem must name the file that holds the fault. The plain tests cover
 * what must load: stepped copies, the deepest nesting allowed and includes within includes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/scene/SceneLoader.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

namespace zark::engine {
namespace {

// A component with one handler and no fields, so scenes can hold a valid click call such as
// "Marker.Go", while any field, or a handler of another name, is a fault.
class Marker : public Component {
 public:
  void Bind(Binder& b) override { b.Handler("Go", &Marker::Go); }
  void Go() {}
};

// An authored scene with one fault, and the one problem the loader must tell.
struct BrokenScene {
  const char* name;
  std::string scene;
  std::string problem;
  friend void PrintTo(const BrokenScene& s, std::ostream* os) { *os << s.name; }
};

// A chain of `levels` objects, each the only child of the one before.
std::string Nested(size_t levels) {
  // The closing text is the same for each level, so it can be gathered in step with the opening
  // text. Nested(2) gives two objects named L, the inner one with an empty list of children.
  std::string open, close;
  for (size_t i = 0; i < levels; ++i) {
    open += R"({"name": "L", "children": [)";
    close += "]}";
  }
  return R"({"objects": [)" + open + close + "]}";
}

// The place of the children of the deepest object a chain may hold.
std::string DeepestChildren() {
  // The root object is the first level, so the loop starts at 1. With a limit of 64 the place is
  // objects[0], then 63 times .children[0], then .children, which is where a 65th object would
  // stand.
  std::string place = "objects[0]";
  for (size_t i = 1; i < kMaxSceneDepth; ++i) place += ".children[0]";
  return place + ".children";
}

// GoogleTest builds a new fixture for each case, so each scene loads into an empty engine. The
// leading colons matter: inside this namespace a bare "testing" means zark::testing, which holds
// the support helpers, and not GoogleTest.
class SceneLoaderRejects : public ::testing::TestWithParam<BrokenScene> {
 protected:
  std::vector<std::string> Load(const std::string& text) {
    static const ComponentFactory factory = {{"Marker", [] { return std::make_unique<Marker>(); }}};
    // The file name is just a label here. The text comes from the string, and the label turns up
    // again at the start of each problem.
    return LoadScene(nlohmann::json::parse(text), "fixture.json", engine.scene, factory);
  }

  // The engine is built with the backend, so the backend is declared first and thereby destroyed
  // last.
  HeadlessBackend backend;
  Engine engine{DataFolder{}, backend};
};

TEST_P(SceneLoaderRejects, WithOneProblemNamingTheFileThePathAndTheKey) {
  // The whole list is compared, so a second problem caused by the same fault would fail the case
  // too.
  EXPECT_EQ(Load(GetParam().scene), std::vector<std::string>{GetParam().problem});
}

// A problem gives the file, the place in the JSON, the object's path in brackets, the part of the
// object and then the key. Places count from 0, so the second key of a clip is keys[1]. A fault at
// the top of the file has no place to name. The repeated card is made five times from one entry,
// yet its bad key is told once, at the first copy, Cards/0.
INSTANTIATE_TEST_SUITE_P(
    UnknownKeys, SceneLoaderRejects,
    ::testing::Values(
        BrokenScene{"FillRenamed", R"({"objects": [{"name": "Bar", "image": {"sprite": "bar.png", "fil": 0.5}}]})",
                    R"(fixture.json: objects[0] (Bar): image: unknown key "fil")"},
        BrokenScene{"AlignRenamed", R"({"objects": [{"name": "Title", "text": {"text": "Zark", "alignn": "left"}}]})",
                    R"(fixture.json: objects[0] (Title): text: unknown key "alignn")"},
        BrokenScene{"InsideAClip",
                    R"({"objects": [{"name": "Pulse", "animation": {"default": "beat",
                        "clips": [{"name": "beat", "lop": true, "keys": [{"time": 0}]}]}}]})",
                    R"(fixture.json: objects[0] (Pulse): animation.clips[0]: unknown key "lop")"},
        BrokenScene{"InsideAClipKey",
                    R"({"objects": [{"name": "Pulse", "animation": {
                        "clips": [{"name": "beat", "keys": [{"time": 0}, {"tim": 1, "scale": [2, 2]}]}]}}]})",
                    R"(fixture.json: objects[0] (Pulse): animation.clips[0].keys[1]: unknown key "tim")"},
        BrokenScene{"InsideAClickEntry",
                    R"({"objects": [{"name": "Go", "components": [{"type": "Marker"}],
                        "button": {"onClick": [{"call": "Marker.Go", "args": "x"}]}}]})",
                    R"(fixture.json: objects[0] (Go): button.onClick[0]: unknown key "args")"},
        BrokenScene{"InsideAComponentEntry",
                    R"({"objects": [{"name": "Hub", "components": [{"type": "Marker", "feilds": {}}]}]})",
                    R"(fixture.json: objects[0] (Hub): components[0]: unknown key "feilds")"},
        BrokenScene{"InsideParticles",
                    R"({"objects": [{"name": "Sparks", "particles": {"style": "burst", "colour": [1, 1, 1]}}]})",
                    R"(fixture.json: objects[0] (Sparks): particles: unknown key "colour")"},
        BrokenScene{"InsideTheRect", R"({"objects": [{"name": "Box", "rect": {"size": [10, 10], "positon": [0, 0]}}]})",
                    R"(fixture.json: objects[0] (Box): rect: unknown key "positon")"},
        BrokenScene{"OfTheFile", R"({"objects": [], "object": []})", R"(fixture.json: unknown key "object")"},
        BrokenScene{"OnARepeatedCardOnce",
                    R"({"objects": [{"name": "Cards", "children": [{"count": 5, "colour": 1}]}]})",
                    R"(fixture.json: objects[0].children[0] (Cards/0): unknown key "colour")"}),
    zark::testing::CaseName());

// Values are not converted to fit: the string "36" is no number, and 1 is no flag. Ranges count as
// part of the type. 1e300 is a valid JSON number but too large for a float, and 2147483648 is one
// more than a signed 32-bit integer can hold. A required key that is absent is reported at the
// place where it should stand, as in clips[0].name, and a step is refused on an object without a
// count.
INSTANTIATE_TEST_SUITE_P(
    WrongTypes, SceneLoaderRejects,
    ::testing::Values(
        BrokenScene{"SizeOfThreeNumbers", R"({"objects": [{"name": "Box", "rect": {"size": [1, 2, 3]}}]})",
                    R"(fixture.json: objects[0] (Box): rect.size: expected two numbers)"},
        BrokenScene{"PositionOfStrings", R"({"objects": [{"name": "Box", "rect": {"position": ["0", "0"]}}]})",
                    R"(fixture.json: objects[0] (Box): rect.position: expected two numbers)"},
        BrokenScene{
            "ColourOfTwoNumbers", R"({"objects": [{"name": "Box", "image": {"color": [1, 1]}}]})",
            R"(fixture.json: objects[0] (Box): image.color: expected 3 or 4 numbers (red, green, blue and alpha))"},
        BrokenScene{
            "ColourInAClipKey",
            R"({"objects": [{"name": "Fade", "animation": {"clips": [{"name": "out", "keys": [{"color": [1, 1, 1, 1, 1]}]}]}}]})",
            R"(fixture.json: objects[0] (Fade): animation.clips[0].keys[0].color: expected 3 or 4 numbers (red, green, blue and alpha))"},
        BrokenScene{"StringForANumber", R"({"objects": [{"name": "Title", "text": {"text": "Zark", "size": "36"}}]})",
                    R"(fixture.json: objects[0] (Title): text.size: expected a number)"},
        BrokenScene{"NumberTooLargeForAFloat", R"({"objects": [{"name": "Bar", "slider": {"max": 1e300}}]})",
                    R"(fixture.json: objects[0] (Bar): slider.max: expected a number)"},
        BrokenScene{"FractionForAWholeNumber", R"({"objects": [{"name": "Top", "canvas": {"order": 1.5}}]})",
                    R"(fixture.json: objects[0] (Top): canvas.order: expected a whole number)"},
        BrokenScene{"WholeNumberPastItsRange", R"({"objects": [{"name": "Nick", "input": {"limit": 2147483648}}]})",
                    R"(fixture.json: objects[0] (Nick): input.limit: expected a whole number)"},
        BrokenScene{"NumberForAFlag", R"({"objects": [{"name": "Loop", "audio": {"clip": "a.wav", "loop": 1}}]})",
                    R"(fixture.json: objects[0] (Loop): audio.loop: expected true or false)"},
        BrokenScene{"WidgetThatIsNoObject", R"({"objects": [{"name": "Box", "rect": [10, 10]}]})",
                    R"(fixture.json: objects[0] (Box): rect: expected an object)"},
        BrokenScene{"ClickEntriesThatAreNoArray",
                    R"({"objects": [{"name": "Go", "button": {"onClick": "Marker.Go"}}]})",
                    R"(fixture.json: objects[0] (Go): button.onClick: expected an array)"},
        BrokenScene{"ClipWithoutAName", R"({"objects": [{"name": "Pulse", "animation": {"clips": [{"keys": []}]}}]})",
                    R"(fixture.json: objects[0] (Pulse): animation.clips[0].name: missing)"},
        BrokenScene{"ClickWithoutACall", R"({"objects": [{"name": "Go", "button": {"onClick": [{"arg": "x"}]}}]})",
                    R"(fixture.json: objects[0] (Go): button.onClick[0].call: missing)"},
        BrokenScene{"StepThatIsNoPair", R"({"objects": [{"name": "Row", "children": [{"count": 3, "step": 260}]}]})",
                    R"(fixture.json: objects[0].children[0] (Row/0): step: expected two numbers)"},
        BrokenScene{"StepWithoutACount", R"({"objects": [{"name": "Row", "step": [260, 0]}]})",
                    R"(fixture.json: objects[0] (Row): step: only an object made with "count" has a step)"},
        BrokenScene{"GridWithoutColumns", R"({"objects": [{"name": "Grid", "layout": {"columns": 0}}]})",
                    R"(fixture.json: objects[0] (Grid): layout.columns: must be at least 1)"},
        BrokenScene{"ComponentTypeThatIsNoString", R"({"objects": [{"name": "Hub", "components": [{"type": 7}]}]})",
                    R"(fixture.json: objects[0] (Hub): components[0].type: expected a string)"}),
    zark::testing::CaseName());

// In the second case both counts are within their own cap, but together they ask for 1 + 10000 *
// 12 = 120001 objects. Grid and copies 0 to 8332 make 1 + 8333 * 12 = 99997. Copy 8333 and its
// children 0 and 1 bring that to 100000, so child 2 is the first one too many. In the last case
// the count itself is refused, and the problem gives a place but no object path.
INSTANTIATE_TEST_SUITE_P(
    Caps, SceneLoaderRejects,
    ::testing::Values(
        BrokenScene{"NestingTooDeep", Nested(1000),
                    "fixture.json: " + DeepestChildren() + ": objects nested deeper than 64 levels"},
        BrokenScene{
            "CountsThatMultiplyPastTheCap",
            R"({"objects": [{"name": "Grid", "children": [{"count": 10000, "children": [{"count": 11}]}]}]})",
            // Grid and 8,333 copies of twelve objects, then two more children: the cap.
            "fixture.json: objects[0].children[0].children[0] (Grid/8333/2): the scene makes more than 100000 objects"},
        BrokenScene{"CountPastItsCap", R"({"objects": [{"name": "Grid", "children": [{"count": 10001}]}]})",
                    R"(fixture.json: objects[0].children[0]: "count" must be a whole number up to 10000)"}),
    zark::testing::CaseName());

TEST(SceneLoader, CopyNOfARepeatedObjectStandsNStepsFromItsPosition) {
  HeadlessBackend backend;
  Engine engine{DataFolder{}, backend};
  // The scene has no components, so an empty factory is enough.
  ASSERT_TRUE(LoadScene(nlohmann::json::parse(R"({"objects": [{"name": "Row", "children": [
    {"count": 3, "rect": {"position": [10, 5]}, "step": [260, -20]}]}]})"),
                        "fixture.json", engine.scene, {})
                  .empty());
  EXPECT_EQ(engine.scene.Find("Row/0")->rect.anchoredPosition, (Vec2{10, 5}));
  // Copy 2 stands two steps away: 10 + 2 * 260 = 530 and 5 + 2 * -20 = -35. Copy 0 stays at the
  // authored position.
  EXPECT_EQ(engine.scene.Find("Row/2")->rect.anchoredPosition, (Vec2{530, -35}));
}

// This is the other side of the nesting cap: a chain of exactly kMaxSceneDepth objects must load
// without a problem.
TEST(SceneLoader, TheDeepestNestingAllowedLoads) {
  HeadlessBackend backend;
  Engine engine{DataFolder{}, backend};
  EXPECT_TRUE(LoadScene(nlohmann::json::parse(Nested(kMaxSceneDepth)), "fixture.json", engine.scene, {}).empty());
}

// A scene of several files with one fault; "DIR/" in the problem stands for their folder.
struct BrokenFiles {
  const char* name;
  // Pairs of a file name and its text.
  std::vector<std::pair<std::string, std::string>> files;  // main.json first
  std::string problem;
  friend void PrintTo(const BrokenFiles& s, std::ostream* os) { *os << s.name; }
};

class SceneFilesReject : public ::testing::TestWithParam<BrokenFiles> {};

// Puts the panel under a canvas, so that objects of the included file have paths starting with
// Canvas/Panel.
constexpr const char* kMainWithPanel = R"({"objects": [{"name": "Canvas", "children": [{"include": "Panel.json"}]}]})";

TEST_P(SceneFilesReject, WithOneProblemNamingTheFileThePathAndTheKey) {
  testing::TempDir dir;
  for (const auto& [name, text] : GetParam().files) testing::WriteText(dir.File(name), text);
  std::string problem = GetParam().problem;
  // Each pass replaces one "DIR/", four characters, until none is left, since a problem may name
  // two files. The slash is replaced along with the name, so the folder's path has to end in one.
  for (size_t at; (at = problem.find("DIR/")) != std::string::npos;) problem.replace(at, 4, dir.path());

  HeadlessBackend backend;
  Engine engine{DataFolder{}, backend};
  static const ComponentFactory factory = {{"Marker", [] { return std::make_unique<Marker>(); }}};
  // Faults met while reading, such as a missing file, also come out of LoadScene, because the
  // source read from disk is passed straight to it.
  EXPECT_EQ(LoadScene(ReadSceneSource(dir.File("main.json")), engine.scene, factory),
            std::vector<std::string>{problem});
}

// Places are counted within the file that holds the fault, while object paths run through the
// whole scene. A bar inside the panel is therefore children[0] of Panel.json but Canvas/Panel/Bar
// in the scene, and the top object of an included file has a path and no place. The rule against
// including a file twice also stops cycles, as main.json counts as used from the start. The last
// case meets a limit on JSON levels while reading. Each object in the chain adds two levels, so 64
// objects need 2 + 64 * 2 = 130, which fits within 160.
INSTANTIATE_TEST_SUITE_P(
    Files, SceneFilesReject,
    ::testing::Values(
        BrokenFiles{
            "OfAMissingFile",
            {{"main.json", R"({"objects": [{"name": "Canvas", "children": [{"include": "Gone.json"}]}]})"}},
            R"(DIR/main.json: objects[0].children[0]: include: "Gone.json": cannot read DIR/Gone.json: No such file or directory)"},
        BrokenFiles{"OfAFileThatIsNoJson",
                    {{"main.json", kMainWithPanel}, {"Panel.json", R"({"name": )"}},
                    R"(DIR/main.json: objects[0].children[0]: include: "Panel.json": not valid JSON)"},
        BrokenFiles{
            "OfAFileOutsideTheFolder",
            {{"main.json", R"({"objects": [{"include": "../Panel.json"}]})"}},
            R"(DIR/main.json: objects[0]: include: "../Panel.json" is not the name of a .json file in the scene's folder)"},
        BrokenFiles{"OfAFileTwice",
                    {{"main.json", R"({"objects": [{"include": "Panel.json"}, {"include": "Panel.json"}]})"},
                     {"Panel.json", R"({"name": "Panel"})"}},
                    R"(DIR/main.json: objects[1]: include: "Panel.json" is included a second time)"},
        BrokenFiles{"OfTheFileThatIncludesIt",
                    {{"main.json", kMainWithPanel},
                     {"Panel.json", R"({"name": "Panel", "children": [{"include": "main.json"}]})"}},
                    R"(DIR/Panel.json: children[0]: include: "main.json" is included a second time)"},
        BrokenFiles{"WithAKeyBesideIt",
                    {{"main.json", R"({"objects": [{"include": "Panel.json", "shown": false}]})"},
                     {"Panel.json", R"({"name": "Panel"})"}},
                    R"(DIR/main.json: objects[0]: unknown key "shown" beside "include")"},
        BrokenFiles{"InsideTheIncludedFile",
                    {{"main.json", kMainWithPanel},
                     {"Panel.json", R"({"name": "Panel", "children": [{"name": "Bar", "image": {"fil": 0.5}}]})"}},
                    R"(DIR/Panel.json: children[0] (Canvas/Panel/Bar): image: unknown key "fil")"},
        BrokenFiles{"AtTheTopOfTheIncludedFile",
                    {{"main.json", kMainWithPanel}, {"Panel.json", R"({"name": "Panel", "shwn": false})"}},
                    R"(DIR/Panel.json: Canvas/Panel: unknown key "shwn")"},
        BrokenFiles{
            "InAFieldOfTheIncludedFile",
            {{"main.json", kMainWithPanel},
             {"Panel.json", R"({"name": "Panel", "components": [{"type": "Marker", "fields": {"speed": 1}}]})"}},
            R"(DIR/Panel.json: Canvas/Panel: Marker has no field "speed")"},
        BrokenFiles{"InAButtonOfTheIncludedFile",
                    {{"main.json", R"({"objects": [{"name": "Hub", "components": [{"type": "Marker"}]},
                                       {"name": "Canvas", "children": [{"include": "Panel.json"}]}]})"},
                     {"Panel.json", R"({"name": "Panel", "button": {"onClick": [{"call": "Marker.Fly"}]}})"}},
                    R"(DIR/Panel.json: Canvas/Panel: button: Marker has no handler Fly)"},
        BrokenFiles{
            "NestedTooDeepToRead", {{"main.json", Nested(1000)}}, "DIR/main.json: nested deeper than 160 levels"}),
    zark::testing::CaseName());

// The include sits between two siblings, so putting the panel at the end or leaving a gap would
// show in the order of the children. Panel.json includes a third file in turn.
TEST(SceneFiles, AnIncludedObjectTakesThePlaceOfItsInclude) {
  testing::TempDir dir;
  testing::WriteText(dir.File("main.json"), R"({"objects": [{"name": "Canvas", "children": [
    {"name": "Before"}, {"include": "Panel.json"}, {"name": "After"}]}]})");
  testing::WriteText(dir.File("Panel.json"), R"({"name": "Panel", "children": [{"include": "Cards.json"}]})");
  testing::WriteText(dir.File("Cards.json"),
                     R"({"name": "Cards", "children": [{"count": 3, "text": {"text": "card"}}]})");
  HeadlessBackend backend;
  Engine engine{DataFolder{}, backend};
  // The source is kept in a variable because its JSON tree is looked at again after loading.
  SceneSource source = ReadSceneSource(dir.File("main.json"));
  auto problems = LoadScene(source, engine.scene, {});
  // The message is evaluated only when the assertion fails, and then the list has a first entry.
  ASSERT_TRUE(problems.empty()) << problems[0];
  const SceneObject& canvas = *engine.scene.Find("Canvas");
  ASSERT_EQ(canvas.childCount(), 3u);
  EXPECT_EQ(canvas.GetChild(1)->name, "Panel");
  EXPECT_EQ(canvas.GetChild(2)->name, "After");
  // Three copies are named 0 to 2, so this is the last one, reached through objects from all three
  // files.
  EXPECT_EQ(engine.scene.Find("Canvas/Panel/Cards/2")->text->text, "card");
  // The tree the content check walks holds the included objects too.
  EXPECT_EQ(source.doc["objects"][0]["children"][1]["children"][0]["name"], "Cards");
}

}  // namespace
}  // namespace zark::engine
