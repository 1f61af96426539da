/*
 * Plays keyframe clips on objects from small JSON scenes and checks the pose, the clip time and
 * whether the clip still plays. The first half samples clips directly at given times, then plays
 * them through the engine to cover ending, looping, restarting, hiding and missing clips. The
 * second half steps the animator by a quarter second to compare reduced motion and playback
 * speeds. Throughout, the pose is held in the object's animation, apart from its own rect.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/scene/SceneLoader.h"
#include "support/CaseName.h"

namespace zark::engine {
namespace {

// A pop clip (scale up and back, 0.5 s), a looping fade and a slide, on one
// panel with a child.
const char* kScene = R"({"objects": [
  {"name": "Panel", "animation": {"default": "Pop", "clips": [
     {"name": "Pop", "keys": [{"time": 0, "scale": [1, 1]}, {"time": 0.25, "scale": [1.5, 2]}, {"time": 0.5, "scale": [1, 1]}]},
     {"name": "Pulse", "loop": true, "keys": [{"time": 0, "color": [1, 1, 1, 1]}, {"time": 1, "color": [1, 1, 1, 0]}]},
     {"name": "SlideOut", "keys": [{"time": 0}, {"time": 0.2, "position": [300, -40]}]}]},
   "children": [{"name": "Child"}]}
]})";

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log_.SetEchoToStderr(false);
    auto problems = LoadScene(nlohmann::json::parse(kScene), "test", engine_.scene, {});
    // The message is evaluated only on failure, so problems[0] is read only when there is an
    // entry.
    ASSERT_TRUE(problems.empty()) << problems[0];
    panel_ = engine_.scene.Find("Panel");
  }
  // Relies on the panel having an animation, which the scene above gives it; the child has none
  // and must not be read this way.
  Animation& animation() { return *panel_->animation; }

  // Members initialise in declaration order: the engine takes the backend and log_ refers into the
  // engine, so these three must stay in this order.
  HeadlessBackend backend_;
  Engine engine_{DataFolder{}, backend_};
  Log& log_ = engine_.log;
  SceneObject* panel_ = nullptr;
};

// A clip, a time in seconds and the pose it must give. An empty expected pose means the neutral
// one: scale 1, no offset, full alpha.
struct SampleCase {
  const char* clip;
  float time;
  AnimationPose expected;
};

class AnimatorSample : public AnimatorTest, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(AnimatorSample, InterpolatesBetweenKeysAndHoldsTheEnds) {
  const SampleCase& c = GetParam();
  const AnimationClip* clip = nullptr;
  for (const auto& candidate : animation().clips) {
    if (candidate.name == c.clip) clip = &candidate;
  }
  ASSERT_NE(clip, nullptr);
  // Sampling needs only the clip and a time, so nothing is played and times outside the clip can
  // be tried too.
  AnimationPose pose = Animator::Sample(*clip, c.time);
  EXPECT_FLOAT_EQ(pose.scale.x, c.expected.scale.x);
  EXPECT_FLOAT_EQ(pose.scale.y, c.expected.scale.y);
  EXPECT_FLOAT_EQ(pose.offset.x, c.expected.offset.x);
  EXPECT_FLOAT_EQ(pose.offset.y, c.expected.offset.y);
  // Alpha is the only part of the tint that these clips change.
  EXPECT_FLOAT_EQ(pose.tint.a, c.expected.tint.a);
}

// Halfway between two keys gives the mean: Pop at 0.125 lies midway from 0 to 0.25, so scale (1,
// 1) to (1.5, 2) gives (1.25, 1.5). SlideOut at 0.1 of 0.2 seconds gives half of (300, -40). Times
// of -1 and 9 hold the first and the last key.
INSTANTIATE_TEST_SUITE_P(
    Clips, AnimatorSample,
    ::testing::Values(SampleCase{"Pop", -1.0f, {}}, SampleCase{"Pop", 0.125f, {{1.25f, 1.5f}, {}, Color::White()}},
                      SampleCase{"Pop", 0.25f, {{1.5f, 2.0f}, {}, Color::White()}},
                      SampleCase{"Pop", 0.375f, {{1.25f, 1.5f}, {}, Color::White()}}, SampleCase{"Pop", 9.0f, {}},
                      SampleCase{"Pulse", 0.25f, {{1, 1}, {}, {1, 1, 1, 0.75f}}},
                      SampleCase{"SlideOut", 0.1f, {{1, 1}, {150, -20}, Color::White()}},
                      SampleCase{"SlideOut", 5.0f, {{1, 1}, {300, -40}, Color::White()}}),
    [](const auto& tested) {
      const SampleCase& c = tested.param;
      // GoogleTest needs unique names of letters, digits and underscores, so a negative time is
      // told by the word "before" and its absolute value.
      return zark::testing::TestName(fmt::format("{} {} {}", c.clip, c.time < 0 ? "before" : "at", std::fabs(c.time)));
    });

TEST_F(AnimatorTest, AClipThatEndsHoldsItsLastKeyAndAStopReturnsTheObjectToItself) {
  engine_.animator.Play(*panel_, "SlideOut");
  EXPECT_TRUE(engine_.animator.IsPlaying(*panel_));
  // The clip lasts 0.2 seconds, so this runs well past its end.
  engine_.Advance(0.5);
  EXPECT_FALSE(engine_.animator.IsPlaying(*panel_));
  EXPECT_EQ(animation().pose.offset, (Vec2{300, -40}));
  // The object's own position is never written.
  EXPECT_EQ(panel_->rect.anchoredPosition, (Vec2{0, 0}));

  engine_.animator.Stop(*panel_);
  EXPECT_EQ(animation().pose, AnimationPose{});
  // A second stop on an object already at rest must change nothing.
  engine_.animator.Stop(*panel_);
  EXPECT_EQ(animation().pose, AnimationPose{});
}

TEST_F(AnimatorTest, ALoopingClipWrapsAroundAndKeepsPlaying) {
  engine_.animator.Play(*panel_, "Pulse");
  engine_.Advance(1.25);  // 75 frames: a quarter into the second round
  EXPECT_TRUE(engine_.animator.IsPlaying(*panel_));
  // 1.25 seconds less one full round of 1 second leaves 0.25. The tolerance allows for rounding
  // summed over the frames.
  EXPECT_NEAR(animation().time, 0.25f, 1e-3f);
  EXPECT_NEAR(animation().pose.tint.a, 0.75f, 1e-3f);
}

TEST_F(AnimatorTest, PlayingAgainRestartsFromTheFirstKey) {
  engine_.animator.PlayDefault(*panel_);
  engine_.Advance(0.25);
  EXPECT_NEAR(animation().pose.scale.y, 2.0f, 1e-3f);
  engine_.animator.Play(*panel_, "Pop");
  // No time has passed since Play, so the first key must be applied by Play itself and not by the
  // next frame.
  EXPECT_EQ(animation().pose.scale, (Vec2{1, 1}));
  EXPECT_FLOAT_EQ(animation().time, 0.0f);
}

TEST_F(AnimatorTest, AHiddenObjectsClipWaitsUntilItIsShown) {
  engine_.animator.Play(*panel_, "SlideOut");
  panel_->SetActive(false);
  // Five times the clip's length: if time ran on while hidden, the clip would have ended here.
  engine_.Advance(1.0);
  EXPECT_TRUE(engine_.animator.IsPlaying(*panel_));
  EXPECT_FLOAT_EQ(animation().time, 0.0f);
  panel_->SetActive(true);
  engine_.Advance(1.0);
  EXPECT_FALSE(engine_.animator.IsPlaying(*panel_));
}

TEST_F(AnimatorTest, AMissingClipOrAnimationLogsOneLineAndChangesNothing) {
  engine_.animator.Play(*panel_, "Pop");
  engine_.Advance(0.1);
  // Taken partway through Pop, where the pose is not neutral, so a reset by the failed Play would
  // show.
  AnimationPose before = animation().pose;
  engine_.animator.Play(*panel_, "Spin");
  EXPECT_EQ(animation().playing, "Pop");
  EXPECT_EQ(animation().pose, before);

  SceneObject* child = engine_.scene.Find("Panel/Child");
  engine_.animator.PlayDefault(*child);
  // Stopping an object without an animation is silent: the two lines counted below come from the
  // missing clip and the missing default.
  engine_.animator.Stop(*child);
  EXPECT_FALSE(child->animation.has_value());

  auto lines = log_.TakeNewLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("Panel has no clip \"Spin\""), std::string::npos);
  EXPECT_NE(lines[1].find("Panel/Child has no default clip"), std::string::npos);
}

}  // namespace
}  // namespace zark::engine

namespace zark::engine {
namespace {

// Reduced motion and the speed of a clip, on a flash that fades out, a
// looping shine and an ordinary slide.
const char* kMotionScene = R"({"objects": [
  {"name": "Flash", "animation": {"clips": [
     {"name": "Blink", "flash": true, "keys": [{"time": 0, "color": [1, 1, 1, 0]}, {"time": 0.3, "color": [1, 1, 1, 1]},
                                               {"time": 1, "color": [1, 1, 1, 0.4]}]},
     {"name": "Shine", "flash": true, "loop": true, "keys": [{"time": 0, "scale": [1, 1]}, {"time": 1, "scale": [1.2, 1.2]}]},
     {"name": "Slide", "keys": [{"time": 0}, {"time": 1, "position": [100, 0]}]}]}}
]})";

// Settings for one playback and what must hold 0.25 seconds later. The speed multiplies the time
// that the clip moves on.
struct MotionCase {
  std::string name;
  std::string clip;
  bool reduced;
  float speed;
  bool playingAfterAQuarter;
  AnimationPose poseAfterAQuarter;
};

class Motion : public ::testing::TestWithParam<MotionCase> {};

TEST_P(Motion, FlashesRestWithReducedMotionAndSpeedMovesAClipOnFaster) {
  const MotionCase& c = GetParam();
  HeadlessBackend backend;
  Engine engine{DataFolder{}, backend};
  engine.log.SetEchoToStderr(false);
  ASSERT_TRUE(LoadScene(nlohmann::json::parse(kMotionScene), "test", engine.scene, {}).empty());
  SceneObject& flash = *engine.scene.Find("Flash");
  // Set before Play, so the clip starts with the setting already in force.
  engine.animator.SetReducedMotion(c.reduced);
  engine.animator.Play(flash, c.clip, c.speed);
  // One step given straight to the animator, so the expected poses follow from a single 0.25
  // second move.
  engine.animator.Advance(engine.scene.root(), 0.25);
  EXPECT_EQ(engine.animator.IsPlaying(flash), c.playingAfterAQuarter);
  const AnimationPose& pose = flash.animation->pose;
  EXPECT_NEAR(pose.tint.a, c.poseAfterAQuarter.tint.a, 1e-4f);
  EXPECT_NEAR(pose.scale.x, c.poseAfterAQuarter.scale.x, 1e-4f);
  EXPECT_NEAR(pose.offset.x, c.poseAfterAQuarter.offset.x, 1e-4f);
}

// These three build a neutral pose with one part changed, so a case names only what its clip
// moves.
AnimationPose Tinted(float alpha) { return {{1, 1}, {}, {1, 1, 1, alpha}}; }
AnimationPose Scaled(float s) { return {{s, s}, {}, Color::White()}; }
AnimationPose Moved(float x) { return {{1, 1}, {x, 0}, Color::White()}; }

// Blink rises to full alpha over 0.3 seconds, so 0.25 gives 0.25 / 0.3. With reduced motion it
// goes to its last key, alpha 0.4, while the looping Shine stays at its first, scale 1. Slide is
// not marked as a flash and moves regardless: at speed 4, 0.25 seconds count as 1, which ends it
// at 100.
INSTANTIATE_TEST_SUITE_P(
    Clips, Motion,
    ::testing::Values(MotionCase{"flash played", "Blink", false, 1.0f, true, Tinted(0.25f / 0.3f)},
                      MotionCase{"flash left at its end", "Blink", true, 1.0f, false, Tinted(0.4f)},
                      MotionCase{"shine played", "Shine", false, 1.0f, true, Scaled(1.05f)},
                      MotionCase{"shine left still", "Shine", true, 1.0f, false, Scaled(1.0f)},
                      MotionCase{"slide moves with reduced motion", "Slide", true, 1.0f, true, Moved(25.0f)},
                      MotionCase{"slide at four times the speed", "Slide", false, 4.0f, false, Moved(100.0f)},
                      MotionCase{"slide at twice the speed", "Slide", false, 2.0f, true, Moved(50.0f)}),
    zark::testing::CaseName());

}  // namespace
}  // namespace zark::engine
