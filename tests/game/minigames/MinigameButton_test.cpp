/*
 * Drives a press-feedback component through the scene's pointer events and through direct calls of
 * Tap, and checks what each does to the object that carries it. Make has to run first: it builds
 * the object and stores the component that the tests then use. The pointer cases compare flag,
 * animation and scale; the tap cases compare two press counters, which tell whether a tap reached
 * the object's own button or the inner one.
 */
#include <gtest/gtest.h>

#include "MinigamesFixture.h"
#include "game/characters/ZarkerType.h"
#include "game/minigames/MinigameButton.h"
#include "support/CaseName.h"

namespace zark {
namespace {

// A press-feedback button made for the test, under the scene's root, with
// an inner button as child 0; every press of either is counted.
class PressFeedback : public testing::Minigames {
 protected:
  // The component goes on last, when button, clip, inner child and, for a card, ZarkerType are
  // already in place.
  engine::SceneObject& Make(const std::string& name, const std::string& tag, bool characterCard) {
    engine::SceneObject& object = engine().scene.root().AddChild(std::make_unique<engine::SceneObject>(name));
    object.tag = tag;
    object.button.emplace();
    object.button->listeners.push_back([this] { ++ownPresses; });
    object.animation.emplace();
    object.animation->clips.push_back({"Pulse", true, {{0.0f, {1.1f, 1.1f}, {}, engine::Color::White()}}});
    object.animation->defaultClip = "Pulse";
    engine::SceneObject& inner = object.AddChild(std::make_unique<engine::SceneObject>("Inner"));
    inner.button.emplace();
    inner.button->listeners.push_back([this] { ++innerPresses; });
    if (characterCard) engine().scene.AddComponent(object, "ZarkerType", std::make_unique<ZarkerType>());
    button = static_cast<MinigameButton*>(
        &engine().scene.AddComponent(object, "MinigameButton", std::make_unique<MinigameButton>()));
    return object;
  }
  // Needs //SHOWDOWN with a first child in the scene; the choices are that child's children,
  // counted from 0.
  engine::SceneObject* SurvivalChoice(size_t i) { return engine().scene.Find("//SHOWDOWN")->GetChild(0)->GetChild(i); }

  MinigameButton* button = nullptr;
  int ownPresses = 0;
  int innerPresses = 0;
};

struct FeedbackCase {
  const char* name;
  const char* objectName;
  const char* tag;
  bool feedback;       // a press plays the animation and marks the button pressed
  float restingScale;  // after the release
};

class PressAndRelease : public PressFeedback, public ::testing::WithParamInterface<FeedbackCase> {};

TEST_P(PressAndRelease, AnimateAndRestAtTheTagsScale) {
  const FeedbackCase& c = GetParam();
  engine::SceneObject& object = Make(c.objectName, c.tag, false);
  // A start value that is neither resting scale: 1.0 or 0.9 afterwards proves the release set it,
  // and 0.5 proves it was left alone.
  object.rect.scale = {0.5f, 0.5f};
  engine().scene.PointerDown(object);
  EXPECT_EQ(button->buttonPressed, c.feedback);
  EXPECT_EQ(engine().animator.IsPlaying(object), c.feedback);
  engine().scene.PointerUp(object);
  EXPECT_FALSE(button->buttonPressed);
  EXPECT_FALSE(engine().animator.IsPlaying(object));
  EXPECT_EQ(object.rect.scale, (engine::Vec2{c.restingScale, c.restingScale}));
}

INSTANTIATE_TEST_SUITE_P(Cases, PressAndRelease,
                         ::testing::Values(FeedbackCase{"PlainButton", "Upgrade", "", true, 1.0f},
                                           FeedbackCase{"PowerPointsButton", "3", "PowerPoints", true, 0.9f},
                                           FeedbackCase{"DimmingLayerGivesNoFeedback", "BG", "", false, 0.5f}),
                         zark::testing::CaseName());

TEST_F(PressFeedback, ATapPressesTheInnerButton) {
  Make("Upgrade", "", false);
  button->Tap();
  EXPECT_EQ(innerPresses, 1);
  EXPECT_EQ(ownPresses, 0);
}

TEST_F(PressFeedback, ATapOnACharacterCardPressesTheCardOnce) {
  engine::SceneObject& card = Make("4", "", true);
  // The card's own button taps too: the press it makes does not tap again.
  card.button->listeners.push_back([this] { button->Tap(); });
  // The press raises ownPresses to 1, then the added listener calls Tap again from inside it. That
  // nested call has to return without pressing, or the two would go on calling each other.
  button->Tap();
  EXPECT_EQ(ownPresses, 1);
  EXPECT_EQ(innerPresses, 0);
}

TEST_F(PressFeedback, ATapOnTheDimmingLayerClosesTheSurvivalChoices) {
  engine::SceneObject& layer = Make("BG", "", false);
  // All three start open, so a closed 1 and 2 can only come from the tap; choice 0 has to survive
  // it.
  for (size_t i = 0; i < 3; ++i) SurvivalChoice(i)->SetActive(true);
  button->Tap();
  EXPECT_FALSE(layer.activeSelf());
  EXPECT_TRUE(SurvivalChoice(0)->activeSelf());
  EXPECT_FALSE(SurvivalChoice(1)->activeSelf());
  EXPECT_FALSE(SurvivalChoice(2)->activeSelf());
  EXPECT_EQ(innerPresses + ownPresses, 0);
}

}  // namespace
}  // namespace zark
