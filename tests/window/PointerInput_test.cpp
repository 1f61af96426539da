#include "engine/sdl/PointerInput.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/scene/SceneLoader.h"

namespace zark::engine::sdl {
namespace {

// Hears what a pressed object hears.
class PressProbe : public Component {
 public:
  void Bind(Binder&) override {}
  void OnPointerDown() override { events.push_back("down"); }
  void OnPointerUp() override { events.push_back("up"); }
  std::vector<std::string> events;
};

// A road of one card that scrolls sideways, two panels with a way back
// each (the upper one open), a reveal button and a name field.
const char* kScene = R"({"objects": [
  {"name": "View", "rect": {"size": [1920, 400]}, "scroll": {"content": "Road", "vertical": false}, "children": [
    {"name": "Road", "rect": {"size": [5760, 300], "anchor": [0, 0.5], "pivot": [0, 0.5]}, "children": [
      {"name": "Card", "rect": {"size": [200, 200], "anchor": [0, 0.5], "position": [500, 0]}, "image": {}, "button": {},
       "components": [{"type": "PressProbe"}]}]}]},
  {"name": "Lower", "children": [{"name": "Back", "button": {}}]},
  {"name": "Upper", "children": [{"name": "Back", "button": {}}, {"name": "Reveal", "button": {}}]},
  {"name": "Name", "rect": {"size": [400, 60], "position": [0, -400]}, "image": {}, "input": {"limit": 5}}]})";

class PointerInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ComponentFactory factory{{"PressProbe", [] { return std::make_unique<PressProbe>(); }}};
    auto problems = LoadScene(nlohmann::json::parse(kScene), "test", engine_.scene, factory);
    ASSERT_TRUE(problems.empty()) << problems[0];
    for (const char* path : {"View/Road/Card", "Lower/Back", "Upper/Back", "Upper/Reveal"}) {
      SceneObject* button = engine_.scene.Find(path);
      button->button->listeners.push_back([this, path] { taps_.push_back(path); });
    }
    probe_ = engine_.scene.Find("View/Road/Card")->GetComponent<PressProbe>();
    Relayout();
  }
  void Relayout() { layout_.Build(engine_.scene.root(), nullptr); }
  static SDL_KeyboardEvent Key(SDL_Keycode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_KeyboardEvent key{};
    key.type = SDL_KEYDOWN;
    key.keysym.sym = code;
    key.keysym.mod = mod;
    key.repeat = repeat;
    return key;
  }

  HeadlessBackend backend_;
  Engine engine_{DataFolder{}, backend_};
  SceneLayout layout_;
  PointerInput input_{engine_.scene,
                      {[](const SceneObject& o) { return o.name == "Back"; },
                       [](const SceneObject& o) { return o.name == "Reveal"; }}};
  PressProbe* probe_ = nullptr;
  std::vector<std::string> taps_;
};

TEST_F(PointerInputTest, APressAndReleaseOnAButtonIsATap) {
  input_.Down(layout_, 520, 540);
  EXPECT_EQ(input_.state().pressed, engine_.scene.Find("View/Road/Card"));
  input_.Move(layout_, 525, 545);  // a fingertip's wobble
  input_.Up(layout_, 525, 545);
  EXPECT_EQ(taps_, (std::vector<std::string>{"View/Road/Card"}));
  EXPECT_EQ(probe_->events, (std::vector<std::string>{"down", "up"}));
  EXPECT_EQ(input_.state().pressed, nullptr);
}

TEST_F(PointerInputTest, ReleasingAwayFromTheButtonLetsItGoWithoutATap) {
  input_.Down(layout_, 520, 540);
  input_.Up(layout_, 520, 900);
  EXPECT_TRUE(taps_.empty());
  EXPECT_EQ(probe_->events, (std::vector<std::string>{"down", "up"}));
}

TEST_F(PointerInputTest, ADragScrollsTheRoadInsteadOfTappingTheCard) {
  SceneObject& view = *engine_.scene.Find("View");
  input_.Down(layout_, 520, 540);
  input_.Move(layout_, 420, 540);
  input_.Move(layout_, 220, 560);
  input_.Up(layout_, 220, 560);
  EXPECT_TRUE(taps_.empty());
  EXPECT_EQ(probe_->events, (std::vector<std::string>{"down", "up"}));
  EXPECT_FLOAT_EQ(view.scroll->offset.x, -300);
  EXPECT_FLOAT_EQ(view.scroll->offset.y, 0);

  Relayout();
  input_.Wheel(layout_, 1500, 540, 0, -2);  // down two notches, between cards: the road moves on
  EXPECT_FLOAT_EQ(view.scroll->offset.x, -540);
}

TEST_F(PointerInputTest, KeysPressTheTopmostWayBackAndTheRevealButton) {
  input_.Key(layout_, Key(SDLK_ESCAPE));
  input_.Key(layout_, Key(SDLK_SPACE));
  input_.Key(layout_, Key(SDLK_RETURN));
  input_.Key(layout_, Key(SDLK_SPACE, KMOD_NONE, 1));  // a held key does not repeat taps
  EXPECT_EQ(taps_, (std::vector<std::string>{"Upper/Back", "Upper/Reveal", "Upper/Reveal"}));
  EXPECT_TRUE(input_.Key(layout_, Key(SDLK_F11)));
  EXPECT_TRUE(input_.Key(layout_, Key(SDLK_RETURN, KMOD_LALT)));
  EXPECT_EQ(taps_.size(), 3u);
}

TEST_F(PointerInputTest, TypingFillsTheFocusedFieldUpToItsLimitInWholeCharacters) {
  input_.Down(layout_, 960, 940);
  input_.Up(layout_, 960, 940);
  ASSERT_EQ(input_.focused(), engine_.scene.Find("Name"));
  InputField& field = *engine_.scene.Find("Name")->inputField;
  input_.TypeText("Жук");
  input_.TypeText("ok!");  // two fit
  EXPECT_EQ(field.text, "Жукok");
  input_.Key(layout_, Key(SDLK_BACKSPACE));
  input_.Key(layout_, Key(SDLK_BACKSPACE));
  input_.Key(layout_, Key(SDLK_BACKSPACE));
  EXPECT_EQ(field.text, "Жу");
  // Keys that press buttons type nothing and press nothing while typing.
  input_.Key(layout_, Key(SDLK_SPACE));
  EXPECT_TRUE(taps_.empty());
  input_.Key(layout_, Key(SDLK_RETURN));
  EXPECT_EQ(input_.focused(), nullptr);
}

}  // namespace
}  // namespace zark::engine::sdl
