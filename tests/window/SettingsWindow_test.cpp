/*
 * Opens the settings panel of a running game in a given language and window size, then measures
 * it. Row positions come from the window's layout, while text is measured by the window's own text
 * renderer against the size of its label. The fixture does all the preparation in SetUp, so the
 * test body only reads rectangles and compares them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "game/localisation/LanguagesManager1.h"
#include "game/localisation/TextKeys.h"
#include "game/startup/Controller.h"
#include "support/CaseName.h"
#include "window/WindowGame.h"

namespace zark {
namespace {

struct SettingsCase {
  std::string name;
  std::string language;
  int width;
  int height;
};

// The settings panel, in each language and window shape: each row inside
// the panel's frame and clear of the others, each label's text inside its label.
class SettingsWindow : public ::testing::TestWithParam<SettingsCase> {
 protected:
  SettingsWindow() : game_(GetParam().width, GetParam().height) {}
  // The language preference is stored before LoadLanguage, and the panel is opened only after
  // that. Time is advanced and a frame presented last, so that the rectangles are read from a
  // window that has drawn the open panel.
  void SetUp() override {
    game_.Start();
    game_.engine().preferences.SetString(LanguagesManager1::kLanguageKey, GetParam().language);
    controller().LoadLanguage();
    game_.panels().ChangePanel("OpenSettingsPanel");
    game_.engine().Advance(0.5);
    game_.window().Present();
  }
  Controller& controller() { return game_.session().game().controller(); }
  engine::SceneObject& Panel() { return *game_.engine().scene.Find("Canvas/settingsPanel/inSettingsPanel"); }
  // The object has to be in the layout, since the result of Find is used directly.
  engine::sdl::FRect At(const engine::SceneObject& o) { return game_.window().layout().Find(&o)->rect; }

  // `text` set in `label` at the reference layout's size, against the label's own size.
  void ExpectFits(const engine::SceneObject& label, const std::string& text) {
    // Works on a copy, so the label in the scene keeps its text while the copy keeps the label's
    // font settings. The label's width is also the width given to Measure, so a long text can show
    // up as too tall as well as too wide.
    engine::Text shown = *label.text;
    shown.text = text;
    SDL_Point size = game_.window().texts()->Measure(shown, 1.0f, label.rect.size.x, 1.0f);
    EXPECT_LE(size.x, label.rect.size.x) << label.Path() << " \"" << text << "\" is too wide";
    EXPECT_LE(size.y, label.rect.size.y) << label.Path() << " \"" << text << "\" is too tall";
  }

  testing::WindowGame game_;
};

// The frame drawn around the panel, in reference units from its edge.
constexpr float kFrameWidth = 30.0f;

// The comparisons are strict, so rows that only share an edge do not overlap: one ending at y 100
// and the next starting at 100 pass.
bool Overlap(const engine::sdl::FRect& a, const engine::sdl::FRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_P(SettingsWindow, EveryRowFitsThePanelAndEveryLabelItsText) {
  ASSERT_EQ(controller().languagesManager->loadedLanguage, GetParam().language);
  engine::SceneObject& panel = Panel();
  auto frame = At(panel);
  // Both sides lose the frame's width, so a panel 900 wide leaves 840 for its rows.
  frame = {frame.x + kFrameWidth, frame.y + kFrameWidth, frame.w - 2 * kFrameWidth, frame.h - 2 * kFrameWidth};
  std::vector<engine::SceneObject*> rows;
  for (const auto& child : panel.children()) {
    if (child->name == "Close") continue;  // it sits on the panel's corner
    rows.push_back(child.get());
    const auto r = At(*child);
    EXPECT_TRUE(r.x >= frame.x && r.y >= frame.y && r.x + r.w <= frame.x + frame.w && r.y + r.h <= frame.y + frame.h)
        << child->Path() << " runs over the panel's frame";
  }
  // Starting j after i compares each pair once and never a row with itself.
  for (size_t i = 0; i < rows.size(); ++i) {
    for (size_t j = i + 1; j < rows.size(); ++j) {
      EXPECT_FALSE(Overlap(At(*rows[i]), At(*rows[j]))) << rows[i]->Path() << " covers " << rows[j]->Path();
    }
  }
  // A std::function lets the lambda call itself. The walk starts at the panel, so it also covers
  // the Close button that the row check skipped.
  std::function<void(const engine::SceneObject&)> visit = [&](const engine::SceneObject& o) {
    if (o.text && !o.text->text.empty()) ExpectFits(o, o.text->text);
    for (const auto& child : o.children()) visit(*child);
  };
  visit(panel);
  // The longest message, with a path as long as a player's folder may be.
  const engine::SceneObject& message = *game_.engine().scene.Find("Canvas/settingsPanel/inSettingsPanel/SaveMessage");
  std::string text = controller().Text(KeyOf(ScreenText::SaveImportRefused));
  // The 6 is the length of "{file}". If a translation lacked that placeholder, find would give
  // npos and replace would throw, failing the test.
  text.replace(text.find("{file}"), 6, "/home/player/.local/share/zarkbox/exports/save-20261224-081500.lox");
  ExpectFits(message, text);
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsWindow,
                         ::testing::Values(SettingsCase{"en 1280x720", "en", 1280, 720},
                                           SettingsCase{"ru 1280x720", "ru", 1280, 720},
                                           SettingsCase{"fr 1280x720", "fr", 1280, 720},
                                           SettingsCase{"ru 800x600", "ru", 800, 600},
                                           SettingsCase{"fr 1920x1200", "fr", 1920, 1200}),
                         testing::CaseName());

}  // namespace
}  // namespace zark
