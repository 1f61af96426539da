/*
 * Drives PointerInput with made-up mouse, wheel, key and text input, and checks the taps, focus,
 * scrolling, typed text and slider values that come of it. Both fixtures load a small JSON scene,
 * lay it out with a SceneLayout and pass that layout to the input calls. Listeners on the buttons
 * write to a list, taps_ or heard_, and the tests compare that list with what the player should
 * have caused. Points given to the input are pixels of a 1920 by 1080 screen with y downwards,
 * while positions in the scene count upwards from the centre. After an object is shown or hidden
 * the layout must be built again before the next input.
 */
#include "engine/sdl/PointerInput.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/CaseName.h"

#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/scene/SceneLoader.h"

namespace zark::engine::sdl {
namespace {

// Hears what a pressed object hears, and which object a button hands it.
class PressProbe : public Component {
 public:
  // Lets the scene's JSON name the method as PressProbe.Take in an onClick, which is how NameOK
  // hands over its field.
  void Bind(Binder& binder) override { binder.Handler("Take", &PressProbe::Take); }
  void Take(SceneObject* object) { taken = object; }
  // Points at an object the scene owns; null until a button has called Take.
  SceneObject* taken = nullptr;
  void OnPointerDown() override { events.push_back("down"); }
  void OnPointerUp() override { events.push_back("up"); }
  // Kept in order, so a test can see that a down is followed by one up, whether or not it ended as
  // a tap.
  std::vector<std::string> events;
};

// A road of one card that scrolls sideways; two panels with a way back
// each, the lower one's covered by the upper one's, the upper one with a
// sheet of its own inside (drawn first) with its way back and a reveal
// button; a name
// field with the button that takes it; and a cover, hidden, over it all.
const char* kScene = R"({"objects": [
  {"name": "View", "rect": {"size": [1920, 400]}, "scroll": {"content": "Road", "vertical": false}, "children": [
    {"name": "Road", "rect": {"size": [5760, 300], "anchor": [0, 0.5], "pivot": [0, 0.5]}, "children": [
      {"name": "Card", "rect": {"size": [200, 200], "anchor": [0, 0.5], "position": [500, 0]}, "image": {}, "button": {},
       "components": [{"type": "PressProbe"}]}]}]},
  {"name": "Lower", "children": [{"name": "Back", "rect": {"position": [-800, 450]}, "button": {}}]},
  {"name": "Upper", "children": [
    {"name": "Sheet", "children": [{"name": "Back", "rect": {"position": [-600, 450]}, "button": {}}]},
    {"name": "Back", "rect": {"position": [-800, 450]}, "button": {}},
    {"name": "Reveal", "rect": {"position": [800, 450]}, "button": {}}]},
  {"name": "Name", "rect": {"size": [400, 60], "position": [0, -400]}, "image": {}, "input": {"limit": 5}},
  {"name": "NameOK", "rect": {"position": [400, -400]}, "button": {"onClick": [{"call": "PressProbe.Take", "object": "Name"}]},
   "components": [{"type": "PressProbe"}]},
  {"name": "Cover", "shown": false, "rect": {"size": [1920, 1080]}, "image": {}}]})";

// Holds the scene above, laid out and ready for input. Each listed button records its path when
// tapped, so taps_ shows both which buttons were pressed and in what order.
class PointerInputTest : public ::testing::Test {
 protected:
  // The listeners go on after loading, because the buttons exist only then. A name that LoadScene
  // cannot place comes back as a problem and stops the test at once.
  void SetUp() override {
    ComponentFactory factory{{"PressProbe", [] { return std::make_unique<PressProbe>(); }}};
    auto problems = LoadScene(nlohmann::json::parse(kScene), "test", engine_.scene, factory);
    ASSERT_TRUE(problems.empty()) << problems[0];
    for (const char* path :
         {"View/Road/Card", "Lower/Back", "Upper/Back", "Upper/Reveal", "Upper/Sheet/Back", "NameOK"}) {
      SceneObject* button = engine_.scene.Find(path);
      // The path is captured as a pointer, which stays valid after the loop because it points at a
      // string literal.
      button->button->listeners.push_back([this, path] { taps_.push_back(path); });
    }
    // This is the card's probe. NameOK carries one of its own, which its test looks up itself.
    probe_ = engine_.scene.Find("View/Road/Card")->GetComponent<PressProbe>();
    Relayout();
  }
  // Both steps are needed: Build works out what can be reached now, and Forget then lets the input
  // drop what it held and can no longer reach, such as the focus on a covered button.
  void Relayout() {
    layout_.Build(engine_.scene.root(), nullptr);
    input_.Forget(layout_);
  }
  // Lays out once after all the paths are hidden, so the input never sees a state with only some
  // of them gone.
  void Hide(const std::vector<std::string>& paths) {
    for (const auto& path : paths) engine_.scene.Find(path)->SetActive(false);
    Relayout();
  }
  // Gives an empty string for no focus, so a failed comparison prints a path instead of a pointer.
  std::string KeyFocus() const { return input_.keyFocus() ? input_.keyFocus()->Path() : ""; }
  // The event starts zeroed and only the fields set here carry meaning. A repeat other than 0
  // marks a key that is being held down.
  static SDL_KeyboardEvent Key(SDL_Keycode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_KeyboardEvent key{};
    key.type = SDL_KEYDOWN;
    key.keysym.sym = code;
    key.keysym.mod = mod;
    key.repeat = repeat;
    return key;
  }

  // Declared before engine_, which is built with a reference to it; members are made in this order
  // and destroyed in reverse.
  HeadlessBackend backend_;
  Engine engine_{DataFolder{}, backend_};
  SceneLayout layout_;
  // The three callbacks tell the input which buttons are a way back, which one Space and Enter
  // press when nothing has the focus, and what Escape does when no way back is left. The last one
  // records "skip" and returns true.
  PointerInput input_{
      engine_.scene,
      {[](const SceneObject& o) { return o.name == "Back"; }, [](const SceneObject& o) { return o.name == "Reveal"; },
       [this](Scene&) {
         taps_.push_back("skip");
         return true;
       }}};
  PressProbe* probe_ = nullptr;
  std::vector<std::string> taps_;
};

// The card is centred on (500, 540) and 200 units square, so both the press and the release 5
// pixels away lie on it.
TEST_F(PointerInputTest, APressAndReleaseOnAButtonIsATap) {
  input_.Down(layout_, 520, 540);
  EXPECT_EQ(input_.state().pressed, engine_.scene.Find("View/Road/Card"));
  input_.Move(layout_, 525, 545);  // a fingertip's wobble
  input_.Up(layout_, 525, 545);
  EXPECT_EQ(taps_, (std::vector<std::string>{"View/Road/Card"}));
  EXPECT_EQ(probe_->events, (std::vector<std::string>{"down", "up"}));
  EXPECT_EQ(input_.state().pressed, nullptr);
}

// The card ends at y 640, so the release at 900 is off it. The probe still hears the up, or the
// card would go on looking pressed.
TEST_F(PointerInputTest, ReleasingAwayFromTheButtonLetsItGoWithoutATap) {
  input_.Down(layout_, 520, 540);
  input_.Up(layout_, 520, 900);
  EXPECT_TRUE(taps_.empty());
  EXPECT_EQ(probe_->events, (std::vector<std::string>{"down", "up"}));
}

// Once the movement has become a scroll the card is let go without a tap, even though the press
// began on it.
TEST_F(PointerInputTest, ADragScrollsTheRoadInsteadOfTappingTheCard) {
  SceneObject& view = *engine_.scene.Find("View");
  input_.Down(layout_, 520, 540);
  input_.Move(layout_, 420, 540);
  input_.Move(layout_, 220, 560);
  input_.Up(layout_, 220, 560);
  EXPECT_TRUE(taps_.empty());
  EXPECT_EQ(probe_->events, (std::vector<std::string>{"down", "up"}));
  // From 520 to 220 is -300, and the first 100 pixels count too. The 20 pixels downwards are
  // dropped because the view does not scroll vertically.
  EXPECT_FLOAT_EQ(view.scroll->offset.x, -300);
  EXPECT_FLOAT_EQ(view.scroll->offset.y, 0);

  // The road has moved, so the wheel needs a layout that shows it in its new place.
  Relayout();
  input_.Wheel(layout_, 1500, 540, 0, -2);  // down two notches, between cards: the road moves on
  // Two notches move the road 240 further, 120 each: -300 - 240 = -540.
  EXPECT_FLOAT_EQ(view.scroll->offset.x, -540);
}

// Nothing has the focus here, so both keys go to the reveal button. Enter with Alt held counts as
// a full-screen request, like F11, and must not press it: the count stays at two.
TEST_F(PointerInputTest, SpaceAndEnterPressTheRevealButtonAndF11AsksForTheFullScreen) {
  input_.Key(layout_, Key(SDLK_SPACE));
  input_.Key(layout_, Key(SDLK_RETURN));
  input_.Key(layout_, Key(SDLK_SPACE, KMOD_NONE, 1));  // a held key does not repeat taps
  EXPECT_EQ(taps_, (std::vector<std::string>{"Upper/Reveal", "Upper/Reveal"}));
  EXPECT_TRUE(input_.Key(layout_, Key(SDLK_F11)));
  EXPECT_TRUE(input_.Key(layout_, Key(SDLK_RETURN, KMOD_LALT)));
  EXPECT_EQ(taps_.size(), 2u);
}

// Esc with some objects hidden: the way back it takes, or the skip.
struct EscapeCase {
  const char* name;
  std::vector<std::string> hidden;
  std::string pressed;
};

class PointerInputEscape : public PointerInputTest, public ::testing::WithParamInterface<EscapeCase> {};

// The second event is a held key, so a single entry in taps_ also proves that the repeat did
// nothing.
TEST_P(PointerInputEscape, EscapeTakesOneLevelBackAtATime) {
  Hide(GetParam().hidden);
  input_.Key(layout_, Key(SDLK_ESCAPE));
  input_.Key(layout_, Key(SDLK_ESCAPE, KMOD_NONE, 1));  // held: once only
  EXPECT_EQ(taps_, (std::vector<std::string>{GetParam().pressed}));
}

// The sheet's way back goes first although the panel's own is drawn after it. Hiding the sheet,
// then the whole upper panel, then both panels walks down the levels until only the skip is left.
INSTANTIATE_TEST_SUITE_P(Levels, PointerInputEscape,
                         ::testing::Values(EscapeCase{"TheSheetInsideThePanelFirst", {}, "Upper/Sheet/Back"},
                                           EscapeCase{"ThenThePanel", {"Upper/Sheet"}, "Upper/Back"},
                                           EscapeCase{"ThenTheOneBelowOnceUncovered", {"Upper"}, "Lower/Back"},
                                           EscapeCase{"NoWayBackLeftSkipsAhead", {"Upper", "Lower"}, "skip"}),
                         testing::CaseName());

// The cover has no button, yet as a full-screen picture it keeps every way back below it out of
// reach.
TEST_F(PointerInputTest, ACoverOverEveryWayBackLeavesOnlyTheSkip) {
  engine_.scene.Find("Cover")->SetActive(true);
  Relayout();
  input_.Key(layout_, Key(SDLK_ESCAPE));
  EXPECT_EQ(taps_, (std::vector<std::string>{"skip"}));
}

// Keys pressed from no focus, and the button that has the focus after them.
struct FocusCase {
  const char* name;
  std::vector<std::string> hidden;
  std::vector<SDL_KeyboardEvent> keys;
  std::string focus;
};

// Does the job of the fixture's Key for the case list below, which stands outside the class and
// cannot use a protected member.
SDL_KeyboardEvent Press(SDL_Keycode code, Uint16 mod = KMOD_NONE) {
  SDL_KeyboardEvent key{};
  key.type = SDL_KEYDOWN;
  key.keysym.sym = code;
  key.keysym.mod = mod;
  return key;
}

class PointerInputFocus : public PointerInputTest, public ::testing::WithParamInterface<FocusCase> {};

// Every case starts without a focus. Moving it must not press anything, and the state handed out
// for drawing must name the same object as the input itself.
TEST_P(PointerInputFocus, TabAndTheArrowsMoveTheFocusBetweenReachableButtons) {
  Hide(GetParam().hidden);
  for (const auto& key : GetParam().keys) input_.Key(layout_, key);
  EXPECT_EQ(KeyFocus(), GetParam().focus);
  EXPECT_TRUE(taps_.empty());
  EXPECT_EQ(input_.state().keyFocus, input_.keyFocus());
}

const SDL_KeyboardEvent kTab = Press(SDLK_TAB);

// Five buttons can be reached, so the sixth Tab is back at the first. For the arrows, the upper
// way back is at (160, 90) and the sheet's at (360, 90); from there the card at (500, 540) is
// nearer below than NameOK at (1360, 940).
INSTANTIATE_TEST_SUITE_P(
    Keys, PointerInputFocus,
    ::testing::Values(
        // Reading order: the top row from the left (the lower panel's way back is covered), then the card, the OK.
        FocusCase{"TabStartsAtTheTopLeft", {}, {kTab}, "Upper/Back"},
        FocusCase{"TabGoesAlongTheRow", {}, {kTab, kTab}, "Upper/Sheet/Back"},
        FocusCase{"TabGoesDownARow", {}, {kTab, kTab, kTab, kTab}, "View/Road/Card"},
        FocusCase{"TabComesRoundAgain", {}, {kTab, kTab, kTab, kTab, kTab, kTab}, "Upper/Back"},
        FocusCase{"ShiftTabStartsAtTheEnd", {}, {Press(SDLK_TAB, KMOD_LSHIFT)}, "NameOK"},
        FocusCase{"ShiftTabGoesBack", {}, {kTab, kTab, Press(SDLK_TAB, KMOD_LSHIFT)}, "Upper/Back"},
        FocusCase{"HiddenButtonsAreLeftOut", {"Upper/Sheet"}, {kTab, kTab}, "Upper/Reveal"},
        FocusCase{"RightToTheNearestThatWay", {}, {kTab, Press(SDLK_RIGHT)}, "Upper/Sheet/Back"},
        FocusCase{"DownToTheNearestBelow", {}, {kTab, Press(SDLK_RIGHT), Press(SDLK_DOWN)}, "View/Road/Card"},
        FocusCase{"NothingThatWayStays", {}, {kTab, Press(SDLK_LEFT), Press(SDLK_UP)}, "Upper/Back"},
        FocusCase{"AnArrowFromNoFocusStartsIt", {}, {Press(SDLK_DOWN)}, "Upper/Back"}),
    testing::CaseName());

// While a button has the focus, Enter and Space press it instead of the reveal button. The press
// at (1500, 540) hits no button and is there only to drop the focus.
TEST_F(PointerInputTest, EnterOrSpacePressTheFocusedButtonAndAPressOfTheMouseDropsTheFocus) {
  input_.Key(layout_, kTab);
  input_.Key(layout_, kTab);
  input_.Key(layout_, Key(SDLK_RETURN));
  input_.Key(layout_, Key(SDLK_SPACE));
  EXPECT_EQ(taps_, (std::vector<std::string>{"Upper/Sheet/Back", "Upper/Sheet/Back"}));
  input_.Down(layout_, 1500, 540);
  input_.Up(layout_, 1500, 540);
  EXPECT_EQ(input_.keyFocus(), nullptr);
  input_.Key(layout_, Key(SDLK_SPACE));  // the reveal button again
  EXPECT_EQ(taps_.back(), "Upper/Reveal");
}

// The focus is lost in Relayout, when Forget finds the button under the cover.
TEST_F(PointerInputTest, AFocusedButtonThatGetsCoveredLosesTheFocus) {
  input_.Key(layout_, kTab);
  ASSERT_EQ(KeyFocus(), "Upper/Back");
  engine_.scene.Find("Cover")->SetActive(true);
  Relayout();
  EXPECT_EQ(input_.keyFocus(), nullptr);
}

// The reveal button is centred on (1760, 90): 960 + 800 across, 540 - 450 down. Hovering needs no
// press and taps nothing.
TEST_F(PointerInputTest, TheButtonUnderTheMouseIsHoveredUntilTheMouseLeavesIt) {
  SceneObject* reveal = engine_.scene.Find("Upper/Reveal");
  input_.Move(layout_, 1760, 90);
  EXPECT_EQ(input_.state().hovered, reveal);
  input_.Move(layout_, 1500, 90);
  EXPECT_EQ(input_.state().hovered, nullptr);
  input_.Move(layout_, 960, 940);  // the name field is no button
  EXPECT_EQ(input_.state().hovered, nullptr);
  EXPECT_TRUE(taps_.empty());
}

// The limit of 5 counts characters, not bytes: the first three letters already take six bytes in
// UTF-8. Three are in, so two of the next three fit. Backspace also removes a whole character, so
// the third one takes a two-byte letter.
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
  input_.Key(layout_, Key(SDLK_ESCAPE));  // stops typing, and nothing more
  EXPECT_EQ(input_.focused(), nullptr);
  EXPECT_TRUE(taps_.empty());
}

// The button is found through its onClick, which names the field as its object, and not by its
// place on the screen. The text stays in the field after the focus has gone.
TEST_F(PointerInputTest, EnterInAFieldPressesTheButtonThatTakesIt) {
  input_.Down(layout_, 960, 940);
  input_.Up(layout_, 960, 940);
  input_.TypeText("Zed");
  input_.Key(layout_, Key(SDLK_RETURN));
  EXPECT_EQ(input_.focused(), nullptr);
  EXPECT_EQ(taps_, (std::vector<std::string>{"NameOK"}));
  EXPECT_EQ(engine_.scene.Find("NameOK")->GetComponent<PressProbe>()->taken, engine_.scene.Find("Name"));
  EXPECT_EQ(engine_.scene.Find("Name")->inputField->text, "Zed");
}

}  // namespace
}  // namespace zark::engine::sdl

namespace zark::engine::sdl {
namespace {

// A slider the player sets (it has a button), 600 wide across the middle of
// the screen, with a button above it.
const char* kSliderScene = R"({"objects": [
  {"name": "Volume", "rect": {"size": [600, 40]}, "slider": {"value": 0.5, "max": 1}, "button": {}},
  {"name": "Above", "rect": {"size": [200, 80], "position": [0, 300]}, "button": {}}]})";

// The slider's listener notes the value at each call, so heard_ shows both how often a change was
// told and what the value was by then.
class SliderInput : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadScene(nlohmann::json::parse(kSliderScene), "test", engine_.scene, {}).empty());
    volume_ = engine_.scene.Find("Volume");
    volume_->button->listeners.push_back([this] { heard_.push_back(volume_->slider->value); });
    layout_.Build(engine_.scene.root(), nullptr);
    input_.Forget(layout_);
  }
  // A point along the slider, 0 its left end and 1 its right.
  float Along(float fraction) const { return 660.0f + 600.0f * fraction; }
  // A first press of a key, never a repeat.
  static SDL_KeyboardEvent Key(SDL_Keycode code) {
    SDL_KeyboardEvent key{};
    key.type = SDL_KEYDOWN;
    key.keysym.sym = code;
    return key;
  }

  HeadlessBackend backend_;
  Engine engine_{DataFolder{}, backend_};
  SceneLayout layout_;
  // No callbacks are given, as these tests use neither Escape nor a reveal button.
  PointerInput input_{engine_.scene, {}};
  SceneObject* volume_ = nullptr;
  std::vector<float> heard_;
};

// The bar runs from x 660 to 1260, so three quarters along is 1110. The press alone already sets
// the value. Of the four calls before the release, the second changes nothing, which leaves three
// values.
TEST_F(SliderInput, FollowsAPressAndADragAndTellsEachChangeOnce) {
  input_.Down(layout_, Along(0.75f), 540);
  input_.Move(layout_, Along(0.75f), 540);  // no change: nothing told
  input_.Move(layout_, Along(0.25f), 600);  // off the bar downwards still slides
  input_.Move(layout_, Along(1.5f), 540);   // past the end: held at the top
  input_.Up(layout_, Along(1.5f), 540);
  ASSERT_EQ(heard_.size(), 3u) << "the release tells nothing more";
  EXPECT_FLOAT_EQ(heard_[0], 0.75f);
  EXPECT_FLOAT_EQ(heard_[1], 0.25f);
  EXPECT_FLOAT_EQ(heard_[2], 1.0f);
}

// An arrow key moves the value by 0.05 of this slider's range of 1: 0.5, 0.55, 0.5, 0.45.
TEST_F(SliderInput, TheArrowsAlongItSetItWhileItHasTheFocusAndAcrossMoveTheFocus) {
  // Tabs on until the slider has the focus, so the test does not depend on its place in the order.
  input_.Key(layout_, Key(SDLK_TAB));
  while (input_.keyFocus() != volume_) input_.Key(layout_, Key(SDLK_TAB));
  input_.Key(layout_, Key(SDLK_RIGHT));
  input_.Key(layout_, Key(SDLK_LEFT));
  input_.Key(layout_, Key(SDLK_LEFT));
  ASSERT_EQ(heard_.size(), 3u);
  EXPECT_FLOAT_EQ(heard_[0], 0.55f);
  EXPECT_FLOAT_EQ(heard_[2], 0.45f);
  // Nine steps bring 0.45 down to 0; the other three must not take it below.
  for (int i = 0; i < 12; ++i) input_.Key(layout_, Key(SDLK_LEFT));
  EXPECT_FLOAT_EQ(volume_->slider->value, 0.0f) << "held at the bottom";
  const size_t told = heard_.size();
  input_.Key(layout_, Key(SDLK_UP));
  EXPECT_EQ(input_.keyFocus(), engine_.scene.Find("Above"));
  input_.Key(layout_, Key(SDLK_LEFT));
  EXPECT_EQ(heard_.size(), told) << "an arrow with the focus elsewhere leaves the slider";
}

}  // namespace
}  // namespace zark::engine::sdl
