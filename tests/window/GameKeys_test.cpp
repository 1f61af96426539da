/*
 * Drives the running game through its window with keys, typed text and the mouse, and checks what
 * opens, closes or lights up. The fixture brings up the main screen; most tests then open panels
 * by invoking scene components directly, send the input under test and read which objects are
 * active. The drawing tests capture one frame before the input and one after it, and count the
 * sampled pixels that differ. The opening helper presents a frame before the next input is sent,
 * so keys and taps meet the screen as it was last drawn.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/boxes/CaseDropManager.h"
#include "support/CaseName.h"
#include "window/WindowGame.h"

namespace zark {
namespace {

using testing::Differs;
using testing::PixelAt;
using testing::WindowGame;

// Rectangles less than 8 pixels apart count as overlapping. If a ends at x = 100, a b that starts
// at 105 is too near (97 < 100), while one that starts at 108 is clear of it (100 < 100 is false).
bool Overlaps(const engine::sdl::FRect& a, const engine::sdl::FRect& b) {
  const float pad = 8.0f;  // the ring's width and more
  return a.x - pad < b.x + b.w && b.x - pad < a.x + a.w && a.y - pad < b.y + b.h && b.y - pad < a.y + a.h;
}

// The real game in a window, on its main screen.
class GameKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    game_.Start();
    game_.engine().Advance(0.5);
    game_.window().Present();
  }
  // Calls the component straight, without looking for a button, so that a test depends only on the
  // input it sends afterwards.
  void Open(const std::string& component, const std::string& method, const std::string& arg) {
    game_.engine().scene.Invoke(component, method, {arg, nullptr});
    game_.window().Present();
  }
  // A path that finds nothing also counts as not shown, so a check that a panel has closed means
  // something only after it was seen open.
  bool Shown(const std::string& path) {
    engine::SceneObject* o = game_.engine().scene.Find(path);
    return o && o->activeInHierarchy();
  }
  void Type(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event starts zeroed and the copy leaves the last byte alone, so the text stays
    // terminated; anything longer than the event's buffer is cut.
    std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    SDL_PushEvent(&event);
    game_.window().PumpEvents();
  }
  WindowGame game_;
};

// Two levels opened one over the other: one Esc closes the inner one only,
// the next the outer one.
struct LevelsCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> opens;  // component.method, argument
  std::string inner;
  std::string outer;
};

class GameEscape : public GameKeys, public ::testing::WithParamInterface<LevelsCase> {};

TEST_P(GameEscape, EscapeClosesTheInnerLevelFirst) {
  for (const auto& [call, arg] : GetParam().opens) {
    // Splits at the first dot: "PanelsController.ChangePanel" has it at index 16 and gives
    // "PanelsController" and "ChangePanel". The calls run in list order, so the outer level has to
    // come first.
    size_t dot = call.find('.');
    Open(call.substr(0, dot), call.substr(dot + 1), arg);
  }
  // Both levels must be visible together, or the order in which they close would prove nothing.
  ASSERT_TRUE(Shown(GetParam().inner));
  ASSERT_TRUE(Shown(GetParam().outer));
  game_.window().PressKey(SDLK_ESCAPE);
  EXPECT_FALSE(Shown(GetParam().inner));
  EXPECT_TRUE(Shown(GetParam().outer));
  game_.window().PressKey(SDLK_ESCAPE);
  EXPECT_FALSE(Shown(GetParam().outer));
  EXPECT_TRUE(game_.panels().MainPanel->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, GameEscape,
    ::testing::Values(
        LevelsCase{"TheOddsSheetOverTheShop",
                   {{"PanelsController.ChangePanel", "OpenShop"}, {"BoxOddsPanel.ShowOdds", "big"}},
                   "Canvas/OddsPanel",
                   "Canvas/ShopPanel"},
        LevelsCase{
            "ThePassPurchaseOverThePass",
            {{"PanelsController.ChangePanel", "OpenZarkPass"}, {"PanelsController.ChangePanel", "OpenBuyZarkPass"}},
            "Canvas/ZarkPass/zarkPassBuyPan",
            "Canvas/ZarkPass"},
        LevelsCase{
            "TheNicknameOverTheProfile",
            {{"PanelsController.ChangePanel", "OpenProfile"}, {"PanelsController.ChangePanel", "OpenChangeNickName"}},
            "Canvas/ProfilePanel/inChangeNick",
            "Canvas/ProfilePanel"},
        LevelsCase{"TheStatisticsOverTheProfile",
                   {{"PanelsController.ChangePanel", "OpenProfile"}, {"StatisticsPanel.OpenStatistics", ""}},
                   "Canvas/StatisticsPanel",
                   "Canvas/ProfilePanel"},
        LevelsCase{"TheLeaderboardsOverTheBonuses",
                   {{"PanelsController.ChangePanel", "OpenBonuses"}, {"Controller.CheckLeaderBoardScore", ""}},
                   "Canvas/LeaderboardPanel",
                   "Canvas/bonusesPanel"}),
    testing::CaseName());

// Opened from the gear menu, the boards close to the menu they came from.
TEST_F(GameKeys, EscapeClosesTheLeaderboardsOverTheGearMenu) {
  Open("PanelsController", "ChangePanel", "OpenSettingsMenu");
  Open("Controller", "CheckLeaderBoardScore", "");
  ASSERT_TRUE(Shown("Canvas/LeaderboardPanel"));
  game_.window().PressKey(SDLK_ESCAPE);
  EXPECT_FALSE(Shown("Canvas/LeaderboardPanel"));
  EXPECT_TRUE(Shown("Canvas/settingsMenu"));
}

// No other panel is opened beneath the sheet here, so closing it has to leave the main panel
// active.
TEST_F(GameKeys, EscapeClosesTheOddsSheetOverTheMainScreen) {
  Open("BoxOddsPanel", "ShowOdds", "small");
  ASSERT_TRUE(Shown("Canvas/OddsPanel"));
  game_.window().PressKey(SDLK_ESCAPE);
  EXPECT_FALSE(Shown("Canvas/OddsPanel"));
  EXPECT_TRUE(game_.panels().MainPanel->activeSelf());
}

TEST_F(GameKeys, EnterConfirmsTheNickname) {
  Open("PanelsController", "ChangePanel", "OpenProfile");
  Open("PanelsController", "ChangePanel", "OpenChangeNickName");
  engine::SceneObject* field = game_.engine().scene.Find("Canvas/ProfilePanel/inChangeNick/NickInput");
  ASSERT_NE(field, nullptr);
  // Emptied so that the record ends up as exactly "Quill", not as the old nickname with letters
  // added. The text event names no field, so the tap has to come before the typing.
  field->inputField->text.clear();
  ASSERT_TRUE(game_.window().Tap(*field));
  Type("Quill");
  game_.window().PressKey(SDLK_RETURN);
  EXPECT_EQ(game_.session().game().record().account_nick, "Quill");
  EXPECT_FALSE(Shown("Canvas/ProfilePanel/inChangeNick"));
  EXPECT_TRUE(Shown("Canvas/ProfilePanel"));
}

TEST_F(GameKeys, EscapeSkipsABoxRevealToItsSummary) {
  auto* boxes = game_.engine().scene.Get<CaseDropManager>();
  boxes->DefaultCaseDrop();
  game_.window().Present();
  // There must be items still to reveal, otherwise the empty list after Esc would not show that
  // the key skipped them. Esc leads only as far as the summary; the space key then closes the
  // whole panel.
  ASSERT_FALSE(boxes->droppedItems.empty());
  game_.window().PressKey(SDLK_ESCAPE);
  EXPECT_TRUE(boxes->droppedItems.empty());
  EXPECT_TRUE(boxes->Backgrounds[2]->activeSelf()) << "the summary";
  game_.window().PressKey(SDLK_SPACE);
  EXPECT_FALSE(boxes->DropCasePanel->activeSelf());
  EXPECT_TRUE(game_.panels().MainPanel->activeSelf());
}

// How many of the pixels sampled along a band just outside `rect`, or
// over its inside, differ between two frames, and how many were sampled.
std::pair<int, int> Changed(const SDL_Surface& a, const SDL_Surface& b, const engine::sdl::FRect& rect, bool inside) {
  int changed = 0;
  int sampled = 0;
  auto sample = [&](int x, int y) {
    // Points off the frame count neither as changed nor as sampled, so a button at the screen's
    // edge is judged by its visible part.
    if (x < 0 || y < 0 || x >= a.w || y >= a.h) return;
    ++sampled;
    changed += Differs(PixelAt(a, x, y), PixelAt(b, x, y), 12);
  };
  const int left = static_cast<int>(rect.x);
  const int top = static_cast<int>(rect.y);
  const int right = static_cast<int>(rect.x + rect.w);
  const int bottom = static_cast<int>(rect.y + rect.h);
  // Outside, only the bands above and below are sampled, not the sides. The bottom row is the
  // first one past the rect, so bottom + 3 lies as far out as top - 4. A rect from x = 10 to 40
  // gives 10 columns and 20 samples. Inside, four rows at the top and at the bottom are left out.
  for (int x = left; x < right; x += 3) {
    if (inside) {
      for (int y = top + 4; y < bottom - 4; y += 3) sample(x, y);
    } else {
      sample(x, top - 4);
      sample(x, bottom + 3);
    }
  }
  return {changed, sampled};
}

TEST_F(GameKeys, TabRingsOneButtonAndEnterPressesIt) {
  auto before = game_.Capture();
  game_.window().PressKey(SDLK_TAB);
  // The window hands out a const pointer, but the test has to add a listener to the button further
  // down.
  engine::SceneObject* focused = const_cast<engine::SceneObject*>(game_.window().keyFocus());
  ASSERT_NE(focused, nullptr);
  auto after = game_.Capture();
  // The focused button needs more than half of its band changed, so 51 of 100 samples pass and 50
  // do not. Buttons close to it are skipped, because its ring may cross their bands; the remaining
  // ones must not change at a single sample.
  for (engine::SceneObject* button : game_.window().layout().ReachableButtons()) {
    auto [changed, sampled] = Changed(*before, *after, game_.PixelRect(*button), false);
    if (button == focused) {
      EXPECT_GT(changed * 2, sampled) << "a ring around " << button->Path();
    } else if (!Overlaps(game_.PixelRect(*button), game_.PixelRect(*focused))) {
      EXPECT_EQ(changed, 0) << "no ring around " << button->Path();
    }
  }
  bool pressed = false;
  focused->button->listeners.push_back([&] { pressed = true; });
  game_.window().PressKey(SDLK_RETURN);
  EXPECT_TRUE(pressed);
}

// Wide letters up to the field's limit: the text scrolls inside the field
// rather than running over the dialog, and its end stays in sight.
TEST_F(GameKeys, ALongNicknameStaysInsideItsField) {
  Open("PanelsController", "ChangePanel", "OpenProfile");
  Open("PanelsController", "ChangePanel", "OpenChangeNickName");
  engine::SceneObject* field = game_.engine().scene.Find("Canvas/ProfilePanel/inChangeNick/NickInput");
  ASSERT_NE(field, nullptr);
  field->inputField->text.clear();
  field->inputField->characterLimit = 0;
  ASSERT_TRUE(game_.window().Tap(*field));
  // Captured after the tap, so that whatever the tap changed is in both frames and the difference
  // comes from the typing.
  auto empty = game_.Capture();
  const engine::sdl::FRect rect = game_.PixelRect(*field);
  Type("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
  game_.window().Present();
  auto typed = game_.Capture();
  int outside = 0;
  // Looks at a strip from 2 to 79 pixels right of the field, where one changed pixel is enough to
  // fail.
  for (int x = static_cast<int>(rect.x + rect.w) + 2; x < static_cast<int>(rect.x + rect.w) + 80; ++x) {
    for (int y = static_cast<int>(rect.y) + 4; y < static_cast<int>(rect.y + rect.h) - 4; y += 2) {
      outside += Differs(PixelAt(*empty, x, y), PixelAt(*typed, x, y), 12);
    }
  }
  EXPECT_EQ(outside, 0) << "letters drawn to the right of the field";
  // The region runs from 75% to 95% of the field's width: for a field at x = 400 that is 200 wide,
  // from 550 to 590. More than a tenth of its samples must change.
  auto [changed, sampled] = Changed(*empty, *typed, {rect.x + rect.w * 0.75f, rect.y, rect.w * 0.2f, rect.h}, true);
  EXPECT_GT(changed, sampled / 10) << "the end of the text is in the field's right part";
}

TEST_F(GameKeys, AButtonLightsUpUnderTheMouse) {
  engine::SceneObject* button = game_.window().layout().ReachableButtons().back();
  engine::sdl::FRect rect = game_.PixelRect(*button);
  auto before = game_.Capture();
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = SDL_GetWindowID(game_.window().window().window());
  // A button may have no point where it can be pressed, hence the optional. The point is in layout
  // units, and the viewport turns it into the pixels that the mouse event carries.
  std::optional<engine::Vec2> at = game_.window().layout().PressPoint(*button);
  ASSERT_TRUE(at);
  engine::sdl::FRect point = game_.window().viewport().ToPixels({at->x, at->y, 0, 0});
  motion.motion.x = static_cast<int>(point.x);
  motion.motion.y = static_cast<int>(point.y);
  SDL_PushEvent(&motion);
  game_.window().PumpEvents();
  auto lit = game_.Capture();
  auto [changed, sampled] = Changed(*before, *lit, rect, true);
  // More than a quarter of the samples must change, so 26 of 100 pass and 25 do not.
  EXPECT_GT(changed * 4, sampled) << button->Path() << " lights up";
  int brighter = 0;
  int darker = 0;
  for (int y = static_cast<int>(rect.y) + 4; y < static_cast<int>(rect.y + rect.h) - 4; y += 3) {
    for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.w); x += 3) {
      // Compares the lowest byte of each pixel value and ignores steps of up to 8: from 100, a
      // value of 108 counts as neither, 109 as brighter and 91 as darker.
      int was = static_cast<int>(PixelAt(*before, x, y) & 0xFF);
      int now = static_cast<int>(PixelAt(*lit, x, y) & 0xFF);
      brighter += now > was + 8;
      darker += now < was - 8;
    }
  }
  EXPECT_GT(brighter, darker);
}

}  // namespace
}  // namespace zark
