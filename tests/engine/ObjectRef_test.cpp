/*
 * Checks that an ObjectRef behaves like a pointer while its object lives and turns empty once the
 * object is gone. The fixture builds a small tree in a headless engine, and the tests destroy
 * parts of it in different ways and then look at refs taken beforehand. Destroy takes effect when
 * a frame ends, so those tests must run a frame before they expect an empty ref, while DestroyNow
 * empties it at once.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneLoader.h"

namespace zark::engine {
namespace {

// Panel with a title and a card, built the way tests build screens.
class ObjectRefTest : public ::testing::Test {
 protected:
  ObjectRefTest()
      : panel(engine.scene.root().AddChild(std::make_unique<SceneObject>("Panel"))),
        title(panel.AddChild(std::make_unique<SceneObject>("Title"))),
        card(panel.AddChild(std::make_unique<SceneObject>("Card"))) {}

  void EndFrame() { engine.RunFrame(Engine::kFrameSeconds); }

  // Declaration order matters: the engine is built with the backend, and the three references are
  // filled from the engine's scene. Moving one of them up would use a member before it is
  // constructed.
  HeadlessBackend backend;
  Engine engine{DataFolder{}, backend};
  SceneObject& panel;
  SceneObject& title;
  SceneObject& card;
};

TEST_F(ObjectRefTest, StandsInForThePointerWhileTheObjectLives) {
  ObjectRef empty;
  EXPECT_FALSE(empty);
  EXPECT_EQ(empty.get(), nullptr);
  EXPECT_EQ(empty, nullptr);
  EXPECT_EQ(ObjectRef(nullptr), empty);

  ObjectRef ref = &title;
  EXPECT_TRUE(ref);
  EXPECT_EQ(ref.get(), &title);
  EXPECT_EQ(ref->name, "Title");
  EXPECT_EQ(&*ref, &title);
  SceneObject* raw = ref;
  EXPECT_EQ(raw, &title);
  EXPECT_EQ(ref, ObjectRef(title));
  EXPECT_EQ(ref, &title);
  EXPECT_NE(ref, ObjectRef(card));
  EXPECT_NE(ref, empty);
}

struct DestroyCase {
  const char* name;
  std::function<void(Scene&, SceneObject& panel, SceneObject& title)> destroy;
  bool untilTheFrameEnds;  // the object is still there until then
  // Whether a ref to the parent must be empty too once the frame has ended.
  bool parentGoes;
};

TEST_F(ObjectRefTest, IsEmptyOnceItsObjectIsDestroyedHoweverThatHappens) {
  const DestroyCase cases[] = {
      {"Destroy", [](Scene& s, SceneObject&, SceneObject& t) { s.Destroy(t); }, true, false},
      {"DestroyNow", [](Scene& s, SceneObject&, SceneObject& t) { s.DestroyNow(t); }, false, false},
      {"Destroy of its parent", [](Scene& s, SceneObject& p, SceneObject&) { s.Destroy(p); }, true, true},
      {"DestroyNow of its parent", [](Scene& s, SceneObject& p, SceneObject&) { s.DestroyNow(p); }, false, true},
      {"Destroy of itself and its parent",
       [](Scene& s, SceneObject& p, SceneObject& t) {
         // Both are waiting when the frame ends, and the title also goes with its parent, so it
         // must not be destroyed twice.
         s.Destroy(t);
         s.Destroy(p);
       },
       true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a pair of its own, which leaves the fixture's title alive for the check after
    // the loop.
    SceneObject& doomed = engine.scene.root().AddChild(std::make_unique<SceneObject>("Doomed"));
    SceneObject& doomedTitle = doomed.AddChild(std::make_unique<SceneObject>("Title"));
    ObjectRef ref = doomedTitle;
    ObjectRef parent = doomed;
    c.destroy(engine.scene, doomed, doomedTitle);
    EXPECT_EQ(static_cast<bool>(ref), c.untilTheFrameEnds);
    EndFrame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(static_cast<bool>(parent), !c.parentGoes);
  }
  EXPECT_TRUE(ObjectRef(title)) << "other objects are untouched";
}

TEST_F(ObjectRefTest, NeverReachesTheObjectThatTakesOverAFreedPlace) {
  ObjectRef ref = card;
  engine.scene.DestroyNow(card);
  // Objects made after it reuse the freed place; the old ref must not see them.
  std::vector<ObjectRef> newcomers;
  // Eight objects of the same type make it likely that one lands at the freed address, where a
  // bare pointer would compare equal to it.
  for (int i = 0; i < 8; ++i) newcomers.emplace_back(panel.AddChild(std::make_unique<SceneObject>("New")));
  EXPECT_FALSE(ref);
  for (const ObjectRef& n : newcomers) EXPECT_NE(ref, n);
}

TEST_F(ObjectRefTest, ACopyMadeByInstantiateHasRefsOfItsOwn) {
  SceneObject& copy = engine.scene.Instantiate(panel, engine.scene.root());
  ObjectRef copyRef = copy;
  ObjectRef copyTitle = copy.FindChild("Title");
  ObjectRef originalTitle = title;
  ASSERT_TRUE(copyTitle);
  EXPECT_NE(copyTitle, originalTitle);

  // Only the original goes, so a ref shared between the two titles would show up as an empty
  // copyTitle.
  engine.scene.DestroyNow(panel);
  EXPECT_FALSE(originalTitle);
  EXPECT_EQ(copyTitle->name, "Title") << "the copy outlives its original";

  engine.scene.Destroy(copy);
  EndFrame();
  EXPECT_FALSE(copyRef);
  EXPECT_FALSE(copyTitle);
}

TEST_F(ObjectRefTest, ObjectsOfADestroyedSceneLeaveEmptyRefs) {
  auto other = std::make_unique<Engine>(DataFolder{}, backend);
  auto problems = LoadScene(nlohmann::json::parse(R"({"objects": [
      {"name": "Canvas", "children": [{"name": "Cards", "children": [{"count": 2}]}]}]})"),
                            "fixture.json", other->scene, {});
  // The message is evaluated only when the check fails, so problems[0] is not read from an empty
  // list.
  ASSERT_TRUE(problems.empty()) << problems[0];
  ObjectRef copy = other->scene.Find("Canvas/Cards/1");
  ASSERT_TRUE(copy);
  // No frame runs here: tearing down the engine must empty the ref by itself.
  other.reset();
  EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace zark::engine
