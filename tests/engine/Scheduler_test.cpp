/*
 * Runs coroutine sequences on the engine's scheduler and moves time by hand with Advance and
 * RunFrame. Start runs a sequence up to its first wait at once; later frames resume it when its
 * Wait or NextFrame is due. Each sequence is filed under an owner pointer, which StopAll and
 * RunningCount use to pick out a group. The sequences report through counters and vectors owned by
 * the test, so those must outlive every resumption.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/scene/ObjectRef.h"

namespace zark::engine {
namespace {

// Only the address matters, as the key for a group of sequences. Two Owner objects alive together
// have different addresses even though the type is empty.
struct Owner {};

class SchedulerTest : public ::testing::Test {
 protected:
  HeadlessBackend backend;
  Engine engine{DataFolder{}, backend};
  Owner owner;
};

// Never ends by itself, so only a stop removes it from the scheduler. The coroutine keeps its own
// copy of seconds but only references to the other arguments. With seconds at 0 it counts once per
// frame.
Sequence CountEvery(float seconds, int& count, Engine& engine, std::vector<double>& times) {
  for (;;) {
    co_await Wait{seconds};
    ++count;
    times.push_back(engine.time());
  }
}

TEST_F(SchedulerTest, WaitResumesAtTheFirstFrameAtOrAfterItsTime) {
  int count = 0;
  std::vector<double> times;
  engine.scheduler.Start(&owner, CountEvery(3.0f, count, engine, times));
  engine.Advance(2.99);
  EXPECT_EQ(count, 0);
  // Brings the total to just past 3.0. The extra 1e-9 keeps rounding in 2.99 + 0.01 from leaving
  // the wait short of its time.
  engine.Advance(0.01 + 1e-9);
  ASSERT_EQ(count, 1);
  EXPECT_NEAR(times[0], 3.0, 1e-6);
  // The second wait is counted from the first resumption near 3.0, so another 3 seconds bring
  // exactly one more count.
  engine.Advance(3.0);
  EXPECT_EQ(count, 2);
}

TEST_F(SchedulerTest, StopAllTakesEffectAtTheNextWaitAndIsIdempotent) {
  int count = 0;
  std::vector<double> times;
  engine.scheduler.Start(&owner, CountEvery(0.5f, count, engine, times));
  engine.Advance(1.0);
  // Waits of 0.5 s end at 0.5 and 1.0.
  EXPECT_EQ(count, 2);
  engine.scheduler.StopAll(&owner);
  engine.scheduler.StopAll(&owner);
  engine.Advance(5.0);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(engine.scheduler.RunningCount(&owner), 0u);
}

// The shape of a sequence that hides an object after a while: it holds the
// object across the wait and ends when the object is gone.
Sequence HideAfter(ObjectRef object, float seconds, int& steps) {
  co_await Wait{seconds};
  // The by-value ObjectRef lives in the coroutine across the wait and tests false once its object
  // is gone. A plain pointer would still look valid here, and the lines below would write through
  // it.
  if (!object) co_return;
  object->SetActive(false);
  object->name += " (hidden)";
  ++steps;
}

// One way of losing the object: a label for failure messages and the action that does it. The
// action gets both objects, so a case can remove the title itself or the parent that owns it.
struct GoneDuringWait {
  const char* name;
  std::function<void(Scene&, SceneObject& panel, SceneObject& title)> destroy;
};

TEST_F(SchedulerTest, ASequenceWhoseObjectIsDestroyedDuringItsWaitEndsWithoutTouchingIt) {
  const GoneDuringWait cases[] = {
      {"Destroy", [](Scene& s, SceneObject&, SceneObject& t) { s.Destroy(t); }},
      {"DestroyNow", [](Scene& s, SceneObject&, SceneObject& t) { s.DestroyNow(t); }},
      {"its parent destroyed", [](Scene& s, SceneObject& p, SceneObject&) { s.Destroy(p); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Panels of earlier cases may still be in the scene under the same name. This does no harm,
    // because each case works through its own references and never looks up a path.
    SceneObject& panel = engine.scene.root().AddChild(std::make_unique<SceneObject>("Panel"));
    SceneObject& title = panel.AddChild(std::make_unique<SceneObject>("Title"));
    int steps = 0;
    engine.scheduler.Start(&owner, HideAfter(&title, 1.0f, steps));
    // Half of the 1 s wait. The object is removed at 0.5 s, and the next Advance runs past the
    // wake-up time, where the sequence would otherwise touch it.
    engine.Advance(0.5);
    c.destroy(engine.scene, panel, title);
    engine.Advance(1.0);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(engine.scheduler.RunningCount(&owner), 0u);
  }
  // The same sequence with its object alive does its step.
  SceneObject& kept = engine.scene.root().AddChild(std::make_unique<SceneObject>("Kept"));
  // This control run shows that the zero steps above come from the lost object and not from a
  // sequence that never woke.
  int steps = 0;
  engine.scheduler.Start(&owner, HideAfter(&kept, 1.0f, steps));
  engine.Advance(1.0);
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(kept.activeSelf());
}

// Stops its own group from within a running step. StopAll does not cut that step short, so the
// line after it still runs; the following wait is the one that never returns.
Sequence StopOwnerAtSecondStep(Scheduler& scheduler, const void* owner, std::vector<std::string>& steps) {
  co_await NextFrame{};
  steps.push_back("first");
  co_await NextFrame{};
  scheduler.StopAll(owner);
  scheduler.StopAll(owner);
  steps.push_back("rest of the stopping step");
  co_await NextFrame{};
  steps.push_back("after the stop");
}

TEST_F(SchedulerTest, AStopFromInsideAStepEndsEverySequenceOfTheOwnerAtItsNextWait) {
  Owner other;
  std::vector<std::string> steps;
  int sibling = 0, others = 0;
  std::vector<double> times;
  // The start order matters: this sequence is resumed before its sibling in each frame. Frame 1
  // logs "first" and counts the sibling once; in frame 2 the stop comes before the sibling's turn,
  // so sibling stays 1. The other owner's sequence goes on through all 5 frames.
  engine.scheduler.Start(&owner, StopOwnerAtSecondStep(engine.scheduler, &owner, steps));
  engine.scheduler.Start(&owner, CountEvery(0.0f, sibling, engine, times));
  engine.scheduler.Start(&other, CountEvery(0.0f, others, engine, times));
  engine.Advance(5 * Engine::kFrameSeconds);
  EXPECT_EQ(steps, (std::vector<std::string>{"first", "rest of the stopping step"}));
  EXPECT_EQ(sibling, 1) << "resumed in the first frame only: in the second the stop came first";
  EXPECT_EQ(others, 5);
  EXPECT_EQ(engine.scheduler.RunningCount(&owner), 0u);
  EXPECT_EQ(engine.scheduler.RunningCount(&other), 1u);
}

// Notes the frame in which it was started and the one in which it was resumed, so the two numbers
// show whether a frame lay between.
Sequence Record(std::vector<long long>& frames, Engine& engine) {
  frames.push_back(engine.frame());
  co_await NextFrame{};
  frames.push_back(engine.frame());
}

Sequence StartAnotherAtFirstStep(Engine& engine, const void* owner, std::vector<long long>& frames) {
  co_await NextFrame{};
  engine.scheduler.Start(owner, Record(frames, engine));
}

TEST_F(SchedulerTest, ASequenceStartedDuringATickRunsToItsFirstWaitThenWaitsForTheNextFrame) {
  std::vector<long long> frames;
  engine.scheduler.Start(&owner, StartAnotherAtFirstStep(engine, &owner, frames));
  engine.RunFrame(Engine::kFrameSeconds);
  // Start ran the new sequence to its first wait inside frame 1. A second entry here would mean
  // that the same tick had also resumed it.
  EXPECT_EQ(frames, (std::vector<long long>{1}));
  // The starter has finished; the one left is Record, waiting for frame 2.
  EXPECT_EQ(engine.scheduler.RunningCount(&owner), 1u);
  engine.RunFrame(Engine::kFrameSeconds);
  EXPECT_EQ(frames, (std::vector<long long>{1, 2}));
  EXPECT_EQ(engine.scheduler.RunningCount(&owner), 0u);
}

Sequence ThrowAfter(float seconds, int& steps) {
  // With 0 there is no wait at all, so the throw happens while Start is still running the
  // sequence.
  if (seconds > 0) co_await Wait{seconds};
  ++steps;
  throw std::runtime_error("the box table is empty");
}

TEST_F(SchedulerTest, AnExceptionInsideASequenceIsLoggedAndEndsOnlyThatSequence) {
  engine.log.SetEchoToStderr(false);
  int thrown = 0, counted = 0;
  std::vector<double> times;
  engine.scheduler.Start(&owner, CountEvery(0.5f, counted, engine, times));
  engine.scheduler.Start(&owner, ThrowAfter(0.0f, thrown));  // throws before its first wait
  engine.scheduler.Start(&owner, ThrowAfter(1.0f, thrown));
  // Reaching this line shows that the exception did not escape from Start.
  EXPECT_EQ(thrown, 1);
  engine.Advance(2.0);
  EXPECT_EQ(thrown, 2);
  // Four waits of 0.5 s fit in the 2 s, although a sequence of the same owner threw halfway
  // through.
  EXPECT_EQ(counted, 4) << "the other sequence goes on";
  EXPECT_EQ(engine.scheduler.RunningCount(&owner), 1u);
  auto lines = engine.log.TakeNewLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "A timed sequence ended on an exception: the box table is empty");
  // A throw before the first wait and one after it are logged with the same text.
  EXPECT_EQ(lines[1], lines[0]);
}

}  // namespace
}  // namespace zark::engine
