/*
 * Checks a loaded scene at work: binding fields, finding objects by path, clicking buttons,
 * copying and destroying objects, and calling handlers by name. Probe carries the evidence, since
 * its fields show what was bound, and its log and count show which handlers ran. Most tests load
 * kScene, in which one panel starts hidden, and then act on the engine's scene directly. The last
 * two tests load faulty scenes and read the problems instead.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/component/Binder.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/scene/SceneLoader.h"

namespace zark::engine {
namespace {

using Json = nlohmann::json;

// A component with one field and handler of each kind the binder supports.
class Probe : public Component {
 public:
  ObjectRef target;
  std::vector<ObjectRef> cards;
  Probe* peer = nullptr;
  int32_t count = 0;
  float speed = 0;
  bool enabled = false;
  std::string label;
  Color tint;
  // Handlers append here in the order they run, so a test can check both which calls were made and
  // with what.
  std::vector<std::string> log;

  // The names given here are the ones scenes use as field keys and after the dot in a call.
  void Bind(Binder& b) override {
    b.Field("target", target);
    b.Field("cards", cards);
    b.Field("peer", peer);
    b.Field("count", count);
    b.Field("speed", speed);
    b.Field("enabled", enabled);
    b.Field("label", label);
    b.Field("tint", tint);
    // Between them the handlers take nothing, a string, a number and a scene object, and one
    // returns a value.
    b.Handler("Ping", &Probe::Ping);
    b.Handler("Say", &Probe::Say);
    b.Handler("Add", &Probe::Add);
    b.Handler("Pressed", &Probe::Pressed);
    b.Handler("Count", &Probe::Count);
  }
  void Ping() { log.push_back("ping"); }
  void Say(const std::string& text) { log.push_back("say:" + text); }
  // This adds to the bound field. Since kScene sets count to 2, tests expect sums and not the bare
  // argument.
  void Add(int n) { count += n; }
  void Pressed(SceneObject* button) { log.push_back("pressed:" + button->name); }
  int Count() { return count; }
};

// Has nothing to bind. It serves as the target of references that must fail because it is absent
// or present twice.
class Other : public Component {
 public:
  void Bind(Binder&) override {}
};

const ComponentFactory& Factory() {
  static const ComponentFactory factory = {
      {"Probe", [] { return std::make_unique<Probe>(); }},
      {"Other", [] { return std::make_unique<Other>(); }},
  };
  return factory;
}

class SceneTest : public ::testing::Test {
 protected:
  std::vector<std::string> Load(const char* text) {
    return LoadScene(Json::parse(text), "fixture.json", engine.scene, Factory());
  }
  // The result of Get is dereferenced unchecked, so a scene with a Probe must have been loaded
  // before.
  Probe& probe() { return *engine.scene.Get<Probe>(); }

  HeadlessBackend backend;
  Engine engine{DataFolder{}, backend};
};

// The unnamed child with count 3 becomes cards named 0, 1 and 2. A click on a card makes two calls
// in order: Pressed with the card itself, then Add with the text "10", which has to be converted
// to a number.
constexpr const char* kScene = R"({
  "objects": [
    {"name": "Hub", "components": [{"type": "Probe", "fields": {
      "target": "Canvas/Panel/Title", "cards": ["//Cards/0", "//Cards/2"], "peer": "Probe",
      "count": 2, "speed": 1.5, "enabled": true, "label": "hi", "tint": [1, 0, 0]}}]},
    {"name": "Canvas", "children": [
      {"name": "Panel", "shown": false, "children": [
        {"name": "Title", "text": {"text": "Zark"}},
        {"name": "Cards", "children": [{"count": 3, "image": {"sprite": "card.png"},
          "button": {"onClick": [{"call": "Probe.Pressed", "self": true}, {"call": "Probe.Add", "arg": "10"}]}}]}
      ]},
      {"name": "Hello", "button": {"onClick": [{"call": "Probe.Say", "arg": "hello"}]}}
    ]}
  ]
})";

TEST_F(SceneTest, BuildsObjectsRepeatedCardsAndBindsEveryFieldKind) {
  auto problems = Load(kScene);
  ASSERT_TRUE(problems.empty()) << problems[0];
  Probe& p = probe();
  ASSERT_NE(p.target, nullptr);
  EXPECT_EQ(p.target->text->text, "Zark");
  ASSERT_EQ(p.cards.size(), 2u);
  // The second path in the field is "//Cards/2", so the list keeps the authored order and skips
  // card 1.
  EXPECT_EQ(p.cards[1]->name, "2");
  EXPECT_EQ(p.cards[1]->image->sprite, "card.png");
  EXPECT_EQ(p.peer, &p);
  EXPECT_EQ(p.count, 2);
  EXPECT_FLOAT_EQ(p.speed, 1.5f);
  EXPECT_TRUE(p.enabled);
  EXPECT_EQ(p.label, "hi");
  // A colour of three numbers gets an alpha of 1.
  EXPECT_EQ(p.tint, (Color{1, 0, 0, 1}));
  EXPECT_EQ(engine.scene.Find("Canvas/Panel/Cards")->childCount(), 3u);
  EXPECT_EQ(p.gameObject, engine.scene.Find("Hub"));
}

TEST_F(SceneTest, PathsFindObjectsFromARootOrAnywhereByName) {
  ASSERT_TRUE(Load(kScene).empty());
  EXPECT_EQ(engine.scene.Find("//Title"), engine.scene.Find("Canvas/Panel/Title"));
  // After "//" the first name may stand at any depth, and the rest of the path goes on from there.
  EXPECT_EQ(engine.scene.Find("//Cards/1")->name, "1");
  EXPECT_EQ(engine.scene.Find("Canvas/Panel/Title")->Path(), "Canvas/Panel/Title");
  EXPECT_EQ(engine.scene.Find("Canvas/Nope"), nullptr);
  EXPECT_EQ(engine.scene.Find("//Nope/0"), nullptr);
  EXPECT_FALSE(engine.scene.Find("//Title")->activeInHierarchy()) << "its panel is hidden";
  // An object's own flag stays set when a parent is hidden. Only activeInHierarchy takes the
  // parents into account.
  EXPECT_TRUE(engine.scene.Find("//Title")->activeSelf());
}

TEST_F(SceneTest, AClickRunsTheAuthoredCallsOnlyWhenTheButtonIsShown) {
  ASSERT_TRUE(Load(kScene).empty());
  SceneObject& card = *engine.scene.Find("//Cards/1");
  engine.scene.Click(card);
  EXPECT_TRUE(probe().log.empty()) << "a hidden button does nothing";
  engine.scene.Find("Canvas/Panel")->SetActive(true);
  engine.scene.Click(card);
  EXPECT_EQ(probe().log, std::vector<std::string>{"pressed:1"});
  // The bound 2 plus the authored 10. The hidden click before it added nothing.
  EXPECT_EQ(probe().count, 12);
  engine.scene.Click(*engine.scene.Find("Canvas/Hello"));
  EXPECT_EQ(probe().log.back(), "say:hello");
}

TEST_F(SceneTest, ACopyOfATemplateKeepsItsAuthoredCallsWithItselfAsArgument) {
  ASSERT_TRUE(Load(kScene).empty());
  engine.scene.Find("Canvas/Panel")->SetActive(true);
  SceneObject& cards = *engine.scene.Find("//Cards");
  SceneObject& copy = engine.scene.Instantiate(*cards.GetChild(0), cards);
  // The copy is renamed after it was made, and the log shows the new name. This proves that the
  // call passes the copy and not the template, which is named 0.
  copy.name = "7";
  engine.scene.Click(copy);
  EXPECT_EQ(probe().log, std::vector<std::string>{"pressed:7"});
  EXPECT_EQ(copy.image->sprite, "card.png");
  EXPECT_EQ(cards.childCount(), 4u);
}

TEST_F(SceneTest, DestroyingTakesEffectAtTheEndOfTheFrame) {
  ASSERT_TRUE(Load(kScene).empty());
  engine.scene.Destroy(*engine.scene.Find("//Cards/0"));
  // The object can still be found until the frame has run, so code later in the same frame may
  // still meet it.
  EXPECT_NE(engine.scene.Find("//Cards/0"), nullptr);
  engine.RunFrame(Engine::kFrameSeconds);
  EXPECT_EQ(engine.scene.Find("//Cards/0"), nullptr);
  EXPECT_EQ(engine.scene.Find("//Cards")->childCount(), 2u);
}

TEST_F(SceneTest, HandlersConvertTheirArgumentOrSayWhyNot) {
  ASSERT_TRUE(Load(kScene).empty());
  auto& scene = engine.scene;
  // The argument holds a text and an object, and the handler's parameter decides which is used.
  // Here 2 + 5 gives 7.
  EXPECT_FALSE(scene.Invoke("Probe", "Add", {"5", nullptr}).error);
  EXPECT_EQ(probe().count, 7);
  EXPECT_EQ(*scene.Invoke("Probe", "Count", {}).value, 7);
  EXPECT_EQ(*scene.Invoke("Probe", "Add", {"five", nullptr}).error, "expected a number, got \"five\"");
  // The whole text must be a number, so even a trailing space is refused.
  EXPECT_EQ(*scene.Invoke("Probe", "Add", {"5 ", nullptr}).error, "expected a number, got \"5 \"");
  // Pressed needs an object. With a null one the call ends in an error and the handler, which
  // would dereference it, does not run.
  EXPECT_TRUE(scene.Invoke("Probe", "Pressed", {"x", nullptr}).error);
  EXPECT_EQ(*scene.Invoke("Probe", "Fly", {}).error, "component Probe has no handler Fly");
  EXPECT_EQ(*scene.Invoke("Ghost", "Ping", {}).error, "no component Ghost in the scene");
  // Text for a string parameter is passed on with its spaces.
  EXPECT_FALSE(scene.Invoke("Probe", "Say", {"  spaced  ", nullptr}).error);
  EXPECT_EQ(probe().log.back(), "say:  spaced  ");
}

// Loading goes on after a fault and gathers the rest. The Probe is still made although its fields
// are wrong, so the button's call fails for its handler and not for a missing component.
TEST_F(SceneTest, ProblemsNameTheFileAndThePlace) {
  auto problems = Load(R"({"objects": [
    {"name": "Hub", "colour": 1, "components": [
      {"type": "Probe", "fields": {"target": "Missing/Path", "count": "two", "nothing": 1, "peer": "Other"}},
      {"type": "Ghost"}]},
    {"name": "Button", "button": {"onClick": [{"call": "Probe.Fly"}]}},
    {"count": "many"}
  ]})");
  auto has = [&](const std::string& fragment) {
    // The fragment and the file name must occur in the same problem.
    for (const auto& p : problems) {
      if (p.find(fragment) != std::string::npos && p.starts_with("fixture.json: ")) return true;
    }
    return false;
  };
  EXPECT_TRUE(has("unknown key \"colour\""));
  EXPECT_TRUE(has("Probe.target: no object at path \"Missing/Path\""));
  EXPECT_TRUE(has("Probe.count: expected an integer"));
  EXPECT_TRUE(has("Probe has no field \"nothing\""));
  EXPECT_TRUE(has("no component Other in the scene"));
  EXPECT_TRUE(has("unknown component type Ghost"));
  EXPECT_TRUE(has("button: Probe has no handler Fly"));
  EXPECT_TRUE(has("\"count\" must be a whole number"));
  // One problem for each fragment above, so nothing is told twice and nothing extra is reported.
  EXPECT_EQ(problems.size(), 8u) << ::testing::PrintToString(problems);
}

TEST_F(SceneTest, AReferenceToAComponentTypeWithTwoInstancesIsAmbiguous) {
  auto problems = Load(R"({"objects": [
    {"name": "A", "components": [{"type": "Other"}]},
    {"name": "B", "components": [{"type": "Other"}, {"type": "Probe", "fields": {"peer": "Other"}}]}]})");
  // A reference by type has no way to choose between the two, so the field is refused.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("more than one component Other"), std::string::npos) << problems[0];
}

}  // namespace
}  // namespace zark::engine
