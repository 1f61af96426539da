/*
 * Plays the opening of ten boxes at once through a real window, by taps and keys, and checks which
 * panels are shown after each step. The fixture starts the game with 800 gems and draws a first
 * frame. Each later step is an input followed by Draw, because the checks and the next tap look at
 * the state that the input led to. The keyboard tests reuse the same fixture with a pair of keys
 * as their parameter.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/startup/Controller.h"
#include "game/state/PlayerData.h"
#include "support/CaseName.h"
#include "window/WindowGame.h"

namespace zark {
namespace {

using testing::WindowGame;

class TenBoxesWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    game_.Start();
    game_.session().game().record().gems = 800;
    // The gems are written straight into the record, so the controller is told to update its
    // values before the first frame is drawn.
    game_.engine().scene.Get<Controller>()->updateValues();
    Draw();
  }
  void Draw() {
    game_.engine().Advance(0.2);
    game_.window().Present();
  }
  engine::SceneObject* Find(const std::string& path) { return game_.engine().scene.Find(path); }
  // True only if the object and all its parents are active, so a summary left active inside a
  // closed panel counts as not shown.
  bool Shown(const std::string& path) { return Find(path)->activeInHierarchy(); }
  engine::sdl::FRect At(const std::string& path) { return game_.PixelRect(*Find(path)); }

  WindowGame game_;
};

// Shared edges count as inside, so a card as wide as its scroll passes.
bool Inside(const engine::sdl::FRect& inner, const engine::sdl::FRect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

TEST_F(TenBoxesWindow, TheButtonsTheSummaryAndEachBoxAreTappedWhereTheyAreDrawn) {
  // On the main screen the button sits in its box's card, under the price.
  const engine::sdl::FRect button = At("Canvas/MainPanel/Boxes/MegaBox/OpenTen");
  EXPECT_TRUE(Inside(button, At("Canvas/MainPanel/Boxes/MegaBox")));
  const engine::sdl::FRect price = At("Canvas/MainPanel/Boxes/MegaBox/Price");
  // y grows downwards: the button's top must be at or below the price's bottom edge.
  EXPECT_GE(button.y, price.y + price.h) << "the button covers the price";
  ASSERT_TRUE(game_.window().Tap(*Find("Canvas/MainPanel/Boxes/MegaBox/OpenTen")));
  Draw();
  // 800 gems: asked first.
  ASSERT_TRUE(game_.window().Tap(*Find("Canvas/confirmationPanel/Dialog/Yes")));
  Draw();
  ASSERT_TRUE(Shown("Canvas/DropCasePanel/TenSummary"));

  // The cards lie between the hint and the row of boxes, inside their scroll.
  const engine::sdl::FRect hint = At("Canvas/DropCasePanel/TenSummary/Hint");
  const engine::sdl::FRect boxes = At("Canvas/DropCasePanel/TenSummary/Boxes/0");
  const engine::sdl::FRect scroll = At("Canvas/DropCasePanel/TenSummary/Scroll");
  EXPECT_GE(scroll.y, hint.y + hint.h);
  EXPECT_LE(scroll.y + scroll.h, boxes.y);
  engine::SceneObject* items = Find("Canvas/DropCasePanel/TenSummary/Scroll/Items");
  // Without this the loop below could pass with no card to look at.
  ASSERT_GE(items->childCount(), 2u);
  for (size_t i = 0; i < items->childCount(); ++i) {
    EXPECT_TRUE(Inside(game_.PixelRect(*items->GetChild(i)), scroll)) << "card " << i;
  }

  // Boxes are numbered from 0, so this is the tenth. A tap on its view closes just that view; the
  // later tap on the summary leaves the whole panel.
  ASSERT_TRUE(game_.window().Tap(*Find("Canvas/DropCasePanel/TenSummary/Boxes/9")));
  Draw();
  EXPECT_TRUE(Shown("Canvas/DropCasePanel/TenSummary/BoxView"));
  ASSERT_TRUE(game_.window().Tap(*Find("Canvas/DropCasePanel/TenSummary/BoxView")));
  Draw();
  EXPECT_FALSE(Shown("Canvas/DropCasePanel/TenSummary/BoxView"));
  ASSERT_TRUE(game_.window().Tap(*Find("Canvas/DropCasePanel/TenSummary")));
  Draw();
  EXPECT_FALSE(Shown("Canvas/DropCasePanel"));
  EXPECT_TRUE(Shown("Canvas/MainPanel"));
}

// Once left, the ten lie over nothing: a tap on a later box's panel where
// the ten's fourth box was goes on with that box's own reveal.
TEST_F(TenBoxesWindow, ALaterBoxIsTappedThroughWithoutTheTenOverIt) {
  // Draws even when the tap did not reach its object, and returns whether it did, so callers can
  // assert on it.
  auto tap = [this](const std::string& path) {
    const bool reached = game_.window().Tap(*Find(path));
    Draw();
    return reached;
  };
  ASSERT_TRUE(tap("Canvas/MainPanel/Boxes/SmallBox/OpenTen"));
  // Taken while the summary is still on screen and kept as a copy, for use after the summary has
  // gone.
  const engine::sdl::FRect fourth = game_.window().layout().Find(Find("Canvas/DropCasePanel/TenSummary/Boxes/3"))->rect;
  ASSERT_TRUE(tap("Canvas/DropCasePanel/TenSummary"));
  ASSERT_TRUE(Shown("Canvas/MainPanel"));
  // Ten boxes bring the house ad; the player closes it first.
  if (Shown("Canvas/AdScreen")) {
    ASSERT_TRUE(tap("Canvas/AdScreen/Close"));
  }
  ASSERT_TRUE(tap("Canvas/MainPanel/Boxes/SmallBox"));
  ASSERT_TRUE(Shown("Canvas/DropCasePanel"));
  EXPECT_FALSE(Shown("Canvas/DropCasePanel/TenSummary"));
  // Taps a bare point, the middle of the old fourth box, instead of a named object, so whatever
  // lies on top there gets the tap.
  game_.window().TapAt(fourth.x + fourth.w / 2, fourth.y + fourth.h / 2);
  Draw();
  EXPECT_FALSE(Shown("Canvas/DropCasePanel/TenSummary/BoxView")) << "the ten's box took the tap";
  EXPECT_TRUE(Shown("Canvas/DropCasePanel/Backgrounds/4")) << "the box's coins revealed";
}

// Enter, Space and Esc: from one box's summary back to all ten first, then
// (Enter, Space) on out of the box panel.
struct KeysCase {
  const char* name;
  SDL_Keycode back;
  SDL_Keycode onOut;
};
// GoogleTest finds this by its name and prints a failing case by its own name instead of as raw
// bytes.
void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.name; }

// TenBoxesWindow is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class TenBoxesKeys : public TenBoxesWindow, public ::testing::WithParamInterface<KeysCase> {};

TEST_P(TenBoxesKeys, LeaveOneBoxForAllTenBeforeLeavingTheBoxes) {
  ASSERT_TRUE(game_.window().Tap(*Find("Canvas/MainPanel/Boxes/SmallBox/OpenTen")));
  Draw();
  ASSERT_TRUE(game_.window().Tap(*Find("Canvas/DropCasePanel/TenSummary/Boxes/4")));
  Draw();
  ASSERT_TRUE(Shown("Canvas/DropCasePanel/TenSummary/BoxView"));
  game_.window().PressKey(GetParam().back);
  Draw();
  // The first key must close one level only: the single box's view goes while the summary of ten
  // stays for the second key to leave.
  EXPECT_FALSE(Shown("Canvas/DropCasePanel/TenSummary/BoxView"));
  EXPECT_TRUE(Shown("Canvas/DropCasePanel/TenSummary"));
  game_.window().PressKey(GetParam().onOut);
  Draw();
  EXPECT_FALSE(Shown("Canvas/DropCasePanel"));
  EXPECT_TRUE(Shown("Canvas/MainPanel"));
}

INSTANTIATE_TEST_SUITE_P(Keys, TenBoxesKeys,
                         ::testing::Values(KeysCase{"EnterTwice", SDLK_RETURN, SDLK_RETURN},
                                           KeysCase{"EscapeThenSpace", SDLK_ESCAPE, SDLK_SPACE}),
                         testing::CaseName());

}  // namespace
}  // namespace zark
