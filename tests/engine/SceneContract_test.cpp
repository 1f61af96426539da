/*
 * Takes a sound scene from a fixture file, breaks it in one way and compares the full list of
 * problems that the contract check reports. Board declares its needs in Bind, with widgets, parts
 * of objects and a bound component, and adds a rule of its own in SceneProblems. Check loads the
 * JSON into a fresh engine, connects what the board requires and then asks CheckSceneContract.
 * Problems from loading are returned first, so a scene that does not load is not mistaken for a
 * broken contract.
 */
#include "engine/scene/SceneContract.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/component/Connection.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/scene/SceneLoader.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

namespace zark::engine {
namespace {

using Json = nlohmann::json;

class Counter : public Component {
 public:
  int32_t cards = 0;
  void Bind(Binder& b) override { b.Field("cards", cards); }
};

// A component whose code reaches a card's caption by position, and whose own
// rule reads through its references (so it must not be asked while one is unbound).
class Board : public Component {
 public:
  // The path is read from the object the part is asked of, so {1} is the second child of a card.
  static inline const Part caption{{1}, Widget::Text, "caption"};
  // kLast followed by 0 means the first child of the last child, which problems write as "last/0".
  static inline const Part lastPicture{{Part::kLast, 0}, Widget::Image, "last picture"};
  Counter* target = nullptr;
  ObjectRef label;
  ObjectRef list;
  std::vector<ObjectRef> rows;
  ObjectRef note;  // optional
  Required<void()> refresh{*this, "refresh"};
  Connection<void()> hook{*this, "hook"};  // optional

  void Bind(Binder& b) override {
    b.Field("target", target, Bound);
    b.Field("label", label, Widget::Text);
    // The list itself needs no widget. The first group of parts is looked up from the list, the
    // second from each of its children: a missing caption is reported at Canvas/List/2, a missing
    // last picture at Canvas/List.
    b.Field("list", list, {Widget::None, {lastPicture}, {caption}});
    b.Field("rows", rows, Widget::Image);
    b.Field("note", note);
  }
  std::vector<std::string> SceneProblems() const override {
    // Both references are used without a null check, so this relies on the bindings having been
    // found whole beforehand.
    if (list->childCount() == static_cast<size_t>(target->cards)) return {};
    return {list->Path() + ": holds " + std::to_string(list->childCount()) + " cards"};
  }
};

const ComponentFactory& Factory() {
  static const ComponentFactory factory = {
      {"Board", [] { return std::make_unique<Board>(); }},
      {"Counter", [] { return std::make_unique<Counter>(); }},
  };
  return factory;
}

Json Fixture() {
  // The file is parsed anew on each call, so a test can alter its scene without touching
  // another's.
  return Json::parse(testing::ReadText(std::string(ZARKBOX_TEST_FIXTURES_DIR) + "/scene/contract.json"));
}
// These helpers return references into the scene passed in, so edits change that scene. Their
// indices follow the fixture's order: the hub with Board and then Counter comes first, and the
// canvas with the title and then the list second. Reordering the fixture breaks them.
Json& BoardFields(Json& scene) { return scene["objects"][0]["components"][0]["fields"]; }
Json& LastCard(Json& scene) { return scene["objects"][1]["children"][1]["children"][2]; }

// With the board's required connection made unless `connect` is false.
std::vector<std::string> Check(const Json& scene, bool connect = true) {
  HeadlessBackend backend;
  Engine engine{DataFolder{}, backend};
  auto problems = LoadScene(scene, "contract.json", engine.scene, Factory());
  if (!problems.empty()) return problems;
  // The component exists only once the scene is loaded, so the connection is made between loading
  // and checking. The optional hook stays unconnected and must cause no problem.
  if (connect) engine.scene.Get<Board>()->refresh.Connect([] {});
  return CheckSceneContract(engine.scene, "contract.json");
}

TEST(SceneContract, AWholeSceneMeetsEveryNeed) { EXPECT_EQ(Check(Fixture()), std::vector<std::string>{}); }

struct Broken {
  const char* name;
  std::function<void(Json&)> breakIt;
  const char* problem;  // the one problem: the file, the object's path, the field and the fault
};
void PrintTo(const Broken& c, std::ostream* os) { *os << c.name; }

class SceneContractFinds : public ::testing::TestWithParam<Broken> {};

TEST_P(SceneContractFinds, OneProblemNamingFilePathAndField) {
  Json scene = Fixture();
  GetParam().breakIt(scene);
  // Comparing the whole list also proves that one fault does not bring further problems with it.
  EXPECT_EQ(Check(scene), std::vector<std::string>{GetParam().problem});
}

// Positions in the messages count from 0. The fixture has one row, so the title pushed onto "rows"
// is reported as [1]. In the last case Counter.cards becomes 4 while the list still holds three
// cards, which breaks the board's own rule and no binding.
INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneContractFinds,
    ::testing::Values(Broken{"ComponentBindingRemoved", [](Json& s) { BoardFields(s).erase("target"); },
                             "contract.json: Hub: Board.target is not bound to a component"},
                      Broken{"ObjectBindingRemoved", [](Json& s) { BoardFields(s).erase("label"); },
                             "contract.json: Hub: Board.label is not bound to a screen object"},
                      Broken{"BoundObjectLacksItsWidget", [](Json& s) { s["objects"][1]["children"][0].erase("text"); },
                             "contract.json: Canvas/Title: Board.label needs a text"},
                      Broken{"ListedObjectLacksItsWidget",
                             [](Json& s) { BoardFields(s)["rows"].push_back("Canvas/Title"); },
                             "contract.json: Canvas/Title: Board.rows [1] needs an image"},
                      Broken{"ListLeftEmpty", [](Json& s) { BoardFields(s)["rows"] = Json::array(); },
                             "contract.json: Hub: Board.rows is empty"},
                      Broken{"CardLacksTheChildTheCodeReaches", [](Json& s) { LastCard(s)["children"].erase(1); },
                             "contract.json: Canvas/List/2: Board.list needs child 1 (caption)"},
                      Broken{"CardChildLacksItsWidget", [](Json& s) { LastCard(s)["children"][1].erase("text"); },
                             "contract.json: Canvas/List/2: Board.list child 1 (caption) needs a text"},
                      Broken{"LastCardLacksItsWidget", [](Json& s) { LastCard(s)["children"][0].erase("image"); },
                             "contract.json: Canvas/List: Board.list child last/0 (last picture) needs an image"},
                      Broken{"ComponentRuleBroken",
                             [](Json& s) { s["objects"][0]["components"][1]["fields"]["cards"] = 4; },
                             "contract.json: Canvas/List: holds 3 cards"}),
    zark::testing::CaseName());

// Unmade, a required connection is one problem like an unbound field, and
// the component's own rule, which may call through it, is not asked.
TEST(SceneContract, AnUnmadeRequiredConnectionNamesFileObjectAndConnection) {
  Json scene = Fixture();
  // This would break the board's own rule as well, so a single problem in the result shows that
  // the rule was not asked.
  scene["objects"][0]["components"][1]["fields"]["cards"] = 4;
  EXPECT_EQ(Check(scene, false), std::vector<std::string>{"contract.json: Hub: Board.refresh is not connected"});
}

TEST(SceneContract, AnOptionalFieldMayStayUnbound) {
  Json scene = Fixture();
  // The field is present but null, which counts as unbound.
  BoardFields(scene)["note"] = nullptr;
  EXPECT_EQ(Check(scene), std::vector<std::string>{});
}

}  // namespace
}  // namespace zark::engine
