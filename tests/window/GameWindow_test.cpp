/*
 * Runs the game in a window and checks that what is drawn, tapped, heard and saved agrees with the
 * scene. Drawing is tested by difference: one frame is captured, something is hidden or cleared,
 * and a second frame shows which pixels belonged to it. Input tests find a drawn button by the
 * call bound to it, tap it or push raw SDL events, and then look at the panels. The lifecycle
 * tests remove the first save, send a pause or a quit, and look for the file that the game writes
 * in its place.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include "engine/storage/Files.h"
#include "game/startup/Controller.h"
#include "game/state/PlayerData.h"
#include "support/CaseName.h"
#include "window/WindowGame.h"

namespace zark {
namespace {

using testing::Differs;
using testing::PixelAt;
using testing::WindowGame;

// The drawn button whose authored call is component.method(arg).
engine::SceneObject* DrawnButton(WindowGame& game, const std::string& component, const std::string& method,
                                 const std::string& arg = "") {
  return game.window().layout().TopmostButton([&](const engine::SceneObject& o) {
    for (const auto& call : o.button->calls) {
      // An empty arg matches a call with any argument. One matching call is enough when a button
      // has several; callers must be ready for null when no drawn button matches.
      if (call.component == component && call.method == method && (arg.empty() || call.arg == arg)) return true;
    }
    return false;
  });
}

class GameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game_.Start();
    // Half a second takes the game past its first frame, so its first save is already written when
    // a lifecycle test removes it. Presenting then gives the tests a drawn layout to search.
    game_.engine().Advance(0.5);
    game_.window().Present();
  }
  WindowGame game_;
};

TEST_F(GameWindowTest, TheMainScreenIsDrawnAtStartUp) {
  engine::SceneObject* main = game_.panels().MainPanel;
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(main->activeInHierarchy());
  engine::sdl::FRect area = game_.PixelRect(*main);
  EXPECT_NEAR(area.w, 1280, 1);
  EXPECT_NEAR(area.h, 720, 1);

  auto shown = game_.Capture();
  main->SetActive(false);
  auto hidden = game_.Capture();
  main->SetActive(true);
  // Nearly every pixel of the screen belongs to the main screen.
  long differing = 0;
  for (int y = 0; y < shown->h; y += 4) {
    for (int x = 0; x < shown->w; x += 4) differing += Differs(PixelAt(*shown, x, y), PixelAt(*hidden, x, y));
  }
  // More than 80% of the sampled points must differ. A 1280 by 720 frame sampled at every fourth
  // pixel has 320 * 180 = 57600 points, so the count must exceed 46080. Multiplying by 8 before
  // dividing by 10 keeps the integer result exact here.
  EXPECT_GT(differing, (shown->w / 4) * (shown->h / 4) * 8 / 10);
}

// Every shown label of the main screen: clearing its text changes the
// frame inside the label's rect (give or take its shadow and its overflow)
// and nowhere else.
TEST_F(GameWindowTest, TextIsDrawnWhereTheLabelsAre) {
  std::vector<engine::SceneObject*> labels;
  for (const auto& item : game_.window().layout().items()) {
    engine::SceneObject* o = item.object;
    // Faint labels are left out, since clearing them may change pixels too little to be counted.
    // The objects are gathered first, so the loop that captures new frames does not walk the
    // layout's own item list.
    if (o->text && !o->text->text.empty() && item.opacity > 0.5f && o->text->color.a > 0.5f) labels.push_back(o);
  }
  // Without a minimum, an empty list would pass the loop below with nothing tested.
  ASSERT_GE(labels.size(), 5u) << "the main screen shows labels";
  for (engine::SceneObject* label : labels) {
    engine::sdl::FRect r = game_.PixelRect(*label);
    auto with = game_.Capture();
    std::string text = label->text->text;
    label->text->text.clear();
    auto without = game_.Capture();
    // Put back before the next round, so that each label is tested on the complete screen.
    label->text->text = text;
    long inside = 0;
    long outside = 0;
    // Both margins follow the label's height: a label 40 pixels high gets 24 at each side and 14
    // above and below.
    float marginX = r.h * 0.6f;  // a centred label may run past narrow ends
    float marginY = r.h * 0.35f;
    for (int y = 0; y < with->h; ++y) {
      for (int x = 0; x < with->w; ++x) {
        if (!Differs(PixelAt(*with, x, y), PixelAt(*without, x, y))) continue;
        bool near = x >= r.x - marginX && x < r.x + r.w + marginX && y >= r.y - marginY && y < r.y + r.h + marginY;
        (near ? inside : outside) += 1;
      }
    }
    EXPECT_GT(inside, 20) << label->Path() << " \"" << text << "\" is not drawn";
    // One stray pixel is allowed for every 50 inside: 1000 inside allow 20. The division is
    // between integers, so fewer than 50 inside allow none.
    EXPECT_LE(outside, inside / 50) << label->Path() << " \"" << text << "\" is drawn away from its rect";
  }
}

// The panel is a pointer to a member, because the cases are built before a game exists; the test
// applies it to the panels of its own game.
struct TapCase {
  const char* command;
  engine::ObjectRef PanelsController::*panel;
};

class GameWindowTaps : public GameWindowTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(GameWindowTaps, ATapWhereAMainScreenButtonIsDrawnOpensItsPanel) {
  engine::SceneObject* button = DrawnButton(game_, "PanelsController", "ChangePanel", GetParam().command);
  ASSERT_NE(button, nullptr) << "no drawn button sends " << GetParam().command;
  engine::SceneObject* panel = game_.panels().*GetParam().panel;
  // The panel must start closed, or finding it open afterwards would not show that the tap opened
  // it.
  ASSERT_FALSE(panel->activeInHierarchy());
  ASSERT_TRUE(game_.window().Tap(*button));
  EXPECT_TRUE(panel->activeInHierarchy()) << GetParam().command;
  EXPECT_FALSE(game_.panels().MainPanel->activeSelf()) << GetParam().command;
}

INSTANTIATE_TEST_SUITE_P(MainScreen, GameWindowTaps,
                         ::testing::Values(TapCase{"OpenWay", &PanelsController::WayPanel},
                                           TapCase{"OpenCharactersPanel", &PanelsController::CharactersPanel},
                                           TapCase{"OpenShop", &PanelsController::ShopPanel},
                                           TapCase{"OpenProfile", &PanelsController::ProfilePanel}),
                         [](const auto& tested) { return zark::testing::TestName(tested.param.command); });

TEST_F(GameWindowTest, AFingerTapWorksLikeAClickAndASecondFingerIsIgnored) {
  engine::SceneObject* button = DrawnButton(game_, "PanelsController", "ChangePanel", "OpenWay");
  ASSERT_NE(button, nullptr);
  const engine::sdl::DrawItem* item = game_.window().layout().Find(button);
  engine::sdl::FRect at = game_.window().viewport().ToPixels(item->rect);
  engine::sdl::Viewport vp = game_.window().viewport();
  auto finger = [&](Uint32 type, SDL_FingerID id, float px, float py) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    // SDL gives finger positions as fractions of the window, so pixels are divided by the output
    // size: 640 in a width of 1280 becomes 0.5.
    event.tfinger.x = px / vp.outputWidth();
    event.tfinger.y = py / vp.outputHeight();
    SDL_PushEvent(&event);
  };
  // A resting finger elsewhere holds nothing and does not stop the tap.
  finger(SDL_FINGERDOWN, 1, at.x + 8, at.y + at.h * 0.5f);
  // The second finger goes down and up while the first is still held, and the first then lifts
  // where it went down. The events wait in the queue in this order until PumpEvents handles them.
  finger(SDL_FINGERDOWN, 2, 5, 5);
  finger(SDL_FINGERUP, 2, 5, 5);
  finger(SDL_FINGERUP, 1, at.x + 8, at.y + at.h * 0.5f);
  game_.window().PumpEvents();
  EXPECT_TRUE(game_.panels().WayPanel->activeInHierarchy());
}

TEST_F(GameWindowTest, ATapOnTheSmallBoxOpensTheBoxPanel) {
  engine::SceneObject* box = DrawnButton(game_, "CaseDropManager", "DefaultCaseDrop");
  if (!box) GTEST_SKIP() << "the scene binds no small-box button to CaseDropManager.DefaultCaseDrop yet";
  engine::SceneObject* panel = game_.engine().scene.Find("//DropCasePanel");
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(game_.window().Tap(*box));
  EXPECT_TRUE(panel->activeInHierarchy());
}

TEST_F(GameWindowTest, ATapLandsOnTheSameButtonInALetterboxedWindowOfAnotherShape) {
  SDL_SetWindowSize(game_.window().window().window(), 900, 900);
  // A frame is presented at the new size before the viewport is read and the button is looked up.
  game_.window().Present();
  engine::sdl::Viewport vp = game_.window().viewport();
  // The picture keeps its 1920 by 1080 shape: at a width of 900 it is 506.25 high, which leaves
  // 393.75 pixels, or about 197 above and as many below.
  EXPECT_NEAR(vp.pixelArea().y, (900 - 900 * 1080 / 1920.0) / 2, 1);
  engine::SceneObject* button = DrawnButton(game_, "PanelsController", "ChangePanel", "OpenWay");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(game_.window().Tap(*button));
  EXPECT_TRUE(game_.panels().WayPanel->activeInHierarchy());
}

TEST_F(GameWindowTest, EscapeSendsTheOpenPanelsWayBack) {
  game_.engine().scene.Invoke("PanelsController", "ChangePanel", {"OpenWay", nullptr});
  ASSERT_TRUE(game_.panels().WayPanel->activeSelf());
  game_.window().PressKey(SDLK_ESCAPE);
  EXPECT_FALSE(game_.panels().WayPanel->activeSelf());
  EXPECT_TRUE(game_.panels().MainPanel->activeSelf());
  // On the main screen there is no way back to take.
  game_.window().PressKey(SDLK_ESCAPE);
  EXPECT_TRUE(game_.panels().MainPanel->activeSelf());
}

TEST_F(GameWindowTest, F11AndAltEnterSwitchTheFullScreen) {
  engine::sdl::Window& window = game_.window().window();
  // The test compares with the state it finds, so it holds whether the window starts full screen
  // or not. The second shortcut also brings that state back.
  bool before = window.fullscreen();
  game_.window().PressKey(SDLK_F11);
  EXPECT_NE(window.fullscreen(), before);
  game_.window().PressKey(SDLK_RETURN, KMOD_LALT);
  EXPECT_EQ(window.fullscreen(), before);
}

TEST_F(GameWindowTest, TheMusicPlaysWhileTheSettingIsOnAndStopsWhenItIsSwitchedOff) {
  engine::SceneObject* music = game_.session().game().controller().Music;
  ASSERT_NE(music, nullptr);
  engine::SceneObject* theme = nullptr;
  for (const auto& child : music->children()) {
    // Picks the child that starts by itself and loops; if several did, the last one would be used.
    if (child->audio && child->audio->playOnAwake && child->audio->loop) theme = child.get();
  }
  ASSERT_NE(theme, nullptr) << "the scene's music has a looping theme";
  engine::sdl::Audio* audio = game_.window().audio();
  ASSERT_TRUE(audio && audio->available());
  EXPECT_TRUE(audio->IsSounding(*theme));

  // Flips the setting and presents a frame, so that the window has run once more before the sound
  // is checked. Calling it twice returns the setting to where it began.
  auto toggle = [&] {
    game_.engine().scene.Invoke("Controller", "ChangeSetting", {"Music", nullptr});
    game_.window().Present();
  };
  toggle();
  EXPECT_FALSE(game_.session().game().record().music);
  EXPECT_FALSE(audio->IsSounding(*theme));
  toggle();
  EXPECT_TRUE(audio->IsSounding(*theme));
}

// Lifecycle events reach the game as a pause or a quit, and both save.
class GameWindowLifecycle : public GameWindowTest {
 protected:
  std::string SavePath() { return game_.dataDir() + "PlayerData.lox"; }
  // The first record is saved at the end of its first frame; gone, the save shows what the event wrote.
  void RemoveFirstSave() {
    // With an error code, the removal does not throw; the check below then makes sure that the
    // file is really gone.
    std::error_code ec;
    std::filesystem::remove(SavePath(), ec);
    ASSERT_FALSE(engine::FileExists(SavePath()));
  }
  // Handles the event before returning, so a test can read the save file on the next line.
  void Push(SDL_Event event) {
    SDL_PushEvent(&event);
    game_.window().PumpEvents();
  }
  SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(game_.window().window().window());
    event.window.event = id;
    return event;
  }
};

TEST_F(GameWindowLifecycle, LosingTheFocusMinimisingOrGoingToTheBackgroundPausesAndSaves) {
  RemoveFirstSave();
  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  ASSERT_TRUE(engine::FileExists(SavePath()));
  std::string first = testing::ReadText(SavePath());

  // The changed coins make a new save differ from the first one. The file must therefore stay the
  // same while the game is still paused, and change once a later pause saves again.
  game_.session().game().record().coins = 4321;
  Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));  // still paused: nothing new to save
  EXPECT_TRUE(game_.window().minimised());
  EXPECT_EQ(testing::ReadText(SavePath()), first);

  // The pause has to end here, or the background event would find the game still paused and write
  // nothing new.
  Push(WindowEvent(SDL_WINDOWEVENT_RESTORED));
  Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_FALSE(game_.window().minimised());
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  Push(background);
  EXPECT_NE(testing::ReadText(SavePath()), first);
  EXPECT_FALSE(game_.window().quitRequested());
}

struct QuitCase {
  const char* what;
  std::function<void()> send;
};

class GameWindowQuits : public GameWindowLifecycle, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(GameWindowQuits, QuittingSavesTheRecord) {
  RemoveFirstSave();
  // The signal cases count on the started game handling SIGTERM and SIGINT, whose default action
  // would end the test process. The pump that follows lets the window act on the signal or on the
  // queued quit event.
  GetParam().send();
  game_.window().PumpEvents();
  EXPECT_TRUE(game_.window().quitRequested()) << GetParam().what;
  EXPECT_TRUE(engine::FileExists(SavePath())) << GetParam().what;
}

// GoogleTest accepts only letters, digits and underscores in a case's name, so "closing the
// window" goes through TestName instead of being used as it is.
INSTANTIATE_TEST_SUITE_P(Ways, GameWindowQuits,
                         ::testing::Values(QuitCase{"closing the window",
                                                    [] {
                                                      SDL_Event quit{};
                                                      quit.type = SDL_QUIT;
                                                      SDL_PushEvent(&quit);
                                                    }},
                                           QuitCase{"SIGTERM", [] { std::raise(SIGTERM); }},
                                           QuitCase{"SIGINT", [] { std::raise(SIGINT); }}),
                         [](const auto& tested) { return zark::testing::TestName(tested.param.what); });

}  // namespace
}  // namespace zark
